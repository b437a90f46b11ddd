/*
 * Scrolls and zooms a container by moving and scaling that one node; the scroll offset is simply
 * its position. Touch handlers keep the tracked fingers in a shared array and switch between drag
 * and pinch by its count. A drag feeds setContentOffset and records its last step, which
 * deaccelerateScrolling then plays out frame by frame after the lift before relocateContainer
 * brings the content back. Animated changes run as tagged actions on the container, while
 * scheduled callbacks on the view report progress to the delegate. A container must be set by an
 * init method before offsets or zoom are used.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/widgets/ScrollViewDelegate.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace engine {

namespace {
// Separate tags let a new scroll or zoom replace a running one of its own kind without stopping
// the other.
const int kAnimatedScrollTag = 0x5C01;
const int kAnimatedZoomTag = 0x5C02;
}  // namespace

// Created here rather than in init, so the touch array exists for the object's whole life.
ScrollView::ScrollView() { m_touches = new Array(); }

ScrollView::~ScrollView() {
    m_touches->release();
    // The view holds its own reference to the container besides the one in the child list.
    safeRelease(m_container);
}

ScrollView* ScrollView::create() {
    ScrollView* s = new ScrollView();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

ScrollView* ScrollView::create(const Size& size, Node* container) {
    ScrollView* s = new ScrollView();
    if (!s->initWithViewSize(size, container)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& size, Node* container) {
    if (!Layer::init()) return false;
    Node* c = container ? container : Layer::create();
    assignRetained(m_container, c);
    // Ignoring the anchor and zeroing it makes the container's position the place of its lower
    // left corner, which the offset limits assume.
    m_container->ignoreAnchorPointForPosition(true);
    m_container->setAnchorPoint(Point());
    m_container->setPosition(Point());
    setViewSize(size);
    setTouchEnabled(true);
    m_touchMode = kTouchesOneByOne;
    m_scrollViewDelegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_scrollDirection = kScrollViewDirectionBoth;
    m_touchLength = 0;
    addChild(m_container);
    // Equal limits hold the zoom at 1, so pinching has no effect until the minimum or maximum
    // scale is changed.
    m_minScale = m_maxScale = 1.0f;
    return true;
}

void ScrollView::registerWithTouchDispatcher() {
    // The last argument leaves touches unswallowed, so other delegates can also receive them.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

// Maps the view into the container's space and tests it against the node's box, so the node should
// be a direct child of the container. With offset -100, scale 2 and a view 200 wide, the visible
// span is x = 50 to 150.
bool ScrollView::isNodeVisible(Node* node) {
    if (!node) return false;
    const Point offset = getContentOffset();
    const Size size = getViewSize();
    const float scale = getZoomScale();
    const Rect viewRect(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewRect.intersectsRect(node->boundingBox());
}

// Reaches the container and its direct children, not deeper descendants.
void ScrollView::pause(Object*) {
    m_container->pauseSchedulerAndActions();
    for (Object* o : m_container->getChildren()->objects()) static_cast<Node*>(o)->pauseSchedulerAndActions();
}

void ScrollView::resume(Object*) {
    for (Object* o : m_container->getChildren()->objects()) static_cast<Node*>(o)->resumeSchedulerAndActions();
    m_container->resumeSchedulerAndActions();
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    Point o = offset;
    // Limits apply here only without bouncing; otherwise the caller may place the content beyond
    // them.
    if (!m_bounceable) {
        const Point minO = minContainerOffset(), maxO = maxContainerOffset();
        o.x = std::max(minO.x, std::min(maxO.x, o.x));
        o.y = std::max(minO.y, std::min(maxO.y, o.y));
    }
    m_container->setPosition(o);
    if (m_scrollViewDelegate) m_scrollViewDelegate->scrollViewDidScroll(this);
}

Point ScrollView::getContentOffset() const { return m_container->getPosition(); }

// The target offset is not clamped, even without bouncing. Stopping the earlier move first keeps
// two moves from pulling the container at once.
void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    m_container->stopActionByTag(kAnimatedScrollTag);
    Action* a = m_container->runAction(Sequence::create(
        MoveTo::create(duration, offset), CallFuncN::create(this, callfuncN_selector(ScrollView::stoppedAnimatedScroll)), nullptr));
    if (a) a->setTag(kAnimatedScrollTag);
    // The action moves the container without telling the delegate, so this per-frame callback
    // reports the steps until the closing callback unschedules it.
    schedule(schedule_selector(ScrollView::performedAnimatedScroll));
}

void ScrollView::performedAnimatedScroll(float) {
    // A finger that starts dragging ends the progress reports; the drag reports its own moves.
    if (m_dragging) {
        unschedule(schedule_selector(ScrollView::performedAnimatedScroll));
        return;
    }
    if (m_scrollViewDelegate) m_scrollViewDelegate->scrollViewDidScroll(this);
}

void ScrollView::stoppedAnimatedScroll(Node*) {
    unschedule(schedule_selector(ScrollView::performedAnimatedScroll));
    if (m_scrollViewDelegate) m_scrollViewDelegate->scrollViewDidScroll(this);
}

// Keeps one point still on screen while scaling: the pinch midpoint, or the view's centre when no
// pinch length is set. An unchanged scale returns early, with no delegate call.
void ScrollView::setZoomScale(float s) {
    if (m_container->getScale() == s) return;
    Point center;
    if (m_touchLength == 0.0f) center = Point(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f);
    else center = m_touchPoint;
    center = convertToWorldSpace(center);
    // The focus is remembered in container space before scaling; how far it has moved afterwards
    // is the shift that puts it back.
    const Point oldCenter = m_container->convertToNodeSpace(center);
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, s)));
    const Point newCenter = m_container->convertToWorldSpace(oldCenter);
    const Point offset = center - newCenter;
    if (m_scrollViewDelegate) m_scrollViewDelegate->scrollViewDidZoom(this);
    // Going through setContentOffset applies the limits when bouncing is off and also reports a
    // scroll.
    setContentOffset(m_container->getPosition() + offset);
}

void ScrollView::setZoomScale(float s, bool animated) {
    if (animated) setZoomScaleInDuration(s, kBounceDuration);
    else setZoomScale(s);
}

float ScrollView::getZoomScale() const { return m_container->getScale(); }

void ScrollView::setZoomScaleInDuration(float s, float duration) {
    // No time to animate means an immediate change, which also keeps the focus point in place.
    if (duration <= 0) {
        setZoomScale(s);
        return;
    }
    m_container->stopActionByTag(kAnimatedZoomTag);
    Action* a = m_container->runAction(Sequence::create(
        ScaleTo::create(duration, std::max(m_minScale, std::min(m_maxScale, s))),
        CallFuncN::create(this, callfuncN_selector(ScrollView::stoppedAnimatedZoom)), nullptr));
    if (a) a->setTag(kAnimatedZoomTag);
    schedule(schedule_selector(ScrollView::performedAnimatedZoom));
}

void ScrollView::performedAnimatedZoom(float) {
    if (m_scrollViewDelegate) m_scrollViewDelegate->scrollViewDidZoom(this);
}

void ScrollView::stoppedAnimatedZoom(Node*) {
    unschedule(schedule_selector(ScrollView::performedAnimatedZoom));
    if (m_scrollViewDelegate) m_scrollViewDelegate->scrollViewDidZoom(this);
}

// The offset at which the content's far edge meets the view's: a 500-wide container at scale 1 in
// a 200-wide view gives -300. Content smaller than the view gives a positive value.
Point ScrollView::minContainerOffset() {
    return Point(m_viewSize.width - m_container->getContentSize().width * m_container->getScaleX(),
                 m_viewSize.height - m_container->getContentSize().height * m_container->getScaleY());
}

Point ScrollView::maxContainerOffset() { return Point(); }

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = Size(std::max(0.0f, size.width), std::max(0.0f, size.height));
    // Calls the base version on purpose, because this class's setContentSize resizes the container
    // instead.
    Node::setContentSize(m_viewSize);
}

// Removes every child of the view, not just the old container.
void ScrollView::setContainer(Node* container) {
    if (!container) return;
    // Retained before the removal, so passing the current container again cannot free it midway.
    // This reference becomes the view's own.
    container->retain();
    removeAllChildrenWithCleanup(true);
    safeRelease(m_container);
    m_container = container;
    m_container->ignoreAnchorPointForPosition(true);
    m_container->setAnchorPoint(Point());
    addChild(m_container);
    setViewSize(m_viewSize);
}

// Multiplies the scales up the parent chain to get the size in world units, for testing touch
// locations.
Rect ScrollView::getViewRect() {
    const Point screen = convertToWorldSpace(Point());
    float sx = getScaleX(), sy = getScaleY();
    for (Node* p = m_parent; p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    Rect r(screen.x, screen.y, m_viewSize.width * sx, m_viewSize.height * sy);
    // Mirrored parents flip the rectangle; keep it positive.
    if (r.size.width < 0) {
        // A width of -200 at x = 300 becomes x = 100 with width 200.
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    return r;
}

void ScrollView::setContentSize(const Size& size) {
    // Ignored while there is no container to resize.
    if (!m_container) return;
    m_container->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const { return m_container ? m_container->getContentSize() : m_contentSize; }

// Stores the limits widened by a fifth of the view: with a view of 200 and content of 500, x may
// run from -340 to 40 instead of -300 to 0. The values reflect the sizes and scale at the time of
// the call.
void ScrollView::updateInset() {
    if (!m_container) return;
    m_maxInset = maxContainerOffset();
    m_maxInset = Point(m_maxInset.x + m_viewSize.width * kInsetRatio, m_maxInset.y + m_viewSize.height * kInsetRatio);
    m_minInset = minContainerOffset();
    m_minInset = Point(m_minInset.x - m_viewSize.width * kInsetRatio, m_minInset.y - m_viewSize.height * kInsetRatio);
}

// Clamps only the axes the direction allows. The minimum is applied last, so it wins when content
// is smaller than the view: 100 in a view of 200 settles at 100.
void ScrollView::relocateContainer(bool animated) {
    const Point old = m_container->getPosition();
    const Point minO = minContainerOffset(), maxO = maxContainerOffset();
    Point p = old;
    if (m_scrollDirection == kScrollViewDirectionBoth || m_scrollDirection == kScrollViewDirectionHorizontal)
        p.x = std::max(minO.x, std::min(maxO.x, p.x));
    if (m_scrollDirection == kScrollViewDirectionBoth || m_scrollDirection == kScrollViewDirectionVertical)
        p.y = std::max(minO.y, std::min(maxO.y, p.y));
    // No move and no delegate call when the container is already within its limits.
    if (p.y != old.y || p.x != old.x) setContentOffset(p, animated);
}

void ScrollView::deaccelerateScrolling(float) {
    // A new drag takes over the container, so coasting stops at once.
    if (m_dragging) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    // With bouncing on, coasting may run into the inset zone before it is stopped.
    const Point maxI = m_bounceable ? m_maxInset : maxContainerOffset();
    const Point minI = m_bounceable ? m_minInset : minContainerOffset();
    const Point pos = m_container->getPosition();
    const float newX = std::max(minI.x, std::min(maxI.x, pos.x));
    const float newY = std::max(minI.y, std::min(maxI.y, pos.y));
    m_scrollDistance = m_scrollDistance - Point(newX - pos.x, newY - pos.y);
    // Away from the limits, a speed of 20 points a frame drops to 19, then 18.05, and falls to the
    // stopping speed of 1 after 59 steps.
    m_scrollDistance = m_scrollDistance * kDeaccelRate;
    setContentOffset(Point(newX, newY));
    const bool slow = std::fabs(m_scrollDistance.x) <= kDeaccelDistance && std::fabs(m_scrollDistance.y) <= kDeaccelDistance;
    const bool atLimit = newY >= maxI.y || newY <= minI.y || newX >= maxI.x || newX <= minI.x;
    // Both axes must be slow, but reaching a limit on either one is enough to end the coasting.
    if (slow || atLimit) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

float ScrollView::convertDistanceFromPointToInch(float points) const {
    GLView* v = Director::getInstance()->getOpenGLView();
    const float factor = (v->getScaleX() + v->getScaleY()) / 2;
    return points * factor / static_cast<float>(v->getDPI());
}

// --- touches -------------------------------------------------------------------------

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !touch) return false;
    const Rect frame = getViewRect();
    // Once a drag has really moved, further fingers are refused, so it cannot turn into a pinch.
    if (m_touches->count() > 2 || m_touchMoved || !frame.containsPoint(touch->getLocation())) return false;
    if (!m_touches->containsObject(touch)) m_touches->addObject(touch);
    if (m_touches->count() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMoved = false;
        m_dragging = true;
        // Clears the speed left from an earlier drag, so a plain tap does not pass it on.
        m_scrollDistance = Point();
        m_touchLength = 0;
    } else if (m_touches->count() == 2) {
        Touch* a = static_cast<Touch*>(m_touches->objectAtIndex(0));
        Touch* b = static_cast<Touch*>(m_touches->objectAtIndex(1));
        const Point pa = convertTouchToNodeSpace(a), pb = convertTouchToNodeSpace(b);
        m_touchPoint = Point((pa.x + pb.x) / 2, (pa.y + pb.y) / 2);
        // Measured in container space, as the later pinch lengths are. Clearing the drag flag also
        // means that a finger left over from a pinch does not start dragging.
        m_touchLength = m_container->convertTouchToNodeSpace(a).getDistance(m_container->convertTouchToNodeSpace(b));
        m_dragging = false;
    }
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !m_touches->containsObject(touch)) return;
    if (m_touches->count() == 1 && m_dragging) {
        const Rect frame = getViewRect();
        const Point newPoint = convertTouchToNodeSpace(static_cast<Touch*>(m_touches->objectAtIndex(0)));
        // The movement is measured from the last accepted point, so slow travel adds up until it
        // passes the threshold.
        Point move = newPoint - m_touchPoint;
        float dis;
        if (m_scrollDirection == kScrollViewDirectionVertical) dis = move.y;
        else if (m_scrollDirection == kScrollViewDirectionHorizontal) dis = move.x;
        else dis = move.getLength();
        if (!m_touchMoved && std::fabs(convertDistanceFromPointToInch(dis)) < kMoveInch) return;
        // Dropping the distance spent reaching the threshold keeps the content from jumping when
        // the drag starts.
        if (!m_touchMoved) move = Point();
        m_touchPoint = newPoint;
        m_touchMoved = true;
        // Outside the view the finger is still followed but the content stays, so coming back in
        // causes no jump.
        if (frame.containsPoint(convertToWorldSpace(newPoint))) {
            if (m_scrollDirection == kScrollViewDirectionVertical) move.x = 0;
            else if (m_scrollDirection == kScrollViewDirectionHorizontal) move.y = 0;
            m_scrollDistance = move;
            setContentOffset(m_container->getPosition() + move);
        }
    } else if (m_touches->count() == 2 && !m_dragging && m_touchLength > 0) {
        Touch* a = static_cast<Touch*>(m_touches->objectAtIndex(0));
        Touch* b = static_cast<Touch*>(m_touches->objectAtIndex(1));
        const float len = m_container->convertTouchToNodeSpace(a).getDistance(m_container->convertTouchToNodeSpace(b));
        // Container-space lengths shrink as the scale grows, so the ratio corrects itself: fingers
        // spreading from 100 to 150 at scale 1 give 1.5, and at 1.5 the same spread measures 100
        // again and leaves the scale alone, if the limits allow it.
        setZoomScale(getZoomScale() * len / m_touchLength);
    }
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) {
    if (!isVisible() || !m_touches->containsObject(touch)) return;
    // Tested before the touch is removed, while the count still includes the lifting finger. The
    // drag flag is cleared below, so the coasting step does not cancel itself.
    if (m_touches->count() == 1 && m_touchMoved) schedule(schedule_selector(ScrollView::deaccelerateScrolling));
    m_touches->removeObject(touch);
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

// Drops the finger like a lift does, but starts no coasting.
void ScrollView::ccTouchCancelled(Touch* touch, Event*) {
    if (!isVisible()) return;
    m_touches->removeObject(touch);
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

}  // namespace engine
