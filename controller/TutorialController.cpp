/*
 * Requests the tutorial progress, saves steps of it and copies the server's replies into the
 * Tutorial model before telling the listener. Both requests share one notification name and one
 * completion, so the number at the end of the tag is what tells them apart in onCompleted. The
 * model instance is taken at construction and released in the destructor. One particular server
 * error is kept from the base class and shown by the tutorial screen itself.
 */
#include "controller/TutorialController.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "UI/Tutorial/TutorialBase.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"

using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

const char* const kNotification = "TutorialNotification";
// onCompleted skips 17 characters of the tag, this prefix of 16 and the "_" after it, so a change
// of length must be made there too.
const char* const kTagPrefix = "TutorialComplete";
const char* const kNextBonusDate = "nextBonusDate";

// Scalars of the server's record as texts: the model reads its values as texts, so a numeric
// "checkpoint" must not read as absent.
void scalarsAsTexts(Dictionary* record) {
    for (const std::string& key : record->keys()) {
        Object* value = record->objectForKey(key);
        // Nested containers and existing texts stay as they are; only the remaining scalars are
        // replaced, under the same key.
        if (dynamic_cast<Dictionary*>(value) || dynamic_cast<engine::Array*>(value) || dynamic_cast<String*>(value))
            continue;
        record->setObject(String::create(RowValue::textOf(value)), key);
    }
}

}  // namespace

// Shared by all controllers, so the count goes on when one is destroyed and another made.
int TutorialController::sUpdateUserDataCalls = 0;

TutorialController::TutorialController() : m_tutorial(Tutorial::getInstance()) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getStringForKey(kNextBonusDate, "").empty()) settings->setStringForKey(kNextBonusDate, "");
}

TutorialController::~TutorialController() { Tutorial::destroyInstance(); }

bool TutorialController::load(Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getProgress(target, selector);
}

bool TutorialController::send(int kind, Object* target, engine::SEL_CallFuncO selector, const char* func,
                              Dictionary* params) {
    return sendKind(target, selector, kind, kNotification,
                    static_cast<engine::SEL_CallFuncO>(&TutorialController::onCompleted), kTagPrefix, func, params);
}

bool TutorialController::getProgress(Object* target, engine::SEL_CallFuncO selector) {
    return send(kProgress, target, selector, "tutorial/continue", nullptr);
}

bool TutorialController::saveTutorialProgress(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    if (params) {
        // The id is written into the caller's own dictionary. Without params, or without a known
        // id, the request goes out unchanged.
        if (String* id = getTutorialId()) params->setObject(id, "tutorial_id");
    }
    return send(kSave, target, selector, "tutorial/save", params);
}

void TutorialController::onCompleted(Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    // An answer without JSON ends here, with no notification.
    if (!json) return;
    engine::JsonNode* node = json->member("data");
    Dictionary* reply = node ? dynamic_cast<Dictionary*>(JsonBridge::dictionaryWithJson(node)) : nullptr;
    if (!reply) reply = Dictionary::create();
    // The record is nested twice: the answer's "data" becomes the reply, and the reply's own
    // "data" is the record.
    Dictionary* record = dynamic_cast<Dictionary*>(reply->objectForKey("data"));

    std::string tag = response->getTag();
    // "TutorialComplete_1" has its digit at index 17 and gives kind 1. A tag of 17 characters or
    // fewer gives -1, which matches neither kind and posts nothing.
    int kind = tag.size() > 17 ? std::atoi(tag.c_str() + 17) : -1;
    if (kind == kProgress) {
        if (record) {
            // The record is still part of the reply, so the removed keys and the converted texts
            // show in what the listener receives as well as in the model.
            record->removeObjectForKey("user_id");
            record->removeObjectForKey("last_update");
            scalarsAsTexts(record);
            m_tutorial->setProperties(record);
            m_tutorial->save();
        }
        reply->setObject(String::create("dictionary"), "data-type");
        reply->setObject(String::create("OK"), "result");
        reply->setObject(String::create("0"), "tag");
    } else if (kind == kSave) {
        if (record) {
            // Only these three keys are taken over, and only those the reply contains; the model's
            // other properties keep their values.
            for (const char* key : {"unit_id", "finish", "checkpoint"})
                if (RowValue::has(record, key)) m_tutorial->setProperty(key, String::create(RowValue::text(record, key)));
            m_tutorial->save();
        }
        reply->setObject(String::create("array"), "data-type");
        reply->setObject(String::create("OK"), "result");
        reply->setObject(String::create("tutorial_save"), "tag");
    } else {
        return;
    }
    postNotification(kNotification, reply);
}

void TutorialController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (json) {
        engine::JsonNode* code = json->member("code");
        // The code may arrive as text or as a number; both forms are brought to text before the
        // comparison, and a missing code reads as "-1".
        std::string text = code && code->kind() == engine::JsonNode::kString ? code->text() : "-1";
        if (code && code->kind() == engine::JsonNode::kNumber) text = engine::NumberText::fromDouble(code->numberValue());
        if (std::atoi(text.c_str()) == 1110302) {
            // Only a target of exactly this class opens its dialog. For other targets the error
            // ends silently, since the return below skips the base class either way.
            if (m_target && typeid(*m_target) == typeid(N_UI::TutorialBase))
                dynamic_cast<N_UI::TutorialBase*>(m_target)->checkErrorDlg();
            return;
        }
    }
    ControllerBase::errorProc(answer);
}

int TutorialController::getCheckPoint() { return m_tutorial->getCheckPoint(); }

String* TutorialController::getTutorialId() {
    Object* id = m_tutorial->getProperty("tutorial_id");
    if (!id) return nullptr;
    if (auto* text = dynamic_cast<String*>(id)) return text;
    // A property stored as something other than a text is handed out as a new text, so callers
    // need not care about its type.
    return String::create(RowValue::textOf(id));
}

