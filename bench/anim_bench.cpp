// A full battle field of unit animations: 100 players of four characters stepped for 600 frames
// (on their own and through one batch), against 100 plain sprites updated each frame in the same
// run. Prints the cost ratios (the batched players to the unbatched ones too) and the share of a
// 16.7 ms frame the players take; the counter draws_a_frame is the number of draw calls a frame
// would make, parts_shown the number of part sprites it shows (the same in both player cases).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "SsbaWriter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/RenderState.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/SSData.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerBatch.h"
#include "lib/SSSprite.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

const int kUnits = 100;
const int kFrames = 600;
const float kDt = 1.0f / 60;

const int kCharacters = 4;

// A unit's walk: 12 parts cut from the character's sheet, 30 frames at 30 fps, each part moving
// and turning.
ssba::Animation unitAnimation(int character) {
    ssba::Animation a;
    a.fps = 30;
    a.images = {"unit_" + std::to_string(character) + ".png"};
    a.parts.push_back({"root", -1, -1, 0, 0});
    for (int p = 1; p <= 12; ++p) a.parts.push_back({"part" + std::to_string(p), 0, 0, 0, 0});
    for (int f = 0; f < 30; ++f) {
        ssba::Frame frame;
        for (int p = 1; p <= 12; ++p) {
            ssba::Entry e;
            e.part = static_cast<uint16_t>(p);
            e.flags = ssba::kOriginX | ssba::kOriginY | ssba::kRotation | ssba::kScaleX | ssba::kAlpha;
            e.srcX = static_cast<int16_t>(16 * (p % 4));
            e.width = e.height = 16;
            e.x = static_cast<int16_t>(p * 3 + f % 5);
            e.y = static_cast<int16_t>(-p * 2);
            e.originX = e.originY = 8;
            e.rotation = static_cast<float>(f * 3 + p);
            e.scaleX = 1.0f + 0.01f * static_cast<float>(f);
            e.alpha = 255;
            frame.entries.push_back(e);
        }
        a.frames.push_back(frame);
    }
    return a;
}

// A sprite that moves a little each frame: what a unit would cost as one still picture.
class WalkingSprite : public Sprite {
public:
    static WalkingSprite* create(Texture2D* t) {
        WalkingSprite* s = new WalkingSprite();
        return autoreleaseIfInit(s, s->initWithTexture(t));
    }
    void update(float dt) override {
        m_t += dt;
        setPosition(getPositionX() + dt, getPositionY());
        setRotation(m_t * 10);
    }

private:
    float m_t = 0;
};

// Four characters, each with its file and sheet; unit u is character u % 4.
struct Field {
    testsupport::TempDir dir;
    std::unique_ptr<SSData> data[kCharacters];
    SSImageList* images[kCharacters] = {};

    Field() {
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        for (int c = 0; c < kCharacters; ++c) {
            testsupport::writeBlankPng(dir.path() + "unit_" + std::to_string(c) + ".png", 64, 64);
            data[c] = SSData::create(ssba::encode(unitAnimation(c)));
            images[c] = SSImageList::create(data[c].get(), "");
            images[c]->retain();
        }
    }
    ~Field() {
        for (SSImageList* l : images) l->release();
    }
    SSPlayer* unit(int u) {
        SSPlayer* p = SSPlayer::create(data[u % kCharacters].get(), images[u % kCharacters], 0);
        p->setPosition(static_cast<float>(u % 10) * 30, static_cast<float>(u / 10) * 30);
        p->setFrameNo(u % 30);
        return p;
    }
};

Field& field() {
    static Field f;
    return f;
}

Scene* stage() {
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    return scene;
}

// Part sprites a frame shows: visible, under visible nodes. Both player cases must show the same.
int partsShown(Node* node) {
    if (!node->isVisible()) return 0;
    int n = dynamic_cast<SSSprite*>(node) ? 1 : 0;
    for (Object* o : node->getChildren()->objects()) n += partsShown(static_cast<Node*>(o));
    return n;
}

void run(benchmark::State& state, Scene* scene) {
    Director* d = Director::getInstance();
    d->mainLoop(0);
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) d->mainLoop(kDt);
    state.counters["draws_a_frame"] = RenderState::getInstance()->getDrawsLastFrame();
    if (const int parts = partsShown(scene)) state.counters["parts_shown"] = parts;
    d->reset();
    AutoreleasePool::current()->drain();
}

void BM_UnitPlayers(benchmark::State& state) {
    Field& f = field();
    Scene* scene = stage();
    for (int u = 0; u < kUnits; ++u) scene->addChild(f.unit(u));
    run(state, scene);
}
BENCHMARK(BM_UnitPlayers)->Unit(benchmark::kMillisecond);

// The same field through one batch, the units of each character together in z-order.
void BM_UnitPlayersBatched(benchmark::State& state) {
    Field& f = field();
    Scene* scene = stage();
    SSPlayerBatch* batch = SSPlayerBatch::create();
    scene->addChild(batch);
    for (int u = 0; u < kUnits; ++u) batch->addChild(f.unit(u), u % kCharacters);
    run(state, scene);
}
BENCHMARK(BM_UnitPlayersBatched)->Unit(benchmark::kMillisecond);

void BM_PlainSprites(benchmark::State& state) {
    Field& f = field();
    Scene* scene = stage();
    for (int u = 0; u < kUnits; ++u) {
        WalkingSprite* s = WalkingSprite::create(f.images[u % kCharacters]->getTexture(0));
        s->setPosition(static_cast<float>(u % 10) * 30, static_cast<float>(u / 10) * 30);
        s->scheduleUpdate();
        scene->addChild(s);
    }
    run(state, scene);
}
BENCHMARK(BM_PlainSprites)->Unit(benchmark::kMillisecond);

// Milliseconds per 600-frame run, the median over the repetitions.
double timeOf(RatioReporter& r, const std::string& name) {
    auto it = r.times.find(name);
    return it == r.times.end() ? 0 : RatioReporter::spread(it->second).median * 1e3;
}

// What --help says before the library's own options.
const char kAbout[] =
    "anim_bench measures the frame cost of a battle field of unit animations: 100 animation players of\n"
    "four characters (12 moving parts each) stepped and drawn for 600 frames, each player on its own\n"
    "(BM_UnitPlayers) and all of them through one player batch (BM_UnitPlayersBatched).\n"
    "It compares both with 100 plain sprites moved and drawn for the same frames in the same run\n"
    "(BM_PlainSprites), and the batched players with the unbatched ones; the end of the run prints the\n"
    "ratios over the repetitions and the share of a 16.7 ms frame the players take. The counters:\n"
    "draws_a_frame, the draws one frame makes; parts_shown, the part sprites it shows.\n";

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        // Times are per 600-frame run, in milliseconds.
        const double sprites = timeOf(reporter, "BM_PlainSprites");
        const double frameMs = 1000.0 / 60;
        for (const char* name : {"BM_UnitPlayers", "BM_UnitPlayersBatched"}) {
            const double players = timeOf(reporter, name);
            if (players <= 0 || sprites <= 0) continue;
            const double perFrame = players / kFrames;
            std::printf("%s: %.2fx the plain sprites; %.3f ms a frame = %.1f%% of a 16.7 ms frame\n", name,
                        players / sprites, perFrame, 100.0 * perFrame / frameMs);
            reporter.printRatio(std::string(name) + " / plain sprites", name, "BM_PlainSprites");
        }
        reporter.printRatio("batched players / unbatched players", "BM_UnitPlayersBatched", "BM_UnitPlayers",
                            "at most 1x");
    });
}
