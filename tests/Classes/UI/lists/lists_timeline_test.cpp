/*
 * Exercises an animation layer built from the "lists_timeline" layout on a virtual clock:
 * timelines and their callbacks, masks, pausing, sprite sheet counts and touch gestures. A
 * Recorder is the target of beginAnimation() and notes callbacks with their times, while a
 * GestureLayer, made by its own loader, notes which gesture hook ran. A timeline test begins an
 * animation, steps the loop past a known moment and compares. Layers are put into the scene first,
 * because a timeline's end is not reported off the stage.
 */
#include <memory>

#include "ListsFixture.h"
#include "UI/CCBAnimationLayer.h"
#include "UI/CCBAnimationLayerLoader.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/TouchPriority.h"
#include "engine/device/GLView.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TouchHandler.h"

using engine::Point;

namespace {

// Notes every callback with the virtual time it came at.
class Recorder : public engine::Object {
public:
    void point1(CCBAnimationLayer* layer, engine::Object* object) { note("point1", layer, object); }
    void point2(CCBAnimationLayer* layer, engine::Object* object) { note("point2", layer, object); }
    // The completed state is read before a restart can change it. restart is cleared after the new
    // begin, so when the end of "Short" comes back here in a later step it starts nothing further.
    void finished(CCBAnimationLayer* layer, engine::Object* object) {
        note("finished", layer, object);
        completedInside = layer->isAnimationCompleted();
        if (restart) layer->beginAnimation("Short", this, ccbanimation_selector(Recorder::finished), nullptr, 0);
        restart = false;
    }
    void note(const char* what, CCBAnimationLayer*, engine::Object* object) {
        // The three lists grow together, so one index names one callback. Times count from start,
        // so a test that reads them sets start first.
        events.push_back(what);
        times.push_back(engine::Clock::millis() - start);
        objects.push_back(object);
    }
    std::vector<std::string> events;
    std::vector<int64_t> times;
    std::vector<engine::Object*> objects;
    int64_t start = 0;
    bool restart = false;
    bool completedInside = false;
};

class GestureLayer : public CCBAnimationLayer {
public:
    static GestureLayer* create() {
        auto* l = new GestureLayer();
        l->init();
        l->autorelease();
        return l;
    }
    // Hook and point are pushed as a pair. For the swipe hooks the point is a difference, start
    // minus end, and not a position.
    void onTap(const Point& p) override { hooks.push_back("tap"), points.push_back(p); }
    void onLongTap(const Point& p) override { hooks.push_back("long"), points.push_back(p); }
    void onHorizonSwipe(const Point& d) override { hooks.push_back("hswipe"), points.push_back(d); }
    void onVerticalSwipe(const Point& d) override { hooks.push_back("vswipe"), points.push_back(d); }
    std::vector<std::string> hooks;
    std::vector<Point> points;
};

class GestureLayerLoader : public CCBAnimationLayerLoader {
public:
    static GestureLayerLoader* loader() {
        auto* l = new GestureLayerLoader();
        l->autorelease();
        return l;
    }

protected:
    // Swaps the node this loader makes, so the layout's root is a GestureLayer and the cast in
    // gestureLayer() succeeds.
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return GestureLayer::create(); }
};

class TimelineLayerTest : public ListsFixture {
protected:
    void SetUp() override {
        ListsFixture::SetUp();
        // The sheet must be on disk before a layer is created, since reading the layout also loads
        // the sheet.
        testsupport::writeBlankPng(dir() + "lists_sheet.png", 16, 8);
        testsupport::writeSheet(dir() + "lists_sheet.plist", "lists_sheet.png", {"a.png"});
        QZTextureAtlasMgr::setup();
        recorder.reset(new Recorder());
    }
    void TearDown() override {
        recorder.reset();
        ListsFixture::TearDown();
    }
    CCBAnimationLayer* onStage(bool modal = false) {
        CCBAnimationLayer* layer = CCBAnimationLayer::createWithCCBI("lists_timeline", modal);
        if (layer) scene()->addChild(layer);
        return layer;
    }
    GestureLayer* gestureLayer(bool modal) {
        auto* layer = dynamic_cast<GestureLayer*>(
            CCBAnimationLayer::createWithCCBI("lists_timeline", "CCBAnimationLayer", GestureLayerLoader::loader(), modal));
        if (layer) scene()->addChild(layer);
        return layer;
    }
    struct RecorderDeleter {
        // Recorder is reference counted, so the smart pointer gives back the reference from new
        // instead of deleting.
        void operator()(Recorder* r) const { r->release(); }
    };
    std::unique_ptr<Recorder, RecorderDeleter> recorder;
};

}  // namespace

