/*
 * Exercises the scene graph's nodes: child order and refused additions, the moments of entering
 * and leaving the stage, timers and actions across those moments, coordinate conversion, and
 * cascading colour. Probe writes each moment into a log that the fixture owns, then hands on to
 * Node, so the log shows the order in which a tree is walked. Tests that need time start a scene
 * and step it with frames(n), whose default step is 1/60 s by the distances expected here. The
 * geometry and colour tests work on nodes that are in no scene.
 */
#include <cmath>

#include "SceneFixture.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Touch.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

using namespace engine;

namespace {

// Records its moments into a shared log.
class Probe : public Node {
public:
    // The log has to be set before the node meets a stage or a clean-up, since the overrides write
    // through the pointer without testing it.
    static Probe* create(std::vector<std::string>* log, const std::string& name) {
        Probe* p = new Probe();
        p->m_log = log;
        p->m_name = name;
        p->autorelease();
        return p;
    }
    // Logged before the base call, which passes the moment on to the children. The other way
    // round, a child's entry would come ahead of its parent's.
    void onEnter() override { m_log->push_back(m_name + ".enter"); Node::onEnter(); }
    void onEnterTransitionDidFinish() override { m_log->push_back(m_name + ".finish"); Node::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { m_log->push_back(m_name + ".exitStart"); Node::onExitTransitionDidStart(); }
    void onExit() override { m_log->push_back(m_name + ".exit"); Node::onExit(); }
    void cleanup() override { m_log->push_back(m_name + ".cleanup"); Node::cleanup(); }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    // Borrowed from the test. Leaving the stage during teardown still writes here, so the log has
    // to live longer than the node.
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};

// The tolerance takes up the rounding of float transforms and rotations.
void expectNear(const Point& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

}  // namespace

class NodeTest : public SceneFixture {
protected:
    std::vector<std::string> log;  // outlives the scenes torn down after each test
};

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReorderMovesToEndOfEqualZ) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, 10);
    parent->addChild(b, -1, 11);
    parent->addChild(c, 1, 12);
    parent->sortAllChildren();
    // The table's live list, not a copy: the second sort below shows through the same pointer.
    Array* kids = parent->getChildren();
    EXPECT_EQ(kids->objectAtIndex(0), b);
    EXPECT_EQ(kids->objectAtIndex(1), a);
    EXPECT_EQ(kids->objectAtIndex(2), c);
    // Now a and c both have z 1, but a counts as the later arrival, so the order goes from b, a, c
    // to b, c, a.
    a->setZOrder(1);  // re-ordering at the same z puts it after its equals
    parent->sortAllChildren();
    EXPECT_EQ(kids->objectAtIndex(2), a);
    EXPECT_EQ(parent->getChildByTag(12), c);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
}

// A refused addition is a quiet no-op that leaves both trees as they were.
TEST_F(NodeTest, BadAdditionsAreRefused) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* other = Node::create();
    parent->addChild(nullptr);
    parent->addChild(parent);
    parent->addChild(child);
    other->addChild(child);  // already has a parent
    child->addChild(parent); // an ancestor
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    // The refused call on other must not have changed the parent link either.
    EXPECT_EQ(child->getParent(), parent);
    parent->removeChild(other, true);  // not a child: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, MomentsOnAddAndRemove) {
    Scene* scene = runScene();
    Probe* p = Probe::create(&log, "p");
    Probe* q = Probe::create(&log, "q");
    // p is off stage, so this logs nothing. Both nodes enter together when p joins the running
    // scene.
    p->addChild(q);
    scene->addChild(p);
    // One moment passes through the whole tree before the next begins: q has entered before p is
    // told that the transition has finished.
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "q.enter", "p.finish", "q.finish"}));
    EXPECT_TRUE(p->isRunning());
    EXPECT_TRUE(q->isRunning());
    log.clear();
    // Leaving goes through three passes, parent first in each, with the clean-up after both nodes
    // have left the stage.
    p->removeFromParentAndCleanup(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.exitStart", "q.exitStart", "p.exit", "q.exit", "p.cleanup", "q.cleanup"}));
    EXPECT_FALSE(q->isRunning());
}

