/*
 * Checks how GaugeSprite turns a range into a fraction, a fraction into a drawn size, and an
 * amount into a counted animation with an end callback. Tests drive the animation either by
 * calling render directly or by running frames on a staged gauge after autoAnimation. Many use the
 * gauge from bar(), 200 wide at full, so on a range of 0 to 100 each unit of value is worth 2 in
 * width. The last tests cover gauges made from pictures and layouts, and the difference between
 * being on stage and animating.
 */
#include "widgets_fixture.h"

#include "engine/draw/SpriteFrameCache.h"

using N_UI::GaugeSprite;
using engine::Size;

namespace {

// Target for the end callback: it derives from Object and its method takes no arguments because
// callfunc_selector expects that shape.
class EndCounter : public engine::Object {
public:
    void onEnd() { ++ends; }
    int ends = 0;
};

// A gauge 200 x 12 at full, at least 20 wide.
GaugeSprite* bar() {
    // The autorelease pool holds the new gauge, so a test that steps frames must add it to a scene
    // first.
    GaugeSprite* g = GaugeSprite::create();
    g->setFullGaugeSize(Size(200, 12));
    g->setMinGaugeSize(Size(20, 12));
    return g;
}

// Counts the renders up to and including the one that calls back. The counter must start at zero,
// or the result is 0. The cap of 1000 turns an animation that never ends into a failed comparison
// instead of a hang.
int rendersUntilEnd(GaugeSprite* g, EndCounter& counter) {
    int renders = 0;
    while (counter.ends == 0 && renders < 1000) {
        g->render();
        ++renders;
    }
    return renders;
}

}  // namespace

// The cut drops decimals instead of rounding: 0.999 becomes 0.99, so 198 of 200, and 0.004 becomes
// 0, which hides the gauge but still leaves it at the minimum size. 0.05 would give 10 and is
// raised to 20. As a float 0.29 is slightly below 0.29, so its case guards against the cut landing
// on 0.28 and a width of 56.
TEST_F(WidgetsTest, GaugeDrawsTheFractionCutToTwoDecimalsWithinItsSizes) {
    struct Case {
        float fraction;
        GaugeSprite::Direction direction;
        bool visible;
        Size drawn;
    } cases[] = {
        {0.999f, GaugeSprite::kDirectionWidth, true, Size(198, 12)},
        {0.5f, GaugeSprite::kDirectionWidth, true, Size(100, 12)},
        {0.05f, GaugeSprite::kDirectionWidth, true, Size(20, 12)},  // raised to the min width
        {0.004f, GaugeSprite::kDirectionWidth, false, Size(20, 12)},
        {0.0f, GaugeSprite::kDirectionWidth, false, Size(20, 12)},
        {1.7f, GaugeSprite::kDirectionWidth, true, Size(200, 12)},
        {0.29f, GaugeSprite::kDirectionWidth, true, Size(58, 12)},
        {0.5f, GaugeSprite::kDirectionHeight, true, Size(200, 12)},  // min height 12 = full height
    };
    for (const Case& c : cases) {
        GaugeSprite* g = bar();
        g->setDirection(c.direction);
        g->updateDispRect(c.fraction);
        EXPECT_EQ(c.visible, g->isVisible()) << c.fraction;
        EXPECT_NEAR(c.drawn.width, g->getPreferredSize().width, 1e-3) << c.fraction;
        EXPECT_NEAR(c.drawn.height, g->getPreferredSize().height, 1e-3) << c.fraction;
    }
    // Upright: the height follows, bounded by the min height.
    GaugeSprite* up = GaugeSprite::create();
    up->setDirection(GaugeSprite::kDirectionHeight);
    up->setFullGaugeSize(Size(10, 100));
    up->setMinGaugeSize(Size(10, 8));
    // 0.25 of 100 is 25, above the minimum; 0.01 would be 1 and is raised to 8.
    up->updateDispRect(0.25f);
    EXPECT_EQ(Size(10, 25), up->getPreferredSize());
    up->updateDispRect(0.01f);
    EXPECT_EQ(Size(10, 8), up->getPreferredSize());
    // Any other direction only shows or hides.
    up->setDirection(static_cast<GaugeSprite::Direction>(7));
    // The size expected below is the one left by the 0.01 call, since this direction leaves it
    // untouched.
    up->updateDispRect(0.0f);
    EXPECT_FALSE(up->isVisible());
    EXPECT_EQ(Size(10, 8), up->getPreferredSize());
}

