#pragma once
// Counts taps inside the frame: a touch that lifts within the allowable movement (10 points) of
// where it began. When the required number of taps (1 by default) has been reached, each within the
// maximum interval (0.3 s, scheduler time) of the previous one, a Tap record is handed over and the
// count starts again. A touch that strays or a pause that is too long starts the count again.
#include "gesture/GestureRecognizer.h"

namespace gesture {

class TapGestureRecognizer : public GestureRecognizer {
public:
    static TapGestureRecognizer* create();

    // Values below 1 count as 1.
    void setNumberOfTapsRequired(int taps) { m_tapsRequired = taps < 1 ? 1 : taps; }
    int getNumberOfTapsRequired() const { return m_tapsRequired; }
    void setMaximumTapInterval(float seconds) { m_maximumInterval = seconds; }
    float getMaximumTapInterval() const { return m_maximumInterval; }
    void setAllowableMovement(float points) { m_allowableMovement = points; }
    int getTapCount() const { return m_taps; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void stopGestureRecognition() override;

    void tapIntervalDidEnd(float dt);

protected:
    TapGestureRecognizer() = default;
    int m_tapsRequired = 1;
    int m_taps = 0;
    float m_maximumInterval = 0.3f;
    float m_allowableMovement = 10.0f;
    bool m_strayed = false;
};

}  // namespace gesture
