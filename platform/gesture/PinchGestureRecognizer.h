#pragma once
// Follows two fingers that began inside the frame. Each movement once both are down hands over a
// Pinch record with the scale (distance now / distance when the second finger came down) and the
// midpoint; lifting either finger ends the pinch with a last record (ended set). With the
// cancels-touches flag set, the first movement cancels both touches for the other handlers.
#include <vector>

#include "gesture/GestureRecognizer.h"

namespace gesture {

class PinchGestureRecognizer : public GestureRecognizer {
public:
    static PinchGestureRecognizer* create();
    ~PinchGestureRecognizer() override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void stopGestureRecognition() override;

protected:
    PinchGestureRecognizer() = default;
    void fingerUp(engine::Touch* touch);
    void deliver(bool ended);
    std::vector<engine::Touch*> m_fingers;  // retained
    float m_startDistance = 0;
    float m_lastScale = 1.0f;
    bool m_propagationStopped = false;
};

}  // namespace gesture