// A list drawn from a node's children holds while the generation stays: it changes with every child
// that joins or leaves, and with nothing else.
TEST_F(NodeTest, ChildrenGenerationCountsComingsAndGoings) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    // Only compared for equal or different. How far a change moves the number is left open.
    unsigned int g = parent->getChildrenGeneration();
    parent->addChild(a);
    EXPECT_NE(g, parent->getChildrenGeneration());
    g = parent->getChildrenGeneration();
    parent->addChild(a);  // refused: it has a parent
    // Order, z and position are no comings or goings, so none of these calls may disturb a list
    // drawn earlier.
    parent->reorderChild(a, 5);
    parent->sortAllChildren();
    a->setPosition(Point(3, 4));
    EXPECT_EQ(g, parent->getChildrenGeneration());
    parent->addChild(b);
    a->removeFromParentAndCleanup(true);
    // One child came and one left, so the count is 1 as before. A list checked against the count
    // alone would still hold the wrong node; the generation tells them apart.
    EXPECT_NE(g, parent->getChildrenGeneration());
    g = parent->getChildrenGeneration();
    parent->removeChild(a, true);  // not a child any more
    EXPECT_EQ(g, parent->getChildrenGeneration());
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_NE(g, parent->getChildrenGeneration());
}

TEST_F(NodeTest, OffStageSelectorsWaitAndRemovalCancelsThem) {
    Scene* scene = runScene();
    Probe* p = Probe::create(&log, "p");
    // p has no parent during some of the frames below, so the test holds a reference of its own
    // until the end.
    p->retain();
    // Accepted off stage, but the timer waits until the node enters.
    p->schedule(schedule_selector(Probe::tick));
    frames(3);
    EXPECT_EQ(p->ticks, 0);  // not on stage yet
    scene->addChild(p);
    frames(3);
    const int onStage = p->ticks;
    // Any two of the three frames will do; the exact number of calls isn't what is tested.
    EXPECT_GE(onStage, 2);
    p->removeFromParentAndCleanup(true);
    frames(3);
    EXPECT_EQ(p->ticks, onStage);
    // The clean-up has removed the timer rather than paused it, so adding p again would not bring
    // it back.
    EXPECT_FALSE(p->isScheduled(schedule_selector(Probe::tick)));
    p->release();
}

TEST_F(NodeTest, PauseAndResumeSchedulerAndActions) {
    Scene* scene = runScene();
    Probe* p = Probe::create(&log, "p");
    scene->addChild(p);
    p->schedule(schedule_selector(Probe::tick));
    // 60 points in one second is 1 point a frame at 1/60 s, so positions below can be read as
    // frames run.
    p->runAction(MoveBy::create(1, Point(60, 0)));
    frames(6);
    p->pauseSchedulerAndActions();
    const int ticks = p->ticks;
    frames(6);
    EXPECT_EQ(p->ticks, ticks);
    EXPECT_NEAR(p->getPositionX(), 6, 1e-3);
    p->resumeSchedulerAndActions();
    frames(6);
    EXPECT_EQ(p->ticks, ticks + 6);
    // Six frames before the pause and six after it make 12. Had the paused frames counted, it
    // would be 18.
    EXPECT_NEAR(p->getPositionX(), 12, 1e-3);
}

TEST_F(NodeTest, TransformsAndConversions) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);
    // The child's centre sits at (10, 10) in the parent, (120, 70) in the world.
    expectNear(child->convertToWorldSpace(Point(10, 5)), 120, 70);
    // Back through the parent: ((120 - 100) / 2, (70 - 50) / 2) is (10, 10), and the child's
    // corner there is (0, 5), which leaves (10, 5).
    expectNear(child->convertToNodeSpace(Point(120, 70)), 10, 5);
    // The AR variants measure from the anchor point, here (10, 5) inside the child, so its centre
    // is their origin.
    expectNear(child->convertToNodeSpaceAR(Point(120, 70)), 0, 0);
    expectNear(child->convertToWorldSpaceAR(Point(0, 0)), 120, 70);
    // The box is in the parent's coordinates: the parent's scale of 2 is not in it, and the width
    // stays 20.
    Rect box = child->boundingBox();
    EXPECT_NEAR(box.origin.x, 0, 1e-4);
    EXPECT_NEAR(box.origin.y, 5, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    // A clockwise quarter turn maps the node's +x axis onto the parent's -y axis.
    child->setRotation(90);
    // The quarter turn swaps the sides, 20 by 10 becoming 10 by 20.
    box = child->boundingBox();
    EXPECT_NEAR(box.size.width, 10, 1e-3);
    EXPECT_NEAR(box.size.height, 20, 1e-3);
    // (1, 0) turns into (0, -1), the parent doubles it, and 70 - 2 gives 68.
    expectNear(child->convertToWorldSpaceAR(Point(1, 0)), 120, 68);
    // Negative x scale mirrors.
    child->setRotation(0);
    child->setScaleX(-1);
    // (5, 0) is mirrored to (-5, 0) and doubled to -10, so x is 120 - 10.
    expectNear(child->convertToWorldSpaceAR(Point(5, 0)), 110, 70);
}

