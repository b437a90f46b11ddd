/*
 * Keeps the requests of a controller until they are answered and gives its subclasses common ways
 * to read replies and report results. sendRequest stores a retained request in m_pending under a
 * tag made of prefix and kind, then hands it to HttpManager. The subclass's completion is expected
 * to call finishRequest with the reply's tag, read the reply through textOf and replyData, and
 * post the outcome with deliver. After a failure the entry is either sent again by
 * dialogRetryCallback or dropped by systemErrorCallback.
 */
#include "controller/RequestController.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/LoaderInfo.h"
#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"
#include "services/SqlText.h"

RequestController::RequestController() = default;

RequestController::~RequestController() {
    // m_pending owns one reference to each request, taken in sendRequest, and gives it back here
    // for those still unanswered.
    for (auto& entry : m_pending) entry.second->release();
    m_pending.clear();
}

// Prefix "uReinforceComplete" with kind 0 gives "uReinforceComplete_0"; kindOfTag reads the number
// back.
std::string RequestController::makeTag(const std::string& prefix, int kind) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "_%d", kind);
    return prefix + buffer;
}

int RequestController::kindOfTag(const char* tag, const std::string& prefix) {
    if (!tag) return -1;
    const size_t n = prefix.size();
    // The underscore must follow the prefix directly, so "AB_1" is not taken for prefix "A". When
    // strncmp matches, the tag has at least n characters, so tag[n] is at worst the terminator.
    if (std::strncmp(tag, prefix.c_str(), n) != 0 || tag[n] != '_') return -1;
    const char* digits = tag + n + 1;
    if (*digits == '\0') return -1;
    char* end = nullptr;
    long kind = std::strtol(digits, &end, 10);
    // The number must run to the end of the tag: "_3" gives 3, while "_3x" gives -1.
    return end && *end == '\0' ? static_cast<int>(kind) : -1;
}

std::string RequestController::textOf(const engine::JsonNode* object, const char* name, const char* def) {
    const engine::JsonNode* node = object ? object->member(name) : nullptr;
    if (!node) return def;
    switch (node->kind()) {
    case engine::JsonNode::kString:
        return node->text();
    case engine::JsonNode::kNumber:
        return engine::NumberText::fromDouble(node->numberValue());
    case engine::JsonNode::kTrue:
        return "1";
    case engine::JsonNode::kFalse:
        return "0";
    // JSON null, arrays and objects have no text form here and give the default, just as a missing
    // member does.
    default:
        return def;
    }
}

// Brings the boxed value types to one text form, so callers need not care whether a number arrived
// as text or as a number. Containers and null give the default.
std::string RequestController::textOf(engine::Object* value, const char* def) {
    if (!value) return def;
    if (auto* s = dynamic_cast<engine::String*>(value)) return s->str();
    if (auto* i = dynamic_cast<engine::Integer*>(value)) return std::to_string(i->getValue());
    if (auto* d = dynamic_cast<engine::Double*>(value)) return engine::NumberText::fromDouble(d->getValue());
    if (auto* f = dynamic_cast<engine::Float*>(value)) return engine::NumberText::fromFloat(f->getValue());
    if (auto* b = dynamic_cast<engine::Bool*>(value)) return b->getValue() ? "1" : "0";
    return def;
}

std::string RequestController::textOf(engine::Dictionary* row, const char* key, const char* def) {
    return textOf(row ? row->objectForKey(key) : nullptr, def);
}

engine::Object* RequestController::convertMember(const engine::JsonNode* object, const char* name) {
    const engine::JsonNode* node = object ? object->member(name) : nullptr;
    if (!node) return nullptr;
    // The bridge returns the node wrapped in a dictionary under its own name, so the value is
    // taken out again by that name.
    auto* wrapped = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(node));
    return wrapped ? wrapped->objectForKey(name) : nullptr;
}

// Strips from the row, in place, the keys its table has no column for, so extra fields in a reply
// do not reach the write.
void RequestController::keepColumns(const std::string& table, engine::Dictionary* row) {
    // The name becomes part of the SQL text below, so one that is not a plain name leaves the row
    // untouched.
    if (!row || !SqlText::isName(table)) return;
    // Columns are read once per table and shared by all controllers for the life of the process,
    // so a table needs its final columns before its first use here. An empty result is asked for
    // again next time.
    static std::map<std::string, std::set<std::string>> known;
    std::set<std::string>& columns = known[table];
    if (columns.empty()) {
        engine::Array* info = DataManager::getInstance()->select_ar(("PRAGMA table_info(" + table + ")").c_str());
        for (engine::Object* o : *info) columns.insert(textOf(dynamic_cast<engine::Dictionary*>(o), "name"));
        if (columns.empty()) return;  // no such table here: the write decides
    }
    for (const std::string& key : row->keys()) {
        if (columns.count(key)) continue;
        row->removeObjectForKey(key);
    }
}

void RequestController::keepColumns(const std::string& table, engine::Array* rows) {
    if (!rows) return;
    for (engine::Object* o : *rows) keepColumns(table, dynamic_cast<engine::Dictionary*>(o));
}

