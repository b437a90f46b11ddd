/*
 * Wraps a finite action and counts its runs instead of relying on elapsed time.
 */
#pragma once
// Runs an action a number of times.
#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Depends on the run count alone, so zero times counts as done from the outset.
    bool isDone() const override { return m_total >= m_times; }
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }
private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 1;
    unsigned int m_total = 0;
};

}  // namespace engine