TEST_F(WidgetsTest, GaugeFractionOfItsRangeAndTheEndFlags) {
    GaugeSprite* g = bar();
    // The arguments are minimum, maximum, present value and amount to move: 50 of 0 to 200 is
    // 0.25, hence 50 wide.
    g->setupGaugeInfo(0, 200, 50, 0);
    EXPECT_FLOAT_EQ(0.25f, g->getMoveScale());
    EXPECT_EQ(Size(50, 12), g->getPreferredSize());  // drawn at once
    EXPECT_FALSE(g->getGaugeMax());
    EXPECT_FALSE(g->getGaugeMin());
    // Outside the range shows as 0 or 1; the flags stay until the next set-up.
    g->setNowValue(-5);
    EXPECT_EQ(0.0f, g->getMoveScale());
    // Going above the range sets the maximum flag without clearing the minimum flag set by -5, so
    // both are true together.
    g->setNowValue(300);
    EXPECT_EQ(1.0f, g->getMoveScale());
    EXPECT_TRUE(g->getGaugeMin());
    EXPECT_TRUE(g->getGaugeMax());
    g->setupGaugeInfo(0, 200, 50, 0);
    EXPECT_FALSE(g->getGaugeMin());
    // min = max: always full.
    g->setupGaugeInfo(7, 7, 0, 0);
    EXPECT_EQ(1.0f, g->getMoveScale());
    EXPECT_TRUE(g->getGaugeMax());
    EXPECT_EQ(Size(200, 12), g->getPreferredSize());

    g->setMaxValue(100);
    // The remaining value is a whole number that does not go negative: 100 - 100.5 gives 0, and
    // 100 - 39.5 = 60.5 gives 60.
    g->setNowValue(100.5f);
    EXPECT_EQ(0, g->getMaxRemainingValue());
    g->setNowValue(39.5f);
    EXPECT_EQ(60, g->getMaxRemainingValue());
}

// The step is the amount divided by the frame count in whole numbers, at least 1, and the last
// render moves only what is left. For 95 over 30 frames the step is 3: 31 renders move 93 and the
// 32nd moves 2.
TEST_F(WidgetsTest, GaugeCountedAnimationTakesItsRendersAndCallsBackOnce) {
    struct Case {
        int now, amount, frames;
        GaugeSprite::MoveType type;
        int step, renders;
        float end;
    } cases[] = {
        {40, 10, 30, GaugeSprite::kMoveUp, 1, 10, 50},       // 10 / 30 is 0, raised to 1
        {0, 95, 30, GaugeSprite::kMoveUp, 3, 32, 95},        // 31 steps of 3 and one of 2
        {100, 60, 30, GaugeSprite::kMoveDown, 2, 30, 40},
        {10, 0, 30, GaugeSprite::kMoveUp, 1, 1, 10},         // nothing to move: ends at the first render
        {10, 25, 0, GaugeSprite::kMoveUp, 25, 1, 35},        // no frame count: one step
    };
    for (const Case& c : cases) {
        GaugeSprite* g = bar();
        EndCounter counter;
        g->setMoveType(c.type);
        g->setMaxFrameCount(c.frames);
        g->setupGaugeInfo(0, 100, c.now, c.amount);
        g->setCallback(callfunc_selector(EndCounter::onEnd), &counter);
        g->render();  // not started: nothing
        EXPECT_EQ(static_cast<float>(c.now), g->getNowValue());
        g->startAnimation();
        EXPECT_EQ(c.step, g->getFrameUpValue()) << c.amount;
        EXPECT_EQ(c.renders, rendersUntilEnd(g, counter)) << c.amount;
        EXPECT_EQ(c.end, g->getNowValue()) << c.amount;
        EXPECT_EQ(0, g->getRemaining());
        EXPECT_FALSE(g->isAnimating());
        // One render past the end must neither move the value nor call back again.
        g->render();
        EXPECT_EQ(1, counter.ends);
        // The smallest end value, 10, gives a width of 20, just the minimum, so the lower bound
        // never distorts this check.
        EXPECT_NEAR(200 * c.end / 100, g->getPreferredSize().width, 1e-3);
    }
}

