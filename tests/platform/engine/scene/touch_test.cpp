/*
 * Checks who hears a touch or the back key, and in what order. Layers that write their callbacks
 * into one shared log are added to a running scene, the view is fed raw touches, and the log is
 * compared as a list, so an extra, missing or misplaced call fails the test. One-by-one layers are
 * asked in priority order and may claim a touch; all-at-once layers get sets of the touches that
 * were not swallowed. A test clears the log between steps when it wants to see just the next one.
 */
#include "SceneFixture.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/base/Set.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

using namespace engine;

namespace {

// Writes its name and the callback into a log shared with the other layers, which is what makes
// the order between layers visible.
class TouchLayer : public Layer {
public:
    // The log is borrowed and has to outlive the layer. Mode and priority are set before touches
    // are enabled, so the layer registers with its final values. The result is autoreleased, so a
    // caller that keeps it has to add it to a parent or retain it.
    static TouchLayer* create(std::vector<std::string>* log, const std::string& name, int mode, int priority,
                              bool claims = true) {
        TouchLayer* l = new TouchLayer();
        l->init();
        l->m_log = log;
        l->m_name = name;
        l->m_claims = claims;
        l->setTouchMode(mode);
        l->setTouchPriority(priority);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    // The entry is logged before the hook runs, so a layer that is removed by its own hook still
    // shows that it was asked. The claim is read after the hook, which means the layer object has
    // to stay alive until this returns.
    bool ccTouchBegan(Touch* t, Event*) override {
        last = t;
        m_log->push_back(m_name + ".began");
        if (onBegan) onBegan();
        return m_claims;
    }
    void ccTouchMoved(Touch*, Event*) override { m_log->push_back(m_name + ".moved"); }
    void ccTouchEnded(Touch*, Event*) override { m_log->push_back(m_name + ".ended"); }
    void ccTouchCancelled(Touch*, Event*) override { m_log->push_back(m_name + ".cancelled"); }
    // The count shows whether touches came together or one at a time: two in one call give
    // setBegan2, while two calls would give setBegan1 twice. Moves of a set are not logged.
    void ccTouchesBegan(Set* s, Event*) override { m_log->push_back(m_name + ".setBegan" + std::to_string(s->count())); }
    void ccTouchesEnded(Set* s, Event*) override { m_log->push_back(m_name + ".setEnded" + std::to_string(s->count())); }
    void ccTouchesCancelled(Set* s, Event*) override { m_log->push_back(m_name + ".setCancelled" + std::to_string(s->count())); }
    void keyBackClicked() override { m_log->push_back(m_name + ".back"); }
    // Runs in the middle of dispatch, which lets a test change the scene while the dispatcher is
    // walking its delegates. It is empty unless a test sets it.
    std::function<void()> onBegan;
    // The last touch this layer was asked about, not retained, so it is meant for use while that
    // finger is still down.
    Touch* last = nullptr;

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
    bool m_claims = true;
};

}  // namespace

class TouchTest : public SceneFixture {
protected:
    // The scene has to be running before layers are added, because a layer hears touches only on
    // stage.
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
    }
    TouchLayer* add(const std::string& name, int mode, int priority, bool claims = true) {
        TouchLayer* l = TouchLayer::create(&log, name, mode, priority, claims);
        scene->addChild(l);
        return l;
    }
    // Begin and end use the same id, so the finger is up again afterwards and the next tap can
    // reuse it.
    void tap(int id = 1, Point at = Point(10, 10)) {
        view()->touchBegin(id, at);
        view()->touchEnd(id, at);
    }
    std::vector<std::string> log;
    Scene* scene = nullptr;
};

TEST_F(TouchTest, LowerPriorityFirstAndASwallowedTouchGoesNoFurther) {
    add("late", kTouchesOneByOne, 5);
    add("early", kTouchesOneByOne, -129, false);  // asks, does not claim
    add("mid", kTouchesOneByOne, 0);
    add("all", kTouchesAllAtOnce, 0);
    tap();
    // The order is -129, 0, 5. The early layer declines, so mid is asked; mid claims and swallows,
    // so neither late nor the all-at-once layer hears of the touch. The end goes to mid alone,
    // since early did not claim.
    EXPECT_EQ(log, (std::vector<std::string>{"early.began", "mid.began", "mid.ended"}));
}

