#include "controller/PartsTutorialController.h"

#include <cstdio>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/PartsTutorial.h"
#include "model/RowValue.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

const char* const kNotification = "PartsTutorialNotification";
const char* const kTagPrefix = "PartsTutorialComplete";
const char* const kKey = "parts_tutorial_id";

// The stored table has these two columns only; other members of a reply row would make the
// whole row fail to store.
Dictionary* storedRow(Dictionary* row) {
    Dictionary* kept = Dictionary::create();
    for (const char* key : {kKey, "checkpoint"})
        if (RowValue::has(row, key)) kept->setObject(String::create(RowValue::text(row, key)), key);
    return kept;
}

}  // namespace

PartsTutorialController::PartsTutorialController() : m_partsTutorial(PartsTutorial::getInstance()) {}

PartsTutorialController::~PartsTutorialController() { PartsTutorial::destroyInstance(); }

bool PartsTutorialController::load(Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return info(target, selector);
}

bool PartsTutorialController::send(int kind, Object* target, engine::SEL_CallFuncO selector, const char* func,
                                   Dictionary* params) {
    m_target = target;
    m_targetCallback = selector;
    m_requestKind = kind;
    m_notificationName = kNotification;
    m_completion = static_cast<engine::SEL_CallFuncO>(&PartsTutorialController::onCompleted);
    Dictionary* request = Dictionary::create();
    request->setObject(String::create(func), "func");
    if (params) request->setObject(params, "params");
    engine::assignRetained(m_request, request);
    char tag[64];
    std::snprintf(tag, sizeof(tag), "%s_%d", kTagPrefix, kind);
    m_tag = tag;
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool PartsTutorialController::info(Object* target, engine::SEL_CallFuncO selector) {
    Dictionary* params = nullptr;
    if (getDownloadCheckSkipFlg()) {
        params = Dictionary::create();
        params->setObject(String::create("1"), "dl_check_skip");
    }
    return send(kInfo, target, selector, "partstutorial", params);
}

bool PartsTutorialController::update(Object* target, engine::SEL_CallFuncO selector) {
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(m_targetPartsTutorialId), kKey);
    params->setObject(String::create(m_targetCheckPoint), "checkpoint");
    return send(kUpdate, target, selector, "partstutorial/update", params);
}

void PartsTutorialController::onCompleted(Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    if (!json) {
        ControllerBase::errorProc(response);
        return;
    }
    engine::JsonNode* node = json->member("data");
    Dictionary* reply = node ? dynamic_cast<Dictionary*>(JsonBridge::dictionaryWithJson(node)) : nullptr;
    if (!reply) reply = Dictionary::create();
    reply->setObject(String::create("array"), "data-type");
    reply->setObject(String::create("OK"), "result");
    reply->setObject(String::create(std::to_string(m_requestKind)), "tag");
    Dictionary* data = dynamic_cast<Dictionary*>(reply->objectForKey("data"));

    if (m_requestKind == kInfo) {
        // A reply without a list keeps the stored rows rather than wiping them.
        if (Array* list = data ? dynamic_cast<Array*>(data->objectForKey("list")) : nullptr) {
            Array* rows = Array::create();
            for (Object* o : *list)
                if (auto* row = dynamic_cast<Dictionary*>(o))
                    if (RowValue::has(row, kKey)) rows->addObject(storedRow(row));
            m_partsTutorial->removeAll();
            m_partsTutorial->setList(rows);
            m_partsTutorial->save();
        }
    } else if (m_requestKind == kUpdate) {
        Dictionary* row = data ? dynamic_cast<Dictionary*>(data->objectForKey("part_tutorial")) : nullptr;
        if (row && RowValue::has(row, kKey)) {
            m_partsTutorial->addItem(storedRow(row));
            m_partsTutorial->save();
        }
    }
    postNotification(kNotification, reply);
}

int PartsTutorialController::getCheckPoint(const std::string& id) {
    Dictionary* row = m_partsTutorial->getItem(std::string("u_parts_tutorial.") + kKey, id);
    if (!row || row->count() == 0) return 0;
    return RowValue::intOf(row->objectForKey("checkpoint"));
}

bool PartsTutorialController::checkTutorial(const std::string& id, int checkpoint) {
    Dictionary* row = m_partsTutorial->getItem(std::string("u_parts_tutorial.") + kKey, id);
    if (!row || row->count() == 0) return false;
    return RowValue::intOf(row->objectForKey("checkpoint")) == checkpoint;
}

int PartsTutorialController::getCheckPointKeyInt(int id) { return getCheckPoint(std::to_string(id)); }