TEST_F(WidgetsTest, GaugeSkipAppliesTheRemainderAndCallsBackEachTime) {
    GaugeSprite* g = bar();
    EndCounter counter;
    g->setMoveType(GaugeSprite::kMoveDown);
    g->setupGaugeInfo(0, 100, 80, 50);
    g->setCallback(callfunc_selector(EndCounter::onEnd), &counter);
    g->startAnimation();
    g->render();
    g->render();
    EXPECT_EQ(78.0f, g->getNowValue());  // 50 / 30: steps of 1
    EXPECT_EQ(1, g->getMoveValue());
    // Two renders took 80 to 78; skipping applies the other 48 at once, giving 30 and a width of
    // 60.
    g->skipAnimaton();
    EXPECT_EQ(30.0f, g->getNowValue());
    EXPECT_NEAR(60, g->getPreferredSize().width, 1e-4);
    EXPECT_EQ(1, counter.ends);
    g->render();
    EXPECT_EQ(30.0f, g->getNowValue());
    EXPECT_EQ(1, counter.ends);
    // Without an animation it still redraws and calls back, every time.
    g->skipAnimaton();
    g->skipAnimaton();
    EXPECT_EQ(3, counter.ends);
    // With the callback deleted, neither a skip nor a direct callbackExec may raise the count from
    // 3.
    g->deleteCallback();
    g->skipAnimaton();
    g->callbackExec();
    EXPECT_EQ(3, counter.ends);
}

TEST_F(WidgetsTest, SelfDrivenGaugesRenderEachFrameOrShareTheSecondsAccumulator) {
    EndCounter counter;
    GaugeSprite* each = bar();
    scene->addChild(each);
    each->setMaxFrameCount(4);
    // An amount of 4 over 4 frames moves 1 per frame, so three frames stop one short of the end
    // and the counter stays at 0.
    each->setupGaugeInfo(0, 100, 0, 4);
    each->setCallback(callfunc_selector(EndCounter::onEnd), &counter);
    each->startAnimation();
    each->autoAnimation();
    frames(3);
    EXPECT_EQ(3.0f, each->getNowValue());
    each->stopAnimation();
    EXPECT_FALSE(each->isSelfDriven());
    // Starting again does not schedule the gauge; that takes autoAnimation, so the next frames
    // leave it at 3.
    each->startAnimation();
    frames(3);
    EXPECT_EQ(3.0f, each->getNowValue());  // no longer scheduled
    EXPECT_EQ(0, counter.ends);

    // Two gauges in the minutes mode: each adds its dt to one sum; the update that takes the sum
    // to a second renders.
    GaugeSprite* first = bar();
    GaugeSprite* second = bar();
    for (GaugeSprite* g : {first, second}) {
        scene->addChild(g);
        // 100 over 100 frames is a step of 1, so each value equals the number of renders its gauge
        // has made.
        g->setMaxFrameCount(100);
        g->setupGaugeInfo(0, 100, 0, 100);
        g->setMinutesUpdate(true);
        g->startAnimation();
        g->autoAnimation();
    }
    // Each frame adds 0.25 twice. The first ends at 0.5; in the second, first brings the sum to
    // 0.75 and second to 1, so only second renders and the sum starts over.
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(0.5f, GaugeSprite::getSharedSeconds());
    EXPECT_EQ(0.0f, first->getNowValue() + second->getNowValue());
    frames(1, 0.25f);
    EXPECT_EQ(0.0f, first->getNowValue());
    EXPECT_EQ(1.0f, second->getNowValue());
    frames(6, 0.25f);  // two seconds in all: two renders each second
    EXPECT_EQ(4.0f, first->getNowValue() + second->getNowValue());
    EXPECT_FLOAT_EQ(0.0f, GaugeSprite::getSharedSeconds());
}

