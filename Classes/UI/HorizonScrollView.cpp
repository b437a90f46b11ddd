/*
 * Adds a small overshoot to the end of a drag. ccTouchBegan notes the container's x, ccTouchEnded
 * compares it with the final x and schedules nudge, and nudge moves the container a little each
 * frame until it unschedules itself.
 */
#include "UI/HorizonScrollView.h"

#include "UI/Pointer.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace N_UI {

namespace {
const int kOutFrames = 5;  // frames 0 to 5 run on, 6 and 7 come back
const int kLastFrame = 7;
}  // namespace

HorizonScrollView* HorizonScrollView::create() {
    auto* v = new HorizonScrollView();
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool HorizonScrollView::ccTouchBegan(Touch* touch, Event* event) {
    if (touch) Pointer::showTapPoint(touch->getLocation());
    const bool taken = ScrollView::ccTouchBegan(touch, event);
    if (taken) m_startX = m_container->getPositionX();
    return taken;
}

void HorizonScrollView::ccTouchEnded(Touch* touch, Event* event) {
    ScrollView::ccTouchEnded(touch, event);
    m_endX = m_container->getPositionX();
    m_stepOut = 0.5f;
    m_stepBack = -1.25f;
    if (m_endX == m_startX) return;
    // 1 means the container moved left, so the nudge first runs on to the left.
    m_direction = m_startX > m_endX ? 1 : 0;
    if (!getViewRect().containsPoint(convertToWorldSpace(m_touchPoint))) return;
    if (isScheduled(schedule_selector(HorizonScrollView::nudge))) unschedule(schedule_selector(HorizonScrollView::nudge));
    // A nudge still under way was unscheduled above, so the new one starts from its first frame.
    m_frame = 0;
    schedule(schedule_selector(HorizonScrollView::nudge));
}

void HorizonScrollView::nudge(float) {
    const float step = m_frame <= kOutFrames ? m_stepOut : m_stepBack;
    float x = m_container->getPositionX() + (m_direction == 1 ? -step : step);
    // Six steps of 0.5 go out 3 and two of 1.25 come back 2.5, so the ninth call sets the exact
    // end position to remove the last 0.5.
    if (m_frame > kLastFrame) {
        x = m_endX;
        unschedule(schedule_selector(HorizonScrollView::nudge));
    }
    setContentOffset(Point(x, m_container->getPositionY()), false);
    ++m_frame;
}

}  // namespace N_UI
