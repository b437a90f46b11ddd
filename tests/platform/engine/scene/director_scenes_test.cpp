/*
 * Requests scene changes on the director, steps frames so that they take effect, and compares the
 * order of lifecycle callbacks that LoggedScene writes to a shared log. The transition tests go
 * through prepare(), start() and expectHandOver() in that order, since each step compares the
 * whole log and relies on the scenes and entries the step before it left. Other tests cover
 * refused input, the sizes derived from the design resolution, nodes added to a running scene, and
 * a host loop driven by a manual clock.
 */
#include "SceneFixture.h"
#include "engine/base/Clock.h"
#include "engine/device/HostLoop.h"
#include "engine/actions/MoveBy.h"
#include "engine/scene/Layer.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionFadeTR.h"

using namespace engine;

namespace {

// Each callback logs its tag before it calls the base, so an entry marks the start of that step.
// The log is borrowed, not owned: it has to outlive any callback, including those that a director
// reset sets off.
class LoggedScene : public Scene {
public:
    static LoggedScene* create(std::vector<std::string>* log, const std::string& name) {
        LoggedScene* s = new LoggedScene();
        s->init();
        s->m_log = log;
        s->m_name = name;
        // The creator's reference goes to the pool, so the scene outlives the end of the frame
        // only if something has retained it by then.
        s->autorelease();
        return s;
    }
    void onEnter() override { m_log->push_back(m_name + ".enter"); Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { m_log->push_back(m_name + ".finish"); Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { m_log->push_back(m_name + ".exitStart"); Scene::onExitTransitionDidStart(); }
    void onExit() override { m_log->push_back(m_name + ".exit"); Scene::onExit(); }
    void cleanup() override { m_log->push_back(m_name + ".cleanup"); Scene::cleanup(); }

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};

}  // namespace

class DirectorScenesTest : public SceneFixture {
protected:
    // Scene "a" running, scene "b" made for a transition of 1 s to come.
    void prepare() {
        m_from = LoggedScene::create(&log, "a");
        director()->runWithScene(m_from);
        frames(1);
        // Drops "a.enter" and "a.finish", because start() compares the complete log.
        log.clear();
        // Made after the stepped frame and not before: the pool drains at the end of a frame, and
        // nothing holds "b" until a transition is built around it.
        m_to = LoggedScene::create(&log, "b");
    }
    // The transition's first frame: the old scene's exit started, the new one entered, touches off.
    void start(TransitionScene* transition) {
        director()->replaceScene(transition);
        frames(1, 0.1f);
        EXPECT_EQ(director()->getRunningScene(), transition);
        // Both scenes are alive from here on. The missing "b.finish" and "a.exit" come only at the
        // hand-over.
        EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "b.enter"}));
        EXPECT_FALSE(director()->getTouchDispatcher()->isDispatchEvents());
    }
    // Steps frames of 0.1 s until "b" runs: about ten, plus the frame that hands over (f counts
    // those stepped already).
    void expectHandOver(int f) {
        // The bound of 100 turns a transition that never ends into a failed expectation instead of
        // a hang. The frame stepped inside start() is not part of f in either caller.
        while (director()->getRunningScene() != m_to && f < 100) {
            frames(1, 0.1f);
            ++f;
        }
        EXPECT_EQ(director()->getRunningScene(), m_to);
        // A duration of 1 s at 0.1 s a frame takes ten frames; the two to spare leave room for
        // float rounding and the hand-over frame.
        EXPECT_GE(f, 10);
        EXPECT_LE(f, 12);
        // The old scene exits before the new one is told that the transition finished, and its
        // clean-up comes last.
        EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "b.enter", "a.exit", "b.finish", "a.cleanup"}));
        EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
        EXPECT_EQ(director()->getSceneStackDepth(), 1u);
    }
    std::vector<std::string> log;
    LoggedScene* m_from = nullptr;
    LoggedScene* m_to = nullptr;
};

