#pragma once
// Runs an inner action on an eased time line.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { if (m_inner) m_inner->update(ease(t)); }
    // Eased time for t in [0, 1]; ease(0) is 0 and ease(1) is 1.
    virtual float ease(float t) const { return t; }
    ActionInterval* getInnerAction() const { return m_inner; }
protected:
    ActionInterval* m_inner = nullptr;
};

}  // namespace engine
