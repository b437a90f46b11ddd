#pragma once
// Calls a member function with a retained engine object.
#include "engine/actions/CallFunc.h"

namespace engine {

class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Object* target, SEL_CallFuncO selector, Object* object);
    ~CallFuncO() override;
    void execute() override;
    CallFuncO* clone() const override;
private:
    SEL_CallFuncO m_selectorO = nullptr;
    Object* m_object = nullptr;
};

}  // namespace engine
