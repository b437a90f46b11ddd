#pragma once
// A pan recogniser that shows the tap spark for every touch it hears, reports every movement,
// decides once per touch whether the finger moved more than kMoveDist points, and reports the end
// with the whole drag. With the cancels-touches flag set, a real drag is cancelled for the other
// handlers at its end, so that it does not count as a tap below. Records are QZPan.
#include "gesture/PanGestureRecognizer.h"

class QZPanGestureRecognizer : public gesture::PanGestureRecognizer {
public:
    static constexpr float kMoveDist = 20.0f;

    static QZPanGestureRecognizer* create();

    // Targeted at the window layers' priority, not swallowing: the screen hears the touch too.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool hasMoved() const { return m_moved; }

protected:
    QZPanGestureRecognizer() = default;

private:
    void updateMoved(engine::Touch* touch);
    bool m_moved = false;
};
