/*
 * Drives an inner interval action by overriding step instead of update.
 */
#pragma once
// Runs an action again and again; never done.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // It never finishes by itself, so it has to be stopped from outside, and code waiting for its
    // end would wait forever.
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return m_inner; }
private:
    ActionInterval* m_inner = nullptr;
};

}  // namespace engine
