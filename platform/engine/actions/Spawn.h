/*
 * Declares an interval action with two child slots; the create overloads take a variadic list, a
 * vector, an array or a plain pair.
 */
#pragma once
// Runs actions together; the shorter one waits for the longer.
#include <vector>
#include "engine/base/Array.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null-terminated list.
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(Array* actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
private:
    // Null until set, like m_two. These are the only child slots, however many actions the list
    // passed to create holds.
    FiniteTimeAction* m_one = nullptr;
    FiniteTimeAction* m_two = nullptr;
};

}  // namespace engine
