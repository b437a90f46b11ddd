#pragma once
// The latest request made under a tag: who asked, where the answer goes, and what was asked.
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/base/Selector.h"

class HttpManagerRequest : public engine::Object {
public:
    // Retains target and params until the record goes, so a requester cannot die while its
    // request waits for a login or is on the wire.
    static HttpManagerRequest* create(engine::Object* target, engine::SEL_CallFuncO callback,
                                      engine::Dictionary* params);
    ~HttpManagerRequest() override;

    engine::Object* getObject() const { return m_target; }
    engine::SEL_CallFuncO getCallFunc0() const { return m_callback; }
    engine::Dictionary* getParams() const { return m_params; }

private:
    HttpManagerRequest() = default;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_callback = nullptr;
    engine::Dictionary* m_params = nullptr;
};
