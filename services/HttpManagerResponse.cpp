#include "services/HttpManagerResponse.h"

#include "services/JsonBridge.h"

HttpManagerResponse* HttpManagerResponse::create(const std::string& tag, engine::Object* target,
                                                 engine::SEL_CallFuncO callback) {
    auto* r = new HttpManagerResponse();
    r->m_tag = tag;
    engine::assignRetained(r->m_target, target);
    r->m_callback = callback;
    r->autorelease();
    return r;
}

HttpManagerResponse::~HttpManagerResponse() {
    engine::safeRelease(m_dictionary);
    if (m_root) engine::JsonReader::dispose(m_root);
    engine::safeRelease(m_target);
}

void HttpManagerResponse::setJsonRoot(engine::JsonNode* root) {
    if (root == m_root) return;
    engine::safeRelease(m_dictionary);
    if (m_root) engine::JsonReader::dispose(m_root);
    m_root = root;
}

engine::Dictionary* HttpManagerResponse::getDictionary() {
    if (m_dictionary || !m_json) return m_dictionary;
    auto* dict = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(m_json));
    engine::assignRetained(m_dictionary, dict);
    return m_dictionary;
}