TEST_F(TouchTest, EqualPrioritiesAskTheLatestRegistrationFirst) {
    TouchLayer* first = add("first", kTouchesOneByOne, 0);
    add("second", kTouchesOneByOne, 0);
    tap();
    EXPECT_EQ(log.front(), "second.began");
    // Detaching and adding again puts a layer in front of its equals.
    log.clear();
    // The scene may hold the last reference, so without this one the layer could be destroyed
    // between leaving and being added again.
    first->retain();
    first->removeFromParentAndCleanup(false);
    scene->addChild(first);
    first->release();
    tap();
    EXPECT_EQ(log.front(), "first.began");
}

TEST_F(TouchTest, StandardDelegatesGetTheTouchesNobodySwallowed) {
    add("keeper", kTouchesOneByOne, -10);
    add("all", kTouchesAllAtOnce, 0);
    const int ids[2] = {1, 2};
    // Both touches start inside; the keeper claims (and swallows) each.
    const float xs[2] = {10, 20}, ys[2] = {10, 20};
    // Both touches arrive in one call, but a one-by-one layer is still asked for each separately.
    view()->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper.began", "keeper.began"}));
    log.clear();
    view()->handleTouchesEnd(2, ids, xs, ys);
    EXPECT_EQ(log, (std::vector<std::string>{"keeper.ended", "keeper.ended"}));
    log.clear();
    // Removing the layers ends their registrations as well, so the keeper cannot swallow the
    // touches of the second half.
    scene->removeAllChildren();
    add("watcher", kTouchesOneByOne, -10, false);
    add("all", kTouchesAllAtOnce, 0);
    view()->handleTouchesBegin(2, ids, xs, ys);
    // The watcher declines both touches, so they pass on and reach the all-at-once layer together
    // as one set of two.
    EXPECT_EQ(log, (std::vector<std::string>{"watcher.began", "watcher.began", "all.setBegan2"}));
}

// A layer of its own touches (all at once) may take single touches as a targeted delegate too: one
// registration of each kind, a repeat of a kind refused, and a removal drops both.
TEST_F(TouchTest, ALayerHoldsOneRegistrationOfEachKind) {
    TouchLayer* both = add("both", kTouchesAllAtOnce, 0, false);
    TouchDispatcher* touches = director()->getTouchDispatcher();
    // The layer registered itself as a standard delegate when it was added. This first call is
    // therefore new, while the two after it repeat a kind already held.
    touches->addTargetedDelegate(both, 0, true);
    touches->addTargetedDelegate(both, 0, true);
    touches->addStandardDelegate(both, 0);
    const auto kindsOf = [touches, both] {
        std::string kinds;
        for (const auto& r : touches->registrations())
            if (r.object == both) kinds += r.targeted ? "targeted " : "standard ";
        return kinds;
    };
    EXPECT_EQ("targeted standard ", kindsOf());
    tap();
    // The layer declines the single touch, so there is no both.ended, and the same touch goes on
    // to its standard registration.
    EXPECT_EQ(log, (std::vector<std::string>{"both.began", "both.setBegan1", "both.setEnded1"}));
    touches->removeDelegate(both);
    EXPECT_EQ("", kindsOf());
    log.clear();
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, CancellationReachesOnlyTheClaimingDelegateAndOthersOnRequest) {
    add("list", kTouchesOneByOne, 0);
    add("all", kTouchesAllAtOnce, 10);
    view()->touchBegin(1, Point(5, 5));
    log.clear();
    view()->touchCancel(1, Point(5, 5));
    // The list swallowed the touch, so the all-at-once layer had no part in it and is not told of
    // the cancel.
    EXPECT_EQ(log, (std::vector<std::string>{"list.cancelled"}));
    // A recogniser that claims without swallowing takes a touch over: the others hear "cancelled".
    TouchLayer* pan = add("pan", kTouchesOneByOne, -129);
    TouchDispatcher* d = director()->getTouchDispatcher();
    // The layer registered itself as one that swallows. A repeat of the same kind is refused, so
    // the old registration has to go before the one that does not swallow can be added.
    d->removeDelegate(pan);
    d->addTargetedDelegate(pan, -129, false);
    add("list2", kTouchesOneByOne, 0, false);
    log.clear();
    view()->touchBegin(2, Point(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"pan.began", "list2.began", "list.began"}));
    log.clear();
    d->cancelTouch(pan->last, pan);
    // The layer that takes over is left out and list2 declined the touch, so neither is told. The
    // all-at-once layer does get a cancel, although list had swallowed the beginning.
    EXPECT_EQ(log, (std::vector<std::string>{"list.cancelled", "all.setCancelled1"}));
    log.clear();
    // A null touch is ignored, and the move after it shows that pan alone still follows the
    // finger.
    d->cancelTouch(nullptr, pan);
    view()->touchMove(2, Point(6, 6));
    EXPECT_EQ(log, (std::vector<std::string>{"pan.moved"}));
}

