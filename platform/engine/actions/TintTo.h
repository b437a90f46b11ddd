#pragma once
// Colour from the current one to a given one.
#include "engine/base/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, unsigned char r, unsigned char g, unsigned char b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(m_duration, m_to.r, m_to.g, m_to.b); }
private:
    Color3B m_to, m_from;
};

}  // namespace engine
