#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/base/Set.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

using namespace engine;

namespace {

// A handler that takes a touch over in the middle of the touch: the others hear a cancel and
// nothing more of that touch, even though it does not swallow.
class TakeOver : public Layer {
public:
    bool ccTouchBegan(Touch*, Event*) override { return true; }
    void ccTouchMoved(Touch* t, Event*) override {
        Director::getInstance()->getTouchDispatcher()->cancelTouch(t, this);
    }
    void ccTouchEnded(Touch*, Event*) override { ++ends; }
    int ends = 0;
};

class Listener : public Layer {
public:
    void ccTouchesMoved(Set*, Event*) override { log.push_back("moved"); }
    void ccTouchesEnded(Set*, Event*) override { log.push_back("ended"); }
    void ccTouchesCancelled(Set*, Event*) override { log.push_back("cancelled"); }
    std::vector<std::string> log;
};

class TouchCancelTest : public SceneFixture {};

TEST_F(TouchCancelTest, ACancelledTouchGoesNoFurtherForStandardDelegates) {
    auto* takeOver = new TakeOver();
    takeOver->init();
    auto* listener = new Listener();
    listener->init();
    TouchDispatcher* d = director()->getTouchDispatcher();
    d->addTargetedDelegate(takeOver, -10, false);
    d->addStandardDelegate(listener, 0);
    view()->touchBegin(1, Point(5, 5));
    view()->touchMove(1, Point(9, 5));
    view()->touchMove(1, Point(12, 5));
    view()->touchEnd(1, Point(12, 5));
    EXPECT_EQ(std::vector<std::string>{"cancelled"}, listener->log);
    EXPECT_EQ(1, takeOver->ends);  // the one that took it over keeps it to its end
    d->removeAllDelegates();
    takeOver->release();
    listener->release();
}

}  // namespace
