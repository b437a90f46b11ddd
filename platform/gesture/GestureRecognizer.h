#pragma once
// Base of the gesture recognisers. A recogniser is a layer added as a child of the node that should
// react; it takes touches one at a time (targeted, not swallowing, at its touch priority), and hands
// a record to its target's selector when it recognises its gesture. With the cancels-touches flag
// set, a recognised touch is cancelled for every other touch handler.
//
// The frame is the recogniser's own rectangle [0, width] x [0, height] in its node space (edges
// included), so it follows the parent when the parent moves or scrolls.
#include "engine/base/Geometry.h"
#include "engine/base/Selector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layer.h"

namespace engine {
class Set;
class Touch;
}  // namespace engine

namespace gesture {

class GestureRecognizer : public engine::Layer {
public:
    ~GestureRecognizer() override;
    bool init() override;

    // The target is not retained: it is normally the node that holds the recogniser.
    void setTarget(engine::Object* target, engine::SEL_CallFuncO selector);
    engine::Object* getTarget() const { return m_target; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }
    bool getCancelsTouchesInView() const { return m_cancelsTouchesInView; }
    bool isRecognizing() const { return m_isRecognizing; }

    void registerWithTouchDispatcher() override;
    void onExit() override;

    // World point inside the frame.
    bool isPositionBetweenBounds(const engine::Point& worldPoint);
    static float distanceBetweenPoints(const engine::Point& a, const engine::Point& b);
    // An autoreleased set holding the one touch.
    static engine::Set* createSetWithTouch(engine::Touch* touch);
    // Cancels the touches for every other handler; the recogniser keeps them.
    void stopTouchesPropagation(engine::Set* touches, engine::Event* event);
    // Forgets the current touch and stops any timer; the recognising flag is cleared.
    virtual void stopGestureRecognition();

protected:
    GestureRecognizer() = default;
    // Hands the record to the target's selector (nothing without a target).
    void gestureRecognized(engine::Object* record);
    void setCurrentTouch(engine::Touch* touch, engine::Event* event);

    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    bool m_cancelsTouchesInView = false;
    bool m_isRecognizing = false;
    engine::Point m_initialLocation;         // world point where the current touch began
    engine::Touch* m_currentTouch = nullptr;  // retained while held
    engine::Event m_currentEvent;
};

}  // namespace gesture
