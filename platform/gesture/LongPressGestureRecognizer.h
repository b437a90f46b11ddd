#pragma once
// Reports a finger that rests inside the frame for the minimum press duration (0.5 s by default,
// scheduler time) without straying more than the allowable movement (10 points) from where it
// began. The timer selector is timerDidEnd; lifting or straying before it fires stops the press.
#include "gesture/GestureRecognizer.h"

namespace gesture {

class LongPressGestureRecognizer : public GestureRecognizer {
public:
    static LongPressGestureRecognizer* create();

    void setMinimumPressDuration(float seconds) { m_minimumPressDuration = seconds; }
    float getMinimumPressDuration() const { return m_minimumPressDuration; }
    void setAllowableMovement(float points) { m_allowableMovement = points; }
    float getAllowableMovement() const { return m_allowableMovement; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void stopGestureRecognition() override;

    void timerDidEnd(float dt);

protected:
    LongPressGestureRecognizer() = default;
    float m_minimumPressDuration = 0.5f;
    float m_allowableMovement = 10.0f;
};

}  // namespace gesture
