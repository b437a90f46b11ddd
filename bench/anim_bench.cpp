// A full battle field of unit animations: 100 players stepped for 600 frames (on their own and
// through one batch), against 100 plain sprites updated each frame in the same run. Prints the
// cost ratio and the share of a 16.7 ms frame the players take.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "SsbaWriter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/SSData.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerBatch.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

const int kUnits = 100;
const int kFrames = 600;
const float kDt = 1.0f / 60;

// A unit's walk: 12 parts over two sheets, 30 frames at 30 fps, each part moving and turning.
ssba::Animation unitAnimation() {
    ssba::Animation a;
    a.fps = 30;
    a.images = {"body.png", "arms.png"};
    a.parts.push_back({"root", -1, -1, 0, 0});
    for (int p = 1; p <= 12; ++p) a.parts.push_back({"part" + std::to_string(p), 0, static_cast<int16_t>(p % 2), 0, 0});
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

struct Field {
    testsupport::TempDir dir;
    std::unique_ptr<SSData> data;
    SSImageList* images = nullptr;

    Field() {
        FileUtils::getInstance()->setSearchPaths({dir.path()});
        testsupport::writeBlankPng(dir.path() + "body.png", 64, 64);
        testsupport::writeBlankPng(dir.path() + "arms.png", 64, 64);
        data = SSData::create(ssba::encode(unitAnimation()));
        images = SSImageList::create(data.get(), "");
        images->retain();
    }
    ~Field() { images->release(); }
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

void run(benchmark::State& state, Scene* scene) {
    Director* d = Director::getInstance();
    (void)scene;
    d->mainLoop(0);
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) d->mainLoop(kDt);
    d->reset();
    AutoreleasePool::current()->drain();
}

void BM_UnitPlayers(benchmark::State& state) {
    Field& f = field();
    Scene* scene = stage();
    for (int u = 0; u < kUnits; ++u) {
        SSPlayer* p = SSPlayer::create(f.data.get(), f.images, 0);
        p->setPosition(static_cast<float>(u % 10) * 30, static_cast<float>(u / 10) * 30);
        p->setFrameNo(u % 30);
        scene->addChild(p);
    }
    run(state, scene);
}
BENCHMARK(BM_UnitPlayers)->Unit(benchmark::kMillisecond);

void BM_UnitPlayersBatched(benchmark::State& state) {
    Field& f = field();
    Scene* scene = stage();
    SSPlayerBatch* batch = SSPlayerBatch::create();
    scene->addChild(batch);
    for (int u = 0; u < kUnits; ++u) {
        SSPlayer* p = SSPlayer::create(f.data.get(), f.images, 0);
        p->setPosition(static_cast<float>(u % 10) * 30, static_cast<float>(u / 10) * 30);
        p->setFrameNo(u % 30);
        batch->addChild(p, u / 10);
    }
    run(state, scene);
}
BENCHMARK(BM_UnitPlayersBatched)->Unit(benchmark::kMillisecond);

void BM_PlainSprites(benchmark::State& state) {
    Field& f = field();
    Scene* scene = stage();
    for (int u = 0; u < kUnits; ++u) {
        WalkingSprite* s = WalkingSprite::create(f.images->getTexture(0));
        s->setPosition(static_cast<float>(u % 10) * 30, static_cast<float>(u / 10) * 30);
        s->scheduleUpdate();
        scene->addChild(s);
    }
    run(state, scene);
}
BENCHMARK(BM_PlainSprites)->Unit(benchmark::kMillisecond);

double timeOf(RatioReporter& r, const std::string& name) {
    for (const auto& kv : r.times)
        if (kv.first == name || kv.first.rfind(name + "/", 0) == 0) return kv.second;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, [](RatioReporter& reporter) {
        // Times are per 600-frame run, in milliseconds.
        const double sprites = timeOf(reporter, "BM_PlainSprites");
        const double frameMs = 1000.0 / 60;
        for (const char* name : {"BM_UnitPlayers", "BM_UnitPlayersBatched"}) {
            const double players = timeOf(reporter, name);
            if (players <= 0 || sprites <= 0) continue;
            const double perFrame = players / kFrames;
            std::printf("%s: %.2fx the plain sprites; %.3f ms a frame = %.1f%% of a 16.7 ms frame\n", name,
                        players / sprites, perFrame, 100.0 * perFrame / frameMs);
        }
    });
}
