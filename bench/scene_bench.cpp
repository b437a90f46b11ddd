// Frame cost of the scene layer: a 2,000-node tree stepped with and without 1,000 running
// actions, the cost of one action counted in node visits measured in the same run, and the
// frames per second of a battle-sized tree. As a renderer would, every visit of the benchmark's
// layers and sprites computes the node's world transform from its parent's.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"

#include "RatioReporter.h"

using namespace engine;

namespace {

// The world transform of the node being visited; each visit composes its own onto it.
AffineTransform g_world;
// Sums a value from each composed transform, so the matrix work in World::visit() has a result
// that is used; BM_ActionCostPerNodeVisit hands it to DoNotOptimize.
float g_sink = 0;

// Adds the transform work to any node type by overriding visit(). Nodes made as plain Node or
// LabelTTF never touch g_world, so whatever is visited beneath them composes onto the nearest
// World ancestor.
template <class Base>
class World : public Base {
public:
    void visit() override {
        // A copy, not a reference: the next line overwrites g_world, and the value saved here is
        // put back after Base::visit(). Without that, the next sibling would compose onto this
        // node's transform instead of their common parent's.
        const AffineTransform parent = g_world;
        g_world = affineTransformConcat(this->nodeToParentTransform(), parent);
        g_sink += g_world.tx;
        Base::visit();
        g_world = parent;
    }
};

// Built by hand because Sprite's own factory would give a plain Sprite without the visit()
// override. The result is autoreleased, so the caller doesn't own it and must attach it to a
// parent before the pool drains.
Sprite* worldSprite(Texture2D* tex) {
    auto* s = new World<Sprite>();
    s->initWithTexture(tex);
    s->autorelease();
    return s;
}

Layer* worldLayer() {
    auto* l = new World<Layer>();
    l->init();
    l->autorelease();
    return l;
}

// Counts the scene and the layers as well as the sprites; the per-visit cost in
// BM_ActionCostPerNodeVisit divides by the same number.
const int kNodes = 2000;
const int kFrames = 600;
const float kDt = 1.0f / 60;

// 20 layers of 99 sprites each under one scene: 2,000 nodes with the layers and the scene.
Scene* buildTree(int actions) {
    Director* d = Director::getInstance();
    // The director is shared by all benchmarks here, and BM_ActionCostPerNodeVisit builds two
    // trees per iteration, so each build starts by clearing what the last one left.
    d->reset();
    d->setFrameSize(640, 960);
    d->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    Texture2D* tex = Texture2D::create(64, 64);
    Scene* scene = Scene::create();
    int made = 1, running = 0;
    for (int l = 0; l < 20 && made < kNodes; ++l) {
        Layer* layer = worldLayer();
        scene->addChild(layer, l);
        ++made;
        // The bound on made trims the last layer: 1 scene and 19 full layers of 100 nodes make
        // 1,901, the 20th layer makes 1,902, and 98 sprites bring it to exactly 2,000.
        for (int s = 0; s < 99 && made < kNodes; ++s, ++made) {
            Sprite* sprite = worldSprite(tex);
            sprite->setPosition(static_cast<float>(s * 3), static_cast<float>(l * 20));
            layer->addChild(sprite, s % 5);
            // Actions go to the first sprites built: with 1,000 asked for, layers 0 to 9 take 990
            // and layer 10 takes the last 10.
            if (running < actions) {
                // The two moves cancel out, so a sprite swings 10 units and is back after one
                // second (60 frames) and positions don't drift however long the run. The nullptr
                // ends the argument list.
                sprite->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(0.5f, Point(10, 0)), MoveBy::create(0.5f, Point(-10, 0)), nullptr)));
                ++running;
            }
        }
    }
    d->runWithScene(scene);
    // One frame of zero time, so that first-frame work is done before the caller starts timing.
    d->mainLoop(0);
    return scene;
}

// Advances by a fixed step rather than the measured time, so a slow machine simulates the same
// span as a fast one: 600 frames of 1/60 s are 10 seconds.
void stepFrames(int frames) {
    Director* d = Director::getInstance();
    for (int i = 0; i < frames; ++i) d->mainLoop(kDt);
}

void BM_Tree2000_NoActions(benchmark::State& state) {
    buildTree(0);
    for (auto _ : state) stepFrames(kFrames);
    // Each iteration is kFrames frames, hence the factor; kIsRate then divides by the measured
    // time. 5 iterations in 2 seconds give 3,000 / 2 = 1,500 fps.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
    Director::getInstance()->reset();
}
BENCHMARK(BM_Tree2000_NoActions)->Unit(benchmark::kMillisecond);

void BM_Tree2000_1000Actions(benchmark::State& state) {
    buildTree(1000);
    for (auto _ : state) stepFrames(kFrames);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
    Director::getInstance()->reset();
}
BENCHMARK(BM_Tree2000_1000Actions)->Unit(benchmark::kMillisecond);

