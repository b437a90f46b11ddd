#pragma once
// Blinks a number of times; the visibility at the start comes back at the end.
#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override { return create(m_duration, m_times); }
    Blink* reverse() const override { return clone(); }
private:
    unsigned int m_times = 1;
    bool m_originalVisible = true;
};

}  // namespace engine