TEST_F(TimelineLayerTest, PointsAndTheEndArriveInTimelineOrderOnTheVirtualClock) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParam1(), 7);
    EXPECT_EQ(layer->getAnimationName(1), "Short");
    EXPECT_EQ(layer->getAnimationName(2), "");
    EXPECT_EQ(layer->getLastCompletedNo(), -1);
    EXPECT_TRUE(layer->isAnimationCompleted());
    EXPECT_EQ(layer->getAnchorPoint().x, 0);
    // Hidden first, so that the check after beginAnimation() shows that a begin makes the layer
    // visible.
    layer->setVisible(false);

    recorder->start = engine::Clock::millis();
    layer->beginAnimation("Play", recorder.get(), ccbanimation_selector(Recorder::point1),
                          ccbanimation_selector(Recorder::point2), ccbanimation_selector(Recorder::finished),
                          layer, 0);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(layer->isAnimationCompleted());
    // At 600 ms the points due at 250 and 500 ms have passed, one of each kind. The next step goes
    // to 1100 ms and covers the second point1 at 750 and the end at 1000.
    loop().stepSeconds(0.6f);
    EXPECT_EQ(layer->getCountCallback1(), 1);
    EXPECT_EQ(layer->getCountCallback2(), 1);
    EXPECT_FALSE(layer->isAnimationCompleted());
    loop().stepSeconds(0.5f);

    ASSERT_EQ(recorder->events, (std::vector<std::string>{"point1", "point2", "point1", "finished"}));
    const int64_t due[] = {250, 500, 750, 1000};
    for (size_t i = 0; i < 4; ++i) {
        // A callback can arrive only when a frame is stepped. The tolerance is one frame at 60 a
        // second, about 16.7 ms, rounded up.
        EXPECT_NEAR(static_cast<double>(recorder->times[i]), static_cast<double>(due[i]), 17.0) << i;
        EXPECT_EQ(recorder->objects[i], layer);
    }
    EXPECT_EQ(layer->getCountCallback1(), 2);
    EXPECT_TRUE(layer->isAnimationCompleted());
    EXPECT_EQ(layer->getLastCompletedNo(), 0);

    // A new begin resets the counters; the short form has no points but they still count.
    layer->beginAnimation("Play", recorder.get(), ccbanimation_selector(Recorder::finished), nullptr, 0);
    EXPECT_EQ(layer->getCountCallback1(), 0);
    loop().stepSeconds(1.1f);
    EXPECT_EQ(layer->getCountCallback1(), 2);
    // Four events from the first run and one from this run: its points were counted but not sent.
    EXPECT_EQ(recorder->events.size(), 5u);
}

TEST_F(TimelineLayerTest, ADelayedFinishComesLaterButTheLayerIsCompletedAtTheEnd) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    recorder->start = engine::Clock::millis();
    // The timeline takes 1000 ms and the delay adds 500, so the callback is due at 1500 ms. At
    // 1200 ms the layer already counts as completed while nothing has been recorded.
    layer->beginAnimation(nullptr, recorder.get(), ccbanimation_selector(Recorder::finished), nullptr, 0.5f);
    loop().stepSeconds(1.2f);
    EXPECT_TRUE(layer->isAnimationCompleted());
    EXPECT_TRUE(recorder->events.empty());
    loop().stepSeconds(0.4f);
    ASSERT_EQ(recorder->events, std::vector<std::string>{"finished"});
    EXPECT_NEAR(static_cast<double>(recorder->times[0]), 1500.0, 34.0);
}

TEST_F(TimelineLayerTest, ATimelineBegunInsideTheFinishedCallbackIsReportedCompleted) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    recorder->restart = true;
    layer->beginAnimation("Play", recorder.get(), ccbanimation_selector(Recorder::finished), nullptr, 0);
    loop().stepSeconds(1.05f);
    EXPECT_EQ(recorder->events.size(), 1u);
    EXPECT_FALSE(recorder->completedInside);
    // True although "Short" has just begun: completion is marked after the callback returns, which
    // overrides the state set by the begin inside it. Code that restarts from its finished
    // callback cannot tell from this flag that a timeline is running.
    EXPECT_TRUE(layer->isAnimationCompleted());
    // The restarted one still runs and ends on its own.
    loop().stepSeconds(0.6f);
    EXPECT_EQ(recorder->events.size(), 2u);
}