TEST_F(DirectorScenesTest, RunAndPlainReplaceTakeEffectAtTheNextFrame) {
    LoggedScene* a = LoggedScene::create(&log, "a");
    director()->runWithScene(a);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.finish"}));
    log.clear();
    LoggedScene* b = LoggedScene::create(&log, "b");
    director()->replaceScene(b);
    EXPECT_EQ(director()->getRunningScene(), a);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    // Without a transition the old scene is taken down completely, clean-up included, before the
    // new one enters; the two never overlap.
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "a.exit", "a.cleanup", "b.enter", "b.finish"}));
    EXPECT_EQ(director()->getSceneStackDepth(), 1u);
}

TEST_F(DirectorScenesTest, PushKeepsTheSceneBelowUntilPop) {
    LoggedScene* a = LoggedScene::create(&log, "a");
    director()->runWithScene(a);
    frames(1);
    log.clear();
    LoggedScene* b = LoggedScene::create(&log, "b");
    director()->pushScene(b);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "a.exit", "b.enter", "b.finish"}));  // no clean-up
    EXPECT_EQ(director()->getSceneStackDepth(), 2u);
    log.clear();
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    // "a" enters a second time after the pop, which is why the push had to leave it without a
    // clean-up.
    EXPECT_EQ(log, (std::vector<std::string>{"b.exitStart", "b.exit", "b.cleanup", "a.enter", "a.finish"}));
    log.clear();
    director()->popScene();  // the last one: every scene ends
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "a.exit", "a.cleanup"}));
}

TEST_F(DirectorScenesTest, FadeTransitionOrdersTheMomentsAndLastsItsDuration) {
    prepare();
    TransitionFade* fade = TransitionFade::create(1.0f, m_to);
    ASSERT_NE(fade, nullptr);
    start(fade);
    expectHandOver(0);
}

TEST_F(DirectorScenesTest, AResetDuringAFadeEndsTheIncomingSceneToo) {
    prepare();
    start(TransitionFade::create(1.0f, m_to));
    // About 0.3 s into a fade of 1 s, so the reset meets both scenes on stage.
    frames(3, 0.1f);
    log.clear();
    // The reset drops the director's references, and isRunning() is still read afterwards.
    m_to->retain();
    director()->reset();
    // "b" has entered but not finished, so it gets its finish before its exit starts and the
    // callbacks stay paired. "a" shows no exitStart because that was logged at the fade's first
    // frame, before the clear.
    EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "b.finish", "b.exitStart", "b.exit", "b.cleanup"}));
    EXPECT_FALSE(m_to->isRunning());
    // The fade had switched touches off; a reset halfway has to switch them on again, or later
    // scenes would get none.
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
    m_to->release();
}

TEST_F(DirectorScenesTest, FadeFromTheTopRightSweepsItsTilesToTheBottomLeft) {
    // Set before the fade is created, as the expected grid follows from this size: 320 / 12 and
    // 480 / 18 both give tiles of about 26.7 points.
    view()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    prepare();
    TransitionFadeTR* fade = TransitionFadeTR::create(1.0f, m_to);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(12, fade->getColumns());
    EXPECT_EQ(18, fade->getRows()) << "square tiles on 320 x 480";
    const int right = fade->getColumns() - 1, top = fade->getRows() - 1;
    start(fade);
    EXPECT_TRUE(m_to->isVisible()) << "under the old scene's tiles";
    EXPECT_EQ(255, fade->getTileOpacity(0, 0));
    int f = 0;
    while (fade->getProgress() < 0.5f && f < 100) {
        frames(1, 0.1f);
        ++f;
    }
    EXPECT_EQ(0, fade->getTileOpacity(right, top)) << "the top right gone first";
    EXPECT_EQ(255, fade->getTileOpacity(0, 0)) << "the bottom left still there";
    // The top left tile is 11 columns from the starting corner, so it is still more opaque than
    // the corner tile.
    EXPECT_GT(fade->getTileOpacity(0, top), fade->getTileOpacity(right, top));
    // Both tiles lie one step from the corner, one to its left and one below it, so they fade
    // alike.
    EXPECT_EQ(fade->getTileOpacity(right - 1, top), fade->getTileOpacity(right, top - 1)) << "as far from the corner";
    EXPECT_EQ(0, fade->getTileOpacity(right + 1, top)) << "outside the grid";
    // Passes on the frames already stepped, so that the limits of 10 to 12 still cover the whole
    // fade.
    expectHandOver(f);
}

