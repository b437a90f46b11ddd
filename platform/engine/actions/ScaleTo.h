/*
 * Declares an interval action that keeps a start, an end and a delta per axis, so width and height
 * can scale by different factors; a clone is rebuilt from the duration and end factors alone.
 */
#pragma once
// Scales to a factor.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(m_duration, m_endX, m_endY); }
protected:
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1, m_deltaX = 0, m_deltaY = 0;
};

}  // namespace engine
