#pragma once
// Calls a member function (or a function object) once. The selector target is retained.
#include <functional>
#include "engine/base/Selector.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Object* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    ~CallFunc() override;
    void update(float t) override;
    virtual void execute();
    CallFunc* clone() const override;
    Object* getTargetCallback() const { return m_selectorTarget; }
protected:
    void setSelectorTarget(Object* target);
    Object* m_selectorTarget = nullptr;
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_function;
};

}  // namespace engine
