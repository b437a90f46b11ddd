/*
 * Implements the scene tree: ownership of children, the enter and exit moments, drawing order,
 * transforms, and the link to actions and timers. A parent holds references to its children, while
 * a child keeps only a raw pointer back. The running flag, set by onEnter and cleared by onExit,
 * decides whether a new child enters at once and whether new actions and timers start paused.
 * Handlers may change the tree while it is being walked, so the moments work on retained copies of
 * the child list. Transforms are cached and rebuilt on demand after a setter marks them dirty.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/draw/GLProgram.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/scene/Touch.h"
#include "engine/actions/Action.h"

namespace engine {

namespace {
unsigned int s_globalOrderOfArrival = 1;
}

Node::Node() {
    m_children = new Array();
    Director* director = Director::getInstance();
    m_actionManager = director->getActionManager();
    // Both services are retained because the destructor still needs the scheduler and releases the
    // two of them.
    if (m_actionManager) m_actionManager->retain();
    m_scheduler = director->getScheduler();
    if (m_scheduler) m_scheduler->retain();
}

Node::~Node() {
    // Scheduled selectors and actions hold raw targets: make sure none points here any more.
    if (m_scheduler) m_scheduler->unscheduleAllForTarget(this);
    // Children held by someone else outlive this node, so their raw parent pointers must not be
    // left pointing at it.
    for (Object* o : m_children->objects()) static_cast<Node*>(o)->m_parent = nullptr;
    m_children->release();
    safeRelease(m_userObject);
    safeRelease(m_shaderProgram);
    safeRelease(m_actionManager);
    safeRelease(m_scheduler);
}

RGBAProtocol* Node::getRGBAProtocol() { return dynamic_cast<RGBAProtocol*>(this); }

Node* Node::create() {
    Node* n = new Node();
    if (!n->init()) { delete n; return nullptr; }
    n->autorelease();
    return n;
}

void Node::setZOrder(int z) {
    // Going through the parent marks its list for sorting and gives this node a new arrival
    // number; without a parent the value is just stored for a later addChild.
    if (m_parent) m_parent->reorderChild(this, z);
    else m_zOrder = z;
}

void Node::setPosition(const Point& p) { m_position = p; markTransformDirty(); }
void Node::setScaleX(float s) { m_scaleX = s; markTransformDirty(); }
void Node::setScaleY(float s) { m_scaleY = s; markTransformDirty(); }
void Node::setScale(float s) { m_scaleX = m_scaleY = s; markTransformDirty(); }
void Node::setRotation(float degrees) { m_rotation = degrees; markTransformDirty(); }

void Node::setAnchorPoint(const Point& p) {
    m_anchorPoint = p;
    // The anchor is a fraction of the size and is cached in points: a 100 by 50 node with anchor
    // (0.5, 0.5) gets (50, 25). setContentSize must recompute it for the same reason.
    m_anchorPointInPoints = Point(m_contentSize.width * p.x, m_contentSize.height * p.y);
    markTransformDirty();
}

void Node::setContentSize(const Size& s) {
    m_contentSize = s;
    m_anchorPointInPoints = Point(s.width * m_anchorPoint.x, s.height * m_anchorPoint.y);
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setShaderProgram(GLProgram* program) { assignRetained(m_shaderProgram, program); }

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag); }
// A null child is passed on so that the full overload can log and refuse it.
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        log("Node::addChild: %s child refused", child ? "self as" : "null");
        return;
    }
    if (child->m_parent) {
        log("Node::addChild: child already has a parent");
        return;
    }
    // Adding an ancestor would close a loop, and the recursive walks over the tree would then not
    // end.
    for (Node* p = m_parent; p; p = p->m_parent) {
        if (p == child) {
            log("Node::addChild: an ancestor cannot become a child");
            return;
        }
    }
    m_reorderChildDirty = true;
    m_children->addObject(child);
    ++m_childrenGeneration;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->setParent(this);
    // The arrival number breaks ties between equal z orders, so later children are drawn on top of
    // earlier ones.
    child->m_orderOfArrival = s_globalOrderOfArrival++;
    // A running parent has already sent its own enter moments, so a late child is brought up to
    // date here; otherwise it enters along with the parent.
    if (m_isRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) {
    // Searches direct children only; with duplicate tags the first in the current list order wins,
    // and sorting can change that order.
    for (Object* o : m_children->objects()) {
        Node* n = static_cast<Node*>(o);
        if (n->m_tag == tag) return n;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || !m_children->containsObject(child)) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The list may hold the last reference, so this one keeps the child alive through its exit,
    // its cleanup and the removal.
    child->retain();
    if (m_isRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit moments may already have taken the child out.
    if (child->m_parent == this) child->setParent(nullptr);
    m_children->removeObject(child);
    ++m_childrenGeneration;
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Players clear their children on every change of animation, mostly with none there: no child
    // leaves, so the children's generation stays.
    if (m_children->count() == 0) return;
    // Exit and cleanup handlers can alter the child list, so the loop runs over a retained copy
    // and skips children that have already gone.
    std::vector<Node*> kids = retainedChildren();
    for (Node* child : kids) {
        if (!m_children->containsObject(child)) continue;
        if (m_isRunning) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        if (child->m_parent == this) child->setParent(nullptr);
    }
    m_children->removeAllObjects();
    ++m_childrenGeneration;
    releaseAll(kids);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || !m_children->containsObject(child)) return;
    m_reorderChildDirty = true;
    // Even an unchanged z order moves the child behind its equals in the list, and so on top of
    // them when drawn.
    child->m_orderOfArrival = s_globalOrderOfArrival++;
    child->m_zOrder = zOrder;
}

void Node::sortAllChildren() {
    if (!m_reorderChildDirty) return;
    // Sorts by z order, then by arrival: (z 1, arrival 5), (z 0, arrival 7), (z 1, arrival 3)
    // become arrivals 7, 3, 5.
    m_children->sort([](Object* a, Object* b) {
        Node* x = static_cast<Node*>(a);
        Node* y = static_cast<Node*>(b);
        if (x->m_zOrder != y->m_zOrder) return x->m_zOrder < y->m_zOrder;
        return x->m_orderOfArrival < y->m_orderOfArrival;
    });
    m_reorderChildDirty = false;
}

std::vector<Node*> Node::retainedChildren() const {
    // Each node in the result carries an extra reference, which the caller must give back through
    // releaseAll.
    std::vector<Node*> out;
    out.reserve(m_children->count());
    for (Object* o : m_children->objects()) {
        o->retain();
        out.push_back(static_cast<Node*>(o));
    }
    return out;
}

void Node::releaseAll(std::vector<Node*>& nodes) {
    for (Node* n : nodes) n->release();
    nodes.clear();
}

// --- moments ------------------------------------------------------------------

void Node::onEnter() {
    // A handler may drop the last outside reference to this node, so it holds itself until the
    // end. Children enter first, and those detached by an earlier sibling's handler are skipped.
    // Only then do this node's timers and actions resume and the running flag rise.
    retain();
    std::vector<Node*> kids = retainedChildren();
    for (Node* c : kids) if (c->m_parent == this) c->onEnter();
    releaseAll(kids);
    resumeSchedulerAndActions();
    m_isRunning = true;
    release();
}

void Node::onEnterTransitionDidFinish() {
    retain();
    std::vector<Node*> kids = retainedChildren();
    for (Node* c : kids) if (c->m_parent == this) c->onEnterTransitionDidFinish();
    releaseAll(kids);
    release();
}

void Node::onExitTransitionDidStart() {
    retain();
    std::vector<Node*> kids = retainedChildren();
    for (Node* c : kids) if (c->m_parent == this) c->onExitTransitionDidStart();
    releaseAll(kids);
    release();
}

void Node::onExit() {
    retain();
    // Reverses onEnter: this node pauses and stops counting as running before its children exit,
    // so a child added to it from their handlers is not entered.
    pauseSchedulerAndActions();
    m_isRunning = false;
    std::vector<Node*> kids = retainedChildren();
    for (Node* c : kids) if (c->m_parent == this) c->onExit();
    releaseAll(kids);
    release();
}

void Node::cleanup() {
    retain();
    // Stops actions and timers for good, where onExit merely pauses them, and does so down the
    // whole subtree. The running flag is left alone, so a node on stage needs its exit first.
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> kids = retainedChildren();
    for (Node* c : kids) c->cleanup();
    releaseAll(kids);
    release();
}

void Node::visit() {
    // An invisible node hides its whole subtree, since the children are reached only from here.
    if (!m_visible) return;
    sortAllChildren();
    const std::vector<Object*>& kids = m_children->objects();
    size_t i = 0;
    // Index-based: a draw override may take children out.
    for (; i < kids.size(); ++i) {
        Node* c = static_cast<Node*>(kids[i]);
        // Children with negative z lie behind this node: with z orders -1, 0 and 2, the first is
        // visited, then this node draws, then the other two follow.
        if (c->m_zOrder >= 0) break;
        c->visit();
    }
    draw();
    for (; i < kids.size(); ++i) static_cast<Node*>(kids[i])->visit();
}

// --- geometry -----------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() {
    if (m_transformDirty) {
        float x = m_position.x, y = m_position.y;
        // In this mode the position names the lower-left corner; adding the anchor offset cancels
        // the shift made below when there is no scale or rotation.
        if (m_ignoreAnchorPointForPosition) {
            x += m_anchorPointInPoints.x;
            y += m_anchorPointInPoints.y;
        }
        float c = 1, s = 0;
        if (m_rotation != 0) {
            // The sign is flipped so that positive degrees turn clockwise with y pointing up.
            const float radians = -m_rotation * 3.14159265358979f / 180.0f;
            c = std::cos(radians);
            s = std::sin(radians);
        }
        // Moves the origin so that the anchor lands on the position. With position (200, 100),
        // anchor (50, 25), scale 2 and no rotation, the origin goes to (100, 50), and the anchor
        // maps to 100 + 2 * 50 = 200 and 50 + 2 * 25 = 100.
        if (m_anchorPointInPoints.x != 0 || m_anchorPointInPoints.y != 0) {
            x += c * -m_anchorPointInPoints.x * m_scaleX + -s * -m_anchorPointInPoints.y * m_scaleY;
            y += s * -m_anchorPointInPoints.x * m_scaleX + c * -m_anchorPointInPoints.y * m_scaleY;
        }
        m_transform = AffineTransform(c * m_scaleX, s * m_scaleX, -s * m_scaleY, c * m_scaleY, x, y);
        if (m_useAdditionalTransform) m_transform = affineTransformConcat(m_transform, m_additionalTransform);
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::parentToNodeTransform() {
    // The inverse has its own flag, so it is computed only when somebody asks for it.
    if (m_inverseDirty) {
        m_inverse = affineTransformInvert(nodeToParentTransform());
        m_inverseDirty = false;
    }
    return m_inverse;
}

AffineTransform Node::nodeToWorldTransform() {
    AffineTransform t = nodeToParentTransform();
    // Applies the nearest parent first and the root last. The result is not cached here, because a
    // move of any ancestor changes it.
    for (Node* p = m_parent; p; p = p->m_parent) t = affineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() { return affineTransformInvert(nodeToWorldTransform()); }

void Node::setAdditionalTransform(const AffineTransform& t) {
    m_additionalTransform = t;
    m_useAdditionalTransform = true;
    markTransformDirty();
}

void Node::clearAdditionalTransform() {
    m_useAdditionalTransform = false;
    markTransformDirty();
}

Rect Node::boundingBox() {
    // The box is in the parent's coordinates and aligned to its axes: a 10 by 20 node turned by 90
    // degrees yields one 20 wide and 10 high.
    return rectApplyAffineTransform(Rect(0, 0, m_contentSize.width, m_contentSize.height), nodeToParentTransform());
}

Point Node::convertToNodeSpace(const Point& p) { return pointApplyAffineTransform(p, worldToNodeTransform()); }
Point Node::convertToWorldSpace(const Point& p) { return pointApplyAffineTransform(p, nodeToWorldTransform()); }
// The AR variants measure from the anchor: with an anchor at (50, 25) in points, node space (50,
// 25) becomes (0, 0).
Point Node::convertToNodeSpaceAR(const Point& p) { return convertToNodeSpace(p) - m_anchorPointInPoints; }
Point Node::convertToWorldSpaceAR(const Point& p) { return convertToWorldSpace(p + m_anchorPointInPoints); }
Point Node::convertTouchToNodeSpace(Touch* touch) {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}
Point Node::convertTouchToNodeSpaceAR(Touch* touch) {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

// --- actions ------------------------------------------------------------------

void Node::setActionManager(ActionManager* manager) {
    if (manager == m_actionManager) return;
    // Must run before the swap, since afterwards this node could no longer reach the actions left
    // in the old manager.
    stopAllActions();
    assignRetained(m_actionManager, manager);
}

Action* Node::runAction(Action* action) {
    if (!action || !m_actionManager) return nullptr;
    // An action given to a node off stage is added paused, and onEnter resumes it.
    m_actionManager->addAction(action, this, !m_isRunning);
    return action;
}

void Node::stopAllActions() { if (m_actionManager) m_actionManager->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { if (m_actionManager) m_actionManager->removeAction(action); }
void Node::stopActionByTag(int tag) { if (m_actionManager) m_actionManager->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return m_actionManager ? m_actionManager->getActionByTag(tag, this) : nullptr; }
unsigned int Node::numberOfRunningActions() {
    return m_actionManager ? m_actionManager->numberOfRunningActionsInTarget(this) : 0;
}

// --- scheduler ----------------------------------------------------------------

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == m_scheduler) return;
    // Timers are not carried over; they are dropped from the old scheduler while it is still
    // reachable.
    unscheduleAllSelectors();
    assignRetained(m_scheduler, scheduler);
}

bool Node::isScheduled(SEL_SCHEDULE selector) { return m_scheduler && m_scheduler->isScheduled(selector, this); }

void Node::scheduleUpdateWithPriority(int priority) {
    if (m_scheduler) m_scheduler->scheduleUpdateForTarget(this, priority, !m_isRunning);
}

void Node::unscheduleUpdate() { if (m_scheduler) m_scheduler->unscheduleUpdateForTarget(this); }

void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    if (!selector || interval < 0 || !m_scheduler) return;
    m_scheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_isRunning);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    if (!selector || !m_scheduler) return;
    // Zero interval and zero repeats leave the delay as the only wait before the single call.
    m_scheduler->scheduleSelector(selector, this, 0, 0, delay, !m_isRunning);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    if (selector && m_scheduler) m_scheduler->unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors() { if (m_scheduler) m_scheduler->unscheduleAllForTarget(this); }

void Node::resumeSchedulerAndActions() {
    if (m_scheduler) m_scheduler->resumeTarget(this);
    if (m_actionManager) m_actionManager->resumeTarget(this);
}

void Node::pauseSchedulerAndActions() {
    if (m_scheduler) m_scheduler->pauseTarget(this);
    if (m_actionManager) m_actionManager->pauseTarget(this);
}

}  // namespace engine
