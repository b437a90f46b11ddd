#pragma once
// Calls a member function with the action's node and a raw pointer.
#include "engine/actions/CallFunc.h"

namespace engine {

class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Object* target, SEL_CallFuncND selector, void* data);
    void execute() override;
    CallFuncND* clone() const override;
private:
    SEL_CallFuncND m_selectorND = nullptr;
    void* m_data = nullptr;
};

}  // namespace engine
