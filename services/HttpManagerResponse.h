#pragma once
// The answer record every requester of the session receives: HTTP status, requester, callback,
// tag and the decoded answer (null for failures).
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/device/JsonReader.h"
#include "engine/base/Object.h"
#include "engine/base/Selector.h"

class HttpManagerResponse : public engine::Object {
public:
    // Retains target until the record goes: the requester outlives its request.
    static HttpManagerResponse* create(const std::string& tag, engine::Object* target,
                                       engine::SEL_CallFuncO callback);
    ~HttpManagerResponse() override;

    // 0 until completion; 200 for an arrived answer, -1 when none arrived, else the HTTP status.
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    engine::Object* getObject() const { return m_target; }
    engine::SEL_CallFuncO getCallFunc0() const { return m_callback; }
    const char* getTag() const { return m_tag.c_str(); }

    engine::JsonNode* getJson() const { return m_json; }
    void setJson(engine::JsonNode* node) { m_json = node; }
    // The record owns the root and disposes the whole tree with itself.
    void setJsonRoot(engine::JsonNode* root);
    // The answer as engine objects, built on first use and kept; null without JSON or when the
    // answer is not an object.
    engine::Dictionary* getDictionary();

private:
    HttpManagerResponse() = default;
    int m_status = 0;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_callback = nullptr;
    std::string m_tag;
    engine::JsonNode* m_json = nullptr;
    engine::JsonNode* m_root = nullptr;
    engine::Dictionary* m_dictionary = nullptr;
};
