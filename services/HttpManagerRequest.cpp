#include "services/HttpManagerRequest.h"

HttpManagerRequest* HttpManagerRequest::create(engine::Object* target, engine::SEL_CallFuncO callback,
                                               engine::Dictionary* params) {
    auto* r = new HttpManagerRequest();
    engine::assignRetained(r->m_target, target);
    r->m_callback = callback;
    engine::assignRetained(r->m_params, params);
    r->autorelease();
    return r;
}

HttpManagerRequest::~HttpManagerRequest() {
    engine::safeRelease(m_params);
    engine::safeRelease(m_target);
}