TEST_F(TimelineLayerTest, OffTheStageNoEndArrivesAndRemoveSelfDetaches) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    // The extra reference keeps the layer alive once the scene lets go of it. Removal without
    // cleanup leaves its actions in place, so the silence comes from being off the stage.
    layer->retain();
    layer->beginAnimation("Short", recorder.get(), ccbanimation_selector(Recorder::finished), nullptr, 0);
    layer->removeFromParentAndCleanup(false);
    loop().stepSeconds(0.7f);
    EXPECT_TRUE(recorder->events.empty());
    layer->release();

    CCBAnimationLayer* self = onStage();
    ASSERT_NE(self, nullptr);
    self->beginAnimationAndRemoveSelf();
    loop().stepSeconds(0.9f);
    EXPECT_EQ(self->getParent(), scene());
    // At 1.1 s the one second timeline is over. From here the test asks just the scene, as the
    // layer may have been freed by its removal.
    loop().stepSeconds(0.2f);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(TimelineLayerTest, MasksWithContentsBecomeClippingNodes) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    engine::Node* mask = layer->getChildByTag(1005);
    ASSERT_NE(mask, nullptr);
    // A distinct value that can be traced below: the clipping node takes the mask's tag, 1005, as
    // its z-order and the mask's z-order, 4, as its tag.
    mask->setZOrder(4);
    layer->enableClippingNodes(false);

    engine::ClippingNode* clip = nullptr;
    int clips = 0;
    for (engine::Object* o : layer->getChildren()->objects())
        if (auto* c = dynamic_cast<engine::ClippingNode*>(o)) clip = c, ++clips;
    ASSERT_EQ(clips, 1);
    EXPECT_EQ(clip->getZOrder(), 1005);
    EXPECT_EQ(clip->getTag(), 4);
    EXPECT_EQ(clip->getStencil(), mask);
    EXPECT_FALSE(clip->isInverted());
    ASSERT_EQ(clip->getChildrenCount(), 2u);
    // Contents are matched to a mask by tag, the mask's plus 1000, so 1005 collects both nodes
    // tagged 2005. They move into the clipping node, and the layer no longer finds them among its
    // own children.
    for (engine::Object* o : clip->getChildren()->objects()) EXPECT_EQ(static_cast<engine::Node*>(o)->getTag(), 2005);
    EXPECT_EQ(layer->getChildByTag(2005), nullptr);
    // The mask without contents and the untagged child stay where they were.
    ASSERT_NE(layer->getChildByTag(1007), nullptr);
    EXPECT_EQ(layer->getChildByTag(1007)->getParent(), layer);
    EXPECT_NE(layer->getChildByTag(3), nullptr);
}

TEST_F(TimelineLayerTest, PauseStopsTheWholeSubtreeAndResumeGoesOn) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    layer->beginAnimation("Play", recorder.get(), ccbanimation_selector(Recorder::finished), nullptr, 0);
    loop().stepSeconds(0.3f);
    layer->pause();
    const float x = layer->getChildByTag(3)->getPosition().x;
    loop().stepSeconds(1.0f);
    EXPECT_EQ(layer->getChildByTag(3)->getPosition().x, x);
    EXPECT_TRUE(recorder->events.empty());
    layer->resume();
    // 0.3 s before the pause and 0.8 s after it make 1.1 s, enough for the one second timeline.
    // The second spent paused does not count.
    loop().stepSeconds(0.8f);
    EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(TimelineLayerTest, PartsWithTheirOwnAutoPlayTimelineStartAgain) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    engine::Node* part = layer->getChildByTag(4);
    ASSERT_NE(part, nullptr);
    loop().stepSeconds(0.7f);
    EXPECT_FLOAT_EQ(part->getPosition().x, 50);
    layer->startAutoPlayNodes();
    loop().stepSeconds(0.25f);
    // The part had come to rest at 50. A quarter of a second after the restart it is about halfway
    // there again, so it began from the start and did not stay at its end.
    EXPECT_NEAR(part->getPosition().x, 25, 3);
    // A child without a timeline of its own is left alone.
    EXPECT_EQ(layer->getChildByTag(1007)->getPosition().x, 0);
}

