#pragma once
// Reports a quick straight stroke that began inside the frame: at the lift, the travel along the
// dominant axis must reach the minimum distance (50 points) within the maximum duration (0.5 s of
// the engine clock), and its direction must be one the recogniser accepts (all by default). A
// stroke exactly as wide as it is high has no dominant axis and is no swipe.
#include <cstdint>

#include "gesture/GestureRecognizer.h"

namespace gesture {

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    enum Direction { kRight = 1, kLeft = 2, kUp = 4, kDown = 8, kAll = 15 };

    static SwipeGestureRecognizer* create();

    // A mask of directions.
    void setDirection(int mask) { m_directions = mask; }
    int getDirection() const { return m_directions; }
    void setMinimumDistance(float points) { m_minimumDistance = points; }
    float getMinimumDistance() const { return m_minimumDistance; }
    void setMaximumDuration(float seconds) { m_maximumDuration = seconds; }
    float getMaximumDuration() const { return m_maximumDuration; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    SwipeGestureRecognizer() = default;
    int m_directions = kAll;
    float m_minimumDistance = 50.0f;
    float m_maximumDuration = 0.5f;
    int64_t m_startMicros = 0;
};

}  // namespace gesture
