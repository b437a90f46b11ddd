/*
 * Replaces the scroll view's one-finger drag and its coasting. ccTouchMoved turns finger movement
 * into a container offset and leaves the last unhindered move in m_scrollDistance.
 * deaccelerateScrolling spends that distance frame by frame, shrinking it, until it is slow or a
 * limit is reached, and then has the container brought back inside. Because the speed lives in
 * that one member, code outside can read it or zero it to stop the coasting.
 */
#include "UI/Parts/QZScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Array.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace N_UI {

namespace {
const float kBandStiffness = 0.2f;   // overshoot per unit of damping
const float kOutsideDamping = 0.4f;  // coasting outside the limits
const float kStopSpeed = 0.5f;
}  // namespace

QZScrollView* QZScrollView::create() {
    auto* v = new QZScrollView();
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

QZScrollView::~QZScrollView() = default;

// A view 200 high with content 120 high gives 80, while content 392 high gives 0. The container
// must be set, as it is read unchecked.
Point QZScrollView::maxContainerOffset() {
    const float h = m_container->getContentSize().height * m_container->getScaleY();
    return Point(0, std::max(0.0f, m_viewSize.height - h));
}

void QZScrollView::setContainer(Node* container) {
    ScrollView::setContainer(container);
    setContentSize(getContentSize());
}

void QZScrollView::ccTouchMoved(Touch* touch, Event* event) {
    if (!isVisible() || !m_touches->containsObject(touch)) return;
    if (m_touches->count() == 1 && m_dragging) {
        const Point p = convertTouchToNodeSpace(static_cast<Touch*>(m_touches->objectAtIndex(0)));
        Point m = p - m_touchPoint;
        float dis;
        if (m_scrollDirection == kScrollViewDirectionVertical) dis = m.y;
        else if (m_scrollDirection == kScrollViewDirectionHorizontal) dis = m.x;
        else dis = m.getLength();
        // m_touchPoint is left alone here, so small moves add up until together they pass the
        // threshold.
        if (!m_touchMoved && std::fabs(convertDistanceFromPointToInch(dis)) < kMoveInch) return;
        // The move that passes the threshold is dropped, so the content starts from rest and does
        // not jump by the distance gathered so far.
        if (!m_touchMoved) m = Point();
        m_touchMoved = true;
        // Updated before the area check, so a finger that returns to the area moves the content by
        // its latest step and not by the whole way travelled outside.
        m_touchPoint = p;
        if (!Rect(0, 0, kTouchAreaWidth, kTouchAreaHeight).containsPoint(convertToWorldSpace(p))) return;
        if (m_scrollDirection == kScrollViewDirectionVertical) m.x = 0;
        else if (m_scrollDirection == kScrollViewDirectionHorizontal) m.y = 0;

        const Point pos = m_container->getPosition();
        const Point minO = minContainerOffset(), maxO = maxContainerOffset();
        // Past a limit the finger pulls against a band that stiffens with the overshoot, and the
        // move is not kept as coasting speed.
        auto band = [](float at, float move, float lo, float hi, float& kept) {
            // With hi = 0, at = 10 and move = 10, the overshoot is 20, the divisor 20 / 0.2 = 100,
            // and the result 10.1. The floor of 1 keeps an overshoot under 0.2 from enlarging the
            // move.
            const float proposed = at + move;
            const float over = proposed > hi ? proposed - hi : (proposed < lo ? lo - proposed : 0.0f);
            if (over > 0) {
                kept = 0;
                return at + move / std::max(1.0f, over / kBandStiffness);
            }
            return proposed;
        };
        // The same component goes in twice: by value as the move and by reference as the speed to
        // keep, so clearing the speed does not alter the move being damped.
        const float x = band(pos.x, m.x, minO.x, maxO.x, m.x);
        const float y = band(pos.y, m.y, minO.y, maxO.y, m.y);
        m_scrollDistance = m;
        setContentOffset(Point(x, y));
    } else {
        // Pinch zoom as the engine's view does it.
        ScrollView::ccTouchMoved(touch, event);
    }
}

void QZScrollView::deaccelerateScrolling(float) {
    // A finger is down again, so the drag takes over and the coasting ends without relocating the
    // container.
    if (m_dragging) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        return;
    }
    const Point minO = minContainerOffset(), maxO = maxContainerOffset();
    Point pos = m_container->getPosition();
    // Comes on top of kDeaccelRate: a speed of 10 outside the limits is cut to 4 before it moves
    // the container.
    if (m_bounceable) {
        if (pos.x > maxO.x || pos.x < minO.x) m_scrollDistance.x *= kOutsideDamping;
        if (pos.y > maxO.y || pos.y < minO.y) m_scrollDistance.y *= kOutsideDamping;
    }
    pos = pos + m_scrollDistance;
    m_container->setPosition(pos);
    // When bouncing is allowed, coasting may run on to the insets; otherwise it ends at the offset
    // limits.
    const Point maxI = m_bounceable ? m_maxInset : maxO;
    const Point minI = m_bounceable ? m_minInset : minO;
    m_scrollDistance = m_scrollDistance * kDeaccelRate;
    setContentOffset(pos);
    const bool slow = std::fabs(m_scrollDistance.x) <= kStopSpeed && std::fabs(m_scrollDistance.y) <= kStopSpeed;
    const bool atLimit = pos.y >= maxI.y || pos.y <= minI.y || pos.x >= maxI.x || pos.x <= minI.x;
    if (slow || atLimit) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        // Coasting can end outside the offset limits, so the container is sent back, animated.
        relocateContainer(true);
    }
}

}  // namespace N_UI
