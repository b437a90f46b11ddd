#pragma once
// Follows one finger from a touch that began inside the frame: every movement is handed over as a
// Pan record. With the cancels-touches flag set, the first movement cancels the touch for the
// other handlers.
#include "gesture/GestureRecognizer.h"

namespace gesture {

class PanGestureRecognizer : public GestureRecognizer {
public:
    static PanGestureRecognizer* create();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    PanGestureRecognizer() = default;
    bool m_propagationStopped = false;
};

}  // namespace gesture