TEST_F(NodeTest, IgnoreAnchorPointForPositionPlacesTheCorner) {
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(100, 100);
    // Half the width lies left of the position: 100 - 0.5 * 40 = 80.
    EXPECT_NEAR(n->boundingBox().origin.x, 80, 1e-4);
    n->ignoreAnchorPointForPosition(true);
    // The anchor is still (0.5, 0.5), but it no longer shifts the node, so the corner lands on the
    // position.
    EXPECT_NEAR(n->boundingBox().origin.x, 100, 1e-4);
    EXPECT_NEAR(n->boundingBox().origin.y, 100, 1e-4);
    // Layers and scenes are placed by their corner.
    Layer* l = Layer::create();
    EXPECT_TRUE(l->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(l->getContentSize(), director()->getWinSize());
}

TEST_F(NodeTest, AdditionalTransformAppliesAfterTheNodesOwn) {
    Node* n = Node::create();
    n->setPosition(10, 0);
    // The matrix is the identity with an offset of (0, 5), which is added to the node's (10, 0).
    n->setAdditionalTransform(AffineTransform(1, 0, 0, 1, 0, 5));
    expectNear(n->convertToWorldSpace(Point()), 10, 5);
    n->clearAdditionalTransform();
    expectNear(n->convertToWorldSpace(Point()), 10, 0);
}

TEST_F(NodeTest, TouchToNodeSpace) {
    Node* n = Node::create();
    n->setPosition(50, 60);
    Touch* t = Touch::create(1);
    t->setTouchInfo(1, Point(55, 400), Point(55, 80));
    // The second point given to the touch is the one used: (55 - 50, 80 - 60). The first would
    // have given a y of 340.
    expectNear(n->convertTouchToNodeSpace(t), 5, 20);
    expectNear(n->convertTouchToNodeSpace(nullptr), 0, 0);
}

TEST_F(NodeTest, CascadingOpacityAndColour) {
    NodeRGBA* parent = NodeRGBA::create();
    NodeRGBA* child = NodeRGBA::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);  // no cascade by default
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Set again now that the cascade is on, so that the value is passed down to the child.
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // The cascade changes what is displayed, never the child's own value.
    EXPECT_EQ(child->getOpacity(), 255);
    parent->setColor(Color3B(255, 0, 0));
    child->setColor(Color3B(100, 100, 100));
    // Channels multiply as fractions of 255: 100 * 255 / 255 stays 100, and 100 * 0 / 255 is 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 0, 0));
}

TEST_F(NodeTest, NodeRemovingItselfInsideItsOwnCallbackIsSafe) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int after = 0;
    // The removal cancels n's actions from inside one of them, while the sequence that holds the
    // callback is still being stepped.
    n->runAction(Sequence::create(CallFunc::create([n]() { n->removeFromParentAndCleanup(true); }),
                                  CallFunc::create([&after]() { ++after; }), nullptr));
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);  // the clean-up stopped the rest of the sequence
    EXPECT_EQ(director()->getActionManager()->numberOfRunningActions(), 0u);
}

TEST_F(NodeTest, RemoveSelfAndActionsOnANodeRemovedWithoutCleanup) {
    Scene* scene = runScene();
    Node* gone = Node::create();
    scene->addChild(gone);
    // 0.05 s is three frames, so gone removes itself during the frames below without help from the
    // test.
    gone->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(), nullptr));
    Node* kept = Node::create();
    scene->addChild(kept);
    kept->runAction(MoveBy::create(0.1f, Point(10, 0)));
    frames(3);
    kept->removeFromParentAndCleanup(false);  // its action survives, paused off stage
    frames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Three of the six frames that 0.1 s takes had run, so kept stopped half way, and the ten
    // frames off stage added nothing.
    EXPECT_NEAR(kept->getPositionX(), 5, 1e-3);
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);
    scene->addChild(kept);
    frames(10);
    // The paused action went on from 5 to its end, where it neither started over nor overshot.
    EXPECT_NEAR(kept->getPositionX(), 10, 1e-3);
}
