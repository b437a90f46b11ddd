#pragma once
// A layer that turns the touches it gets (standard, all at once) into taps, double taps, long taps
// and swipes. It follows one finger: the first touch of the set that began while no finger was
// followed; other fingers are ignored. Points are in the layer's own space; times are milliseconds
// of the engine clock.
//
// At the lift, with held = now - start, dx = start.x - end.x, dy = start.y - end.y, exactly one of:
//   1. |dx| > |dy|, |dx| as a percentage of the window width above the swipe threshold, held below
//      the swipe time: swipe 0 (finger went right) or 1 (left), distance |dx|, speed |dx| / held;
//   2. |dy| > |dx|, likewise of the height: swipe 3 (up) or 2 (down);
//   3. held at least the long-tap time: long tap at the end point;
//   4. held at most the tap time: one more tap; the first restarts the start time and schedules a
//      check after the double-tap time, which reports a tap (one tap, the finger never moved) or a
//      double tap (two taps) at the end point and starts the count again.
// Then the touch-end callback. A cancelled touch only reaches the touch-end callback.
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Set;
class Touch;
}  // namespace engine

namespace gesture {

class GestureLayer : public engine::Layer {
public:
    enum SwipeDirection { kSwipeRight = 0, kSwipeLeft = 1, kSwipeDown = 2, kSwipeUp = 3 };

    static GestureLayer* create();
    ~GestureLayer() override;
    bool init() override;

    // Per cent of the window size.
    void setSwipeThreshold(float percent) { m_swipeThreshold = percent; }
    float getSwipeThreshold() const { return m_swipeThreshold; }
    // Milliseconds.
    void setSwipeTime(int ms) { m_swipeTime = ms; }
    int getSwipeTime() const { return m_swipeTime; }
    void setTapTime(int ms) { m_tapTime = ms; }
    int getTapTime() const { return m_tapTime; }
    void setLongTapTime(int ms) { m_longTapTime = ms; }
    int getLongTapTime() const { return m_longTapTime; }
    void setDoubleTapTime(int ms) { m_doubleTapTime = ms; }
    int getDoubleTapTime() const { return m_doubleTapTime; }

    // The set forms: subclasses that override them call these.
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;
    void onExit() override;

    // The callbacks; they do nothing here.
    virtual void onTouchBegan(const engine::Point&) {}
    virtual void onTouchMoved(const engine::Point&) {}
    virtual void onTouchEnded(const engine::Point&) {}
    virtual void onTap(const engine::Point&) {}
    virtual void onDoubleTap(const engine::Point&) {}
    virtual void onLongTap(const engine::Point&) {}
    virtual void onSwipe(int direction, float distance, float speed) {
        (void)direction, (void)distance, (void)speed;
    }

    void tapCheck(float dt);

    bool isMoved() const { return m_moved; }
    int64_t getStartTime() const { return m_startTime; }
    const engine::Point& getStartPoint() const { return m_startPoint; }
    const engine::Point& getEndPoint() const { return m_endPoint; }

protected:
    GestureLayer() = default;
    // The followed finger in the set, or null.
    engine::Touch* followedIn(engine::Set* touches) const;
    void classify();
    void forget();

    float m_swipeThreshold = 4.0f;
    int m_swipeTime = 500;
    int m_tapTime = 250;
    int m_longTapTime = 2000;
    int m_doubleTapTime = 250;

    engine::Touch* m_touch = nullptr;  // retained while followed
    bool m_moved = false;
    int64_t m_startTime = 0;
    engine::Point m_startPoint;
    engine::Point m_endPoint;
    int m_tapCount = 0;
};

}  // namespace gesture