TEST_F(DirectorScenesTest, BadScenesAndTransitionsAreRefused) {
    director()->runWithScene(nullptr);
    director()->replaceScene(nullptr);
    director()->pushScene(nullptr);
    // Nothing was accepted above, so this pops an empty stack, which must do no harm.
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(TransitionFade::create(1, nullptr), nullptr);
    Scene* running = runScene();
    // The running scene cannot be the target of its own transition, and create() reports that with
    // null.
    EXPECT_EQ(TransitionFade::create(1, running), nullptr);
    EXPECT_EQ(TransitionFadeTR::create(1, nullptr), nullptr);
    EXPECT_EQ(TransitionFadeTR::create(1, running), nullptr);
}

TEST_F(DirectorScenesTest, ScreenMetrics) {
    director()->setFrameSize(640, 1136);
    view()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    EXPECT_EQ(director()->getWinSize(), Size(320, 480));
    EXPECT_EQ(director()->getVisibleSize(), Size(320, 480));
    // The smaller ratio wins: 640 / 320 = 2 against 1136 / 480 = 2.37.
    EXPECT_FLOAT_EQ(view()->getScaleX(), 2);
    // The picture is 480 * 2 = 960 high in a frame of 1136, and half of the remaining 176 is the
    // 88 below it.
    EXPECT_FLOAT_EQ(view()->getViewPortRect().origin.y, 88);
    view()->setDesignResolutionSize(0, 480, kResolutionShowAll);  // ignored
    EXPECT_EQ(director()->getWinSize(), Size(320, 480));
    // The factor switches to 2 and back, as the screens do around their builds.
    director()->setContentScaleFactor(2);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2);
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(640, 960));
    director()->setContentScaleFactor(1);
    director()->setContentScaleFactor(0);
    // The factor 0 was ignored, so the 1 set before it stands.
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1);
    director()->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    // The y axis flips: a touch at the top, y = 0, becomes 480 - 0 in scene coordinates.
    EXPECT_EQ(director()->convertToGL(Point(10, 0)), Point(10, 480));
}

TEST_F(DirectorScenesTest, AddingToARunningSceneEntersAndFinishesAtOnce) {
    Scene* s = runScene();
    LoggedScene* child = LoggedScene::create(&log, "c");  // any node will do
    s->addChild(child);
    // Both callbacks run inside addChild(); no frame is stepped in between.
    EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "c.finish"}));
}

TEST_F(DirectorScenesTest, HostLoopStepsFramesWithAVirtualClock) {
    ManualClock clock(1000000);
    // The clock source is global and the manual clock lives on this stack, so the previous source
    // is put back before the test returns.
    ClockSource* previous = Clock::source();
    Clock::setSource(&clock);
    HostLoop host(&clock, 0.1f);
    Scene* s = runScene();
    Node* n = Node::create();
    s->addChild(n);
    n->runAction(MoveBy::create(1, Point(10, 0)));
    host.stepSeconds(0.5f);
    // Five steps of 0.1 s are half of the 1 s move by 10 points.
    EXPECT_NEAR(n->getPositionX(), 5, 1e-3);
    EXPECT_EQ(Clock::millis(), 1000 + 500);
    EXPECT_TRUE(host.stepUntil([n] { return n->numberOfRunningActions() == 0; }, 100));
    EXPECT_FALSE(host.stepUntil([] { return false; }, 3));
    // Five frames for the half second, five more until the move ends, and the three of the
    // condition that never holds.
    EXPECT_EQ(host.framesStepped(), 13u);
    EXPECT_FALSE(host.backKey());
    Clock::setSource(previous);
}