TEST_F(TimelineLayerTest, SheetsAreGivenBackThroughTheAtlasCounts) {
    CCBAnimationLayer* layer = onStage();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(CCBAnimationLayer::loadedSpriteSheets().count("lists_sheet.plist"), 1u);
    EXPECT_EQ(QZTextureAtlasMgr::get()->getCount("lists_sheet.plist"), 1);
    // A second layer of the same file counts the sheet no further: one record, one count.
    ASSERT_NE(onStage(), nullptr);
    EXPECT_EQ(QZTextureAtlasMgr::get()->getCount("lists_sheet.plist"), 1);

    // A screen that uses the sheet as well keeps its frames.
    QZTextureAtlasMgr::get()->add("lists_sheet.plist");
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    EXPECT_TRUE(CCBAnimationLayer::loadedSpriteSheets().empty());
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("a.png"), nullptr);
    // The second release only drops unused textures; the screen's own release removes the frames.
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    // The record of loaded sheets was already empty, so the second call had no count left to
    // lower.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("a.png"), nullptr);
    QZTextureAtlasMgr::get()->remove("lists_sheet.plist");
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("a.png"), nullptr);
}

TEST_F(TimelineLayerTest, AModalLayerClaimsTouchesOnlyWhileVisible) {
    GestureLayer* plain = gestureLayer(false);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isTouchEnabled());
    GestureLayer* modal = gestureLayer(true);
    ASSERT_NE(modal, nullptr);
    engine::TouchHandler* handler = director()->getTouchDispatcher()->findHandler(modal);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->priority, N_UI::TouchPriority::kWindow);

    engine::GLView* view = director()->getOpenGLView();
    view->touchBegin(1, Point(100, 100));
    view->touchEnd(1, Point(100, 100));
    EXPECT_EQ(modal->hooks, std::vector<std::string>{"tap"});
    EXPECT_TRUE(plain->hooks.empty());

    modal->setVisible(false);
    view->touchBegin(1, Point(100, 100));
    view->touchEnd(1, Point(100, 100));
    EXPECT_EQ(modal->hooks.size(), 1u);
}

TEST_F(TimelineLayerTest, GestureThresholdsHoldExactlyAtTheirLimits) {
    GestureLayer* layer = gestureLayer(true);
    ASSERT_NE(layer, nullptr);
    engine::GLView* view = director()->getOpenGLView();
    // A tap lasts up to 500 ms and strays up to 100; a longer touch that stays put is a long tap.
    // A swipe takes less than 250 ms and more than half the view: 100 to 261 is 161, past half of
    // 320, but 100 to 260 is exactly 160 and fails. In between no hook runs, as with 101 in 300
    // ms.
    struct Case {
        const char* name;
        Point start;
        int ms;
        bool moves;  // one move to `end` before the touch ends there
        Point end;
        const char* hook;  // "" for none
    } cases[] = {
        {"tap at 500 ms", Point(100, 100), 500, false, Point(100, 100), "tap"},
        {"long tap at 501 ms", Point(100, 100), 501, false, Point(100, 100), "long"},
        {"moved exactly 100 is still a tap", Point(100, 100), 300, true, Point(200, 100), "tap"},
        {"moved past 100, no swipe: nothing", Point(100, 100), 300, true, Point(201, 100), ""},
        {"swipe right at 249 ms", Point(100, 100), 249, true, Point(261, 100), "hswipe"},
        {"250 ms is no swipe", Point(100, 100), 250, true, Point(261, 100), ""},
        {"half the width is no swipe, but it moved", Point(100, 100), 100, true, Point(260, 100), ""},
        {"swipe down", Point(100, 400), 100, true, Point(100, 159), "vswipe"},
        {"equal axes count as horizontal", Point(0, 0), 100, true, Point(250, 250), "hswipe"},
    };
    for (const Case& c : cases) {
        layer->hooks.clear();
        view->touchBegin(1, c.start);
        if (c.moves) view->touchMove(1, c.end);
        // The clock advances after the move and before the end, so the touch is c.ms old when it
        // is judged.
        advanceMs(c.ms);
        view->touchEnd(1, c.end);
        if (*c.hook) {
            EXPECT_EQ(layer->hooks, std::vector<std::string>{c.hook}) << c.name;
        } else {
            EXPECT_TRUE(layer->hooks.empty()) << c.name;
        }
    }
    // A swipe hands over start - end: a finger moving right gives a negative x.
    layer->hooks.clear();
    layer->points.clear();
    view->touchBegin(1, Point(10, 10));
    // No move is sent, so the distance comes from the end point alone: 190, past half the width.
    view->touchEnd(1, Point(200, 10));
    ASSERT_EQ(layer->points.size(), 1u);
    EXPECT_EQ(layer->points[0].x, -190);
}
