#pragma once
// Calls a member function (or a function object) with the action's node.
#include "engine/actions/CallFunc.h"

namespace engine {

class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Object* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    void execute() override;
    CallFuncN* clone() const override;
private:
    SEL_CallFuncN m_selectorN = nullptr;
    std::function<void(Node*)> m_functionN;
};

}  // namespace engine