// One action step against one node visit (with its world transform), both measured in this run:
// how many node visits one running action costs.
void BM_ActionCostPerNodeVisit(benchmark::State& state) {
    double ratio = 0;
    for (auto _ : state) {
        buildTree(0);
        int64_t t0 = Clock::micros();
        stepFrames(kFrames);
        // Read before the second buildTree(), so neither tree's construction enters the two spans
        // compared.
        const double plain = static_cast<double>(Clock::micros() - t0);
        buildTree(1000);
        t0 = Clock::micros();
        stepFrames(kFrames);
        const double withActions = static_cast<double>(Clock::micros() - t0);
        const double perVisit = plain / (static_cast<double>(kNodes) * kFrames);
        // The extra time of the second run is put down to the actions alone, so 1000.0 must match
        // the buildTree(1000) above. If the plain run takes 1.2 s and the other 2.4 s, a visit
        // costs 1 us, an action 2 us, and the ratio is 2. Timing noise can push a small difference
        // below zero.
        const double perAction = (withActions - plain) / (1000.0 * kFrames);
        // Overwritten on each pass, so the counter reports the last iteration, not an average; a
        // plain span of zero gives 0 instead of a division by zero.
        ratio = perVisit > 0 ? perAction / perVisit : 0;
    }
    state.counters["action_in_visits"] = ratio;
    benchmark::DoNotOptimize(g_sink);
    Director::getInstance()->reset();
}
BENCHMARK(BM_ActionCostPerNodeVisit)->Unit(benchmark::kMillisecond)->Iterations(3);

// A battle-sized tree: a field of four sprite layers with 240 units and effects, 60 labels,
// a HUD of 80 nodes; 300 running actions (walk bobbing, fades, pops).
void BM_BattleTree(benchmark::State& state) {
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(640, 960);
    d->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    d->getScheduler()->setTimeScale(2);
    Texture2D* tex = Texture2D::create(128, 128);
    Scene* scene = Scene::create();
    Layer* field = worldLayer();
    scene->addChild(field);
    // Shared by the loops below as a budget of 300: the 4 x 60 units take 240 and the 60 labels
    // take the rest.
    int actions = 0;
    for (int plane = 0; plane < 4; ++plane) {
        Node* batch = Node::create();
        field->addChild(batch, plane - 2);
        for (int u = 0; u < 60; ++u) {
            Sprite* unit = worldSprite(tex);
            unit->setPosition(static_cast<float>(u * 8), 100.0f + plane * 10);
            batch->addChild(unit, u);
            if (actions < 300) {
                unit->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(0.3f, Point(0, 4)), MoveBy::create(0.3f, Point(0, -4)), nullptr)));
                ++actions;
            }
            // A child of the unit, not of the plane, so its transform builds on the unit's and
            // follows the bobbing. This doubles the sprites in the field to 480.
            Sprite* shadow = worldSprite(tex);
            unit->addChild(shadow, -1);
        }
    }
    for (int i = 0; i < 60; ++i) {
        LabelTTF* label = LabelTTF::create("1234", "font.ttf", 12);
        label->setPosition(static_cast<float>(i * 5), 300);
        field->addChild(label, 10);
        if (actions < 300) {
            label->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.2f), DelayTime::create(0.4f),
                                                                    FadeOut::create(0.2f), nullptr)));
            ++actions;
        }
    }
    Layer* hud = worldLayer();
    scene->addChild(hud, 100);
    for (int i = 0; i < 80; ++i) {
        Sprite* s = worldSprite(tex);
        hud->addChild(s);
        if (i < 20 && actions < 300) {
            s->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f), nullptr)));
            ++actions;
        }
    }
    d->runWithScene(scene);
    d->mainLoop(0);
    // One frame per iteration here, so the counters below need no kFrames factor.
    for (auto _ : state) d->mainLoop(kDt);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The same rate inverted, giving seconds per frame: 500 fps shows as 0.002.
    state.counters["frame_time"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    d->reset();
}
BENCHMARK(BM_BattleTree)->Unit(benchmark::kMicrosecond);

// What --help says before the library's own options.
const char kAbout[] =
    "scene_bench measures the frame cost of the scene layer: a 2,000-node tree stepped without and with\n"
    "1,000 running actions (BM_Tree2000_NoActions, BM_Tree2000_1000Actions), the cost of one action\n"
    "step (BM_ActionCostPerNodeVisit), and the frames per second of a battle-sized tree\n"
    "(BM_BattleTree).\n"
    "It compares the tree with actions with the same tree without them, and one action step with one\n"
    "node visit, both measured in the same run; the end of the run prints the ratios.\n";

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        // Results are looked up by registered benchmark name, so these strings must change along
        // with the functions above.
        reporter.printRatio("2,000 nodes with 1,000 actions / without", "BM_Tree2000_1000Actions",
                            "BM_Tree2000_NoActions");
        // This ratio is already worked out inside the benchmark; the key must match the one set in
        // state.counters.
        reporter.printCounter("one action step, in node visits", "BM_ActionCostPerNodeVisit", "action_in_visits");
    });
}