TEST_F(WidgetsTest, GaugeBuiltFromPicturesAndFromALayout) {
    // The two numbers are percentages of the picture: 10% of 100 insets 10 at the sides and 25% of
    // 20 insets 5 above and below, leaving 80 x 10 in the middle.
    GaugeSprite* file = GaugeSprite::createWithFile("bar.png", 10, 25);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(engine::Rect(10, 5, 80, 10), file->getCapInsets());
    EXPECT_EQ(Size(100, 20), file->getOriginalSize());
    EXPECT_EQ(30, file->getMaxFrameCount());
    EXPECT_EQ(nullptr, GaugeSprite::createWithFile("missing.png", 10, 10));
    EXPECT_EQ(nullptr, GaugeSprite::createWithSpriteFrameName("missing_frame.png", 10, 10));

    WidgetPanel* panel = readPanel("widgets_panel");
    ASSERT_NE(nullptr, panel);
    ASSERT_NE(nullptr, panel->gauge);
    GaugeSprite* g = panel->gauge;
    EXPECT_EQ(Size(200, 12), g->getContentSize());
    // As owners set it up: the full size is the laid-out size.
    g->setFullGaugeSize(g->getContentSize());
    g->setMinGaugeSize(Size(12, 12));
    g->updateDispRect(0.3f);
    EXPECT_NEAR(60, g->getContentSize().width, 1e-4);
    EXPECT_EQ(12, g->getContentSize().height);

    // A laid-out content size is the full size, the preferred size the smallest, whatever their
    // order, so that the screens' set-up reads both back.
    for (const char* name : {"gaugeSized", "gaugeSizedFirst"}) {
        SCOPED_TRACE(name);
        GaugeSprite* sized = nullptr;
        // The panel has no field for these two gauges, so they are found among its direct children
        // by their layout name.
        for (engine::Object* o : panel->getChildren()->objects())
            if (auto* n = dynamic_cast<GaugeSprite*>(o); n && n->getLayoutMemberName() == name) sized = n;
        ASSERT_NE(nullptr, sized);
        EXPECT_EQ(Size(120, 8), sized->getContentSize());
        EXPECT_EQ(Size(8, 8), sized->getPreferredSize());
        // Both sizes must be read before updateDispRect, which overwrites them. Half of 120 is
        // then 60, and 0.01 of it is 1.2, raised to 8.
        sized->setFullGaugeSize(sized->getContentSize());
        sized->setMinGaugeSize(sized->getPreferredSize());
        sized->updateDispRect(0.5f);
        EXPECT_NEAR(60, sized->getContentSize().width, 1e-4);
        sized->updateDispRect(0.01f);
        EXPECT_NEAR(8, sized->getContentSize().width, 1e-4);
    }
}

TEST_F(WidgetsTest, GaugeOnStageIsRunningAsANodeWhetherOrNotItAnimates) {
    engine::Scene* s = stage();  // steps a frame, which drains the pool: make the gauge after it
    GaugeSprite* g = bar();
    EXPECT_FALSE(g->isRunning());
    s->addChild(g);
    EXPECT_TRUE(g->isRunning());
    EXPECT_FALSE(g->isAnimating());
    g->setupGaugeInfo(0, 100, 10, 50);
    g->startAnimation();
    EXPECT_TRUE(g->isAnimating());
    // The gauge can still be queried after removal because no frame has drained the pool since it
    // was made.
    g->removeFromParent();
    EXPECT_FALSE(g->isRunning());
}
