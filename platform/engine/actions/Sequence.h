#pragma once
// Runs actions one after the other. Each one finishes before the next starts, even within one frame.
#include <vector>
#include "engine/base/Array.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null-terminated list.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(Array* actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
private:
    FiniteTimeAction* m_actions[2] = {nullptr, nullptr};
    float m_split = 0;
    int m_last = -1;
};

}  // namespace engine