TEST_F(TouchTest, PriorityChangeWhileRegisteredTakesEffectAtTheNextTouch) {
    TouchLayer* a = add("a", kTouchesOneByOne, 0);
    add("b", kTouchesOneByOne, -5);
    tap();
    EXPECT_EQ(log.front(), "b.began");
    log.clear();
    a->setTouchPriority(-10);
    tap();
    EXPECT_EQ(log.front(), "a.began");
    log.clear();
    // The dispatcher's own setter takes the priority first. With 10 against -5, b is in front
    // again.
    director()->getTouchDispatcher()->setPriority(10, a);
    tap();
    EXPECT_EQ(log.front(), "b.began");
}

TEST_F(TouchTest, RemovalDuringDispatchIsSafeAndImmediate) {
    TouchLayer* first = add("first", kTouchesOneByOne, 0, false);
    TouchLayer* second = add("second", kTouchesOneByOne, 1);
    // The second layer comes later in the same round, so it must not be called even though it was
    // registered when the touch began.
    first->onBegan = [&] { second->removeFromParentAndCleanup(true); };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"first.began"}));
    // A layer removing itself while it is asked.
    log.clear();
    first->onBegan = [&] { first->removeFromParentAndCleanup(true); };
    tap();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(director()->getTouchDispatcher()->targetedOrder().empty());
    // Touches off, or a layer off stage, gets nothing.
    TouchLayer* off = TouchLayer::create(&log, "off", kTouchesOneByOne, 0);
    log.clear();
    tap();
    EXPECT_TRUE(log.empty());
    scene->addChild(off);
    off->setTouchEnabled(false);
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, TouchLocationsFollowTheDesignResolution) {
    director()->setFrameSize(640, 960);
    view()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    Point seen;
    TouchLayer* l = add("l", kTouchesOneByOne, 0);
    (void)l;
    // Stores the location it is given. The pointer has no default, so it has to be set before the
    // first touch arrives.
    struct Grab : public Layer {
        Point* out;
        bool ccTouchBegan(Touch* t, Event*) override {
            *out = t->getLocation();
            return true;
        }
    };
    Grab* g = new Grab();
    g->init();
    g->out = &seen;
    g->setTouchMode(kTouchesOneByOne);
    // Below the 0 of the other layer, so this one is asked first and claims the touch.
    g->setTouchPriority(-1);
    g->setTouchEnabled(true);
    scene->addChild(g);
    // The scene now holds the layer, so the reference from new is given back.
    g->release();
    const int id = 3;
    const float x = 100, y = 60;  // pixels from the top left
    view()->handleTouchesBegin(1, &id, &x, &y);
    // The 640 by 960 frame shows 320 by 480 points, a scale of 2. So x is 100 / 2 = 50, and y is
    // turned to count from the bottom: 480 - 60 / 2 = 450.
    EXPECT_EQ(seen, Point(50, 450));
    // An id already down, and moves of unknown ids, are ignored.
    view()->handleTouchesBegin(1, &id, &x, &y);
    const int unknown = 9;
    view()->handleTouchesMove(1, &unknown, &x, &y);
    EXPECT_EQ(view()->activeTouchCount(), 1u);
}

TEST_F(TouchTest, BackKeyReachesEveryEnabledLayerInRegistrationOrder) {
    TouchLayer* a = add("a", kTouchesOneByOne, 0);
    TouchLayer* b = add("b", kTouchesOneByOne, 0);
    TouchLayer* c = add("c", kTouchesOneByOne, 0);
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    (void)c;
    KeypadDispatcher* keys = director()->getKeypadDispatcher();
    EXPECT_TRUE(keys->dispatchKeypadMSG(KeypadDispatcher::kBack));
    // Unlike touches of equal priority, the back key goes to the earliest registration first, and
    // one layer hearing it does not stop the next. The layer that did not enable the keypad is
    // left out.
    EXPECT_EQ(log, (std::vector<std::string>{"a.back", "b.back"}));
    log.clear();
    b->removeFromParentAndCleanup(true);
    keys->dispatchKeypadMSG(KeypadDispatcher::kBack);
    EXPECT_EQ(log, (std::vector<std::string>{"a.back"}));
    a->setKeypadEnabled(false);
    // The result tells whether a layer took the key: b has left the scene and a has switched the
    // keypad off, so nobody is left.
    EXPECT_FALSE(keys->dispatchKeypadMSG(KeypadDispatcher::kBack));
}