engine::Dictionary* RequestController::pendingRequest(const std::string& tag) const {
    auto it = m_pending.find(tag);
    return it == m_pending.end() ? nullptr : it->second;
}

bool RequestController::sendRequest(engine::Object* target, engine::SEL_CallFuncO selector, int kind,
                                    const std::string& name, const std::string& prefix, const char* func,
                                    engine::Dictionary* params, engine::SEL_CallFuncO completion) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    if (params) request->setObject(params, "params");
    const std::string tag = makeTag(prefix, kind);
    // Records this as the latest request in the base class; m_pending keeps it by tag as well, so
    // requests with different tags can be open together.
    setRequest(target, selector, kind, name, completion, tag, request);
    request->retain();
    auto it = m_pending.find(tag);
    if (it != m_pending.end()) {
        // A new request with the same tag takes the older one's place, whose reference has to be
        // given back.
        it->second->release();
        it->second = request;
    } else {
        m_pending[tag] = request;
    }
    // The entry is stored before the transfer starts, so a completion or retry finds it however
    // soon it comes.
    return HttpManager::getInstance()->normalTransfer(this, completion, tag.c_str(), request);
}

engine::Dictionary* RequestController::listParams() const {
    // Null makes sendRequest leave out "params" altogether.
    if (!getDownloadCheckSkipFlg()) return nullptr;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("1"), "dl_check_skip");
    return params;
}

// Sets who is to be told and how, without touching the tag or the stored request; used when a call
// ends before anything is sent.
void RequestController::keepListener(engine::Object* target, engine::SEL_CallFuncO selector, int kind,
                                     const std::string& name, engine::SEL_CallFuncO completion) {
    m_target = target;
    m_targetCallback = selector;
    m_requestKind = kind;
    m_notificationName = name;
    m_completion = completion;
}

void RequestController::deliver(engine::Dictionary* result) { deliver(result, m_notificationName); }

void RequestController::deliver(engine::Dictionary* result, const std::string& name) {
    if (!result) return;
    postNotification(name.c_str(), result);
}

void RequestController::finishRequest(const char* tag) {
    auto it = m_pending.find(tag ? tag : "");
    if (it != m_pending.end()) {
        // The base class lets go of the request before m_pending does, while the pointer compared
        // here is still valid. A reply to an older tag leaves the latest request in place.
        if (it->second == m_request) releaseRequest();
        it->second->release();
        m_pending.erase(it);
    }
    // The last request's own reply: the base no longer needs it for a retry.
    if (tag && m_tag == tag) releaseRequest();
}

engine::Object* RequestController::replyData(HttpManagerResponse* response) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    return convertMember(json, "data");
}

bool RequestController::isResultOK(HttpManagerResponse* response) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    // A reply without "result" counts as an error.
    return json && textOf(json, "result", "ERROR") == "OK";
}

void RequestController::dialogRetryCallback(int /*tag*/) {
    // The failed tag comes first because m_tag moves on with each new request; without it, a retry
    // could send a later request instead of the one that failed.
    const std::string tag = m_lastFailedTag.empty() ? m_tag : m_lastFailedTag;
    engine::Dictionary* request = pendingRequest(tag);
    if (!request || request->count() == 0) {
        engine::log("%s: no request left under %s to send again", "RequestController", tag.c_str());
        return;
    }
    // The entry stays in m_pending, so a retry that fails too can be repeated.
    HttpManager::getInstance()->normalTransfer(this, m_completion, tag.c_str(), request);
}

void RequestController::systemErrorCallback(int tag) {
    const std::string failed = m_lastFailedTag.empty() ? m_tag : m_lastFailedTag;
    // Giving up drops the failed request, so a later retry under this tag finds nothing to send.
    auto it = m_pending.find(failed);
    if (it != m_pending.end()) {
        it->second->release();
        m_pending.erase(it);
    }
    ControllerBase::systemErrorCallback(tag);
}

void RequestController::endListenerLoading() {
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
}

// Ends the listener's loading animation and any open dialog before the new layer goes in. Type 0
// leaves the layer's own type, and a negative button leaves the current one. The button changes
// even if the screen could not be built.
void RequestController::returnToScreen(const N_UI::LoaderInfo& screen, bool allLayers, bool header, bool footer,
                                       int button, int type) {
    endListenerLoading();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) {
        engine::log("RequestController: no host scene to return to");
        return;
    }
    if (host->isShowDialog()) host->removeModalDlg();
    N_UI::DataLayer* layer = N_UI::loadCCB2(screen);
    if (!layer) {
        engine::log("RequestController: the screen to return to could not be built");
    } else if (allLayers) {
        // The type is set before the layer is handed to the host.
        if (type != 0) layer->setType(type);
        host->replaceAllLayers(layer, header, footer);
    } else {
        if (type != 0) layer->setType(type);
        host->replaceLayer(layer, header, footer);
    }
    if (button >= 0) host->changeButton(button);
}

void RequestController::showModal(const char* title, const char* message, engine::SEL_CallFuncI callback) {
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    // The scale factor is global to the director, so it is 2 just while the dialog is built and
    // then goes back to its previous value; otherwise whatever is created next would use it too.
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show(title, message, callback, this, nullptr, nullptr, false);
    director->setContentScaleFactor(previous);
}
