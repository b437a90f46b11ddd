#pragma once
// Opacity from the current value to a given one.
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(m_duration, m_to); }
private:
    unsigned char m_to = 255, m_from = 255;
};

}  // namespace engine
