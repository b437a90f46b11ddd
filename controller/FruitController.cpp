/*
 * Sends the shaking requests and turns their replies into stored fruit data and a notification for
 * the screen. The public request methods go through send(), which takes the notification name from
 * the kind and hands over the tag prefix; onCompleted() reads the kind back from the tag of the
 * reply. A successful match, a cancel that came too late and a used fruit write into m_fruit
 * before the notification goes out, so the screen finds the new count and expiry already stored.
 */
#include "controller/FruitController.h"

#include <cstring>

#include "controller/ControllerReply.h"
#include "model/StaminaFruit.h"
#include "model/User.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

FruitController::FruitController() : m_fruit(StaminaFruit::getInstance()) {}

FruitController::~FruitController() { StaminaFruit::destroyInstance(); }

// The kinds are 0, 1, 2 and 4, so 3 takes the default branch like other unknown values.
const char* FruitController::notificationName(int kind) {
    switch (kind) {
    case kMatching: return "FruitRequestNotification";
    case kCancel: return "FruitRequestCancelNotification";
    case kFinish: return "FruitRequestFinishNotification";
    case kUse: return "FruitUseNotification";
    default: return "";
    }
}

bool FruitController::send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
                           engine::Dictionary* params) {
    return sendKind(target, callback, kind, notificationName(kind), callfuncO_selector(FruitController::onCompleted),
                    kTagPrefix, func, params);
}

bool FruitController::requestFruit(engine::Object* target, engine::SEL_CallFuncO callback,
                                   engine::Dictionary* picked) {
    // Only the id is copied out of the picked player's row; the row itself is neither sent nor
    // changed.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(ControllerReply::textOf(picked, "friend_user_id"), "friend_user_id");
    return send(target, callback, kMatching, "shaking/matching", params);
}

bool FruitController::cancelRequestFruit(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kCancel, "shaking/matching_cancel", nullptr);
}

bool FruitController::finishRequestFruit(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kFinish, "shaking/finish", nullptr);
}

bool FruitController::useFruit(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kUse, "shaking/use_stamina_item", nullptr);
}

namespace {

// A value the reply carries is stored as its text (a number as its digits); an absent one
// leaves the stored value.
void storeText(StaminaFruit* fruit, const char* property, engine::Dictionary* data, const char* key) {
    if (data && data->objectForKey(key)) fruit->setProperty(property, ControllerReply::textOf(data, key));
}

}  // namespace

// Reads the key names of a match reply. The reply to a use calls the same values "num" and
// "expire_datetime", which is why kUse stores them itself. Saves even when neither key was
// present.
void FruitController::saveFruit(engine::Dictionary* data) {
    storeText(m_fruit, "num", data, "item_num");
    storeText(m_fruit, "expire_datetime", data, "expire_date");
    m_fruit->save();
}

void FruitController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    // An answer of another type is null after the cast and takes the error form too.
    if (!response || !ControllerReply::isOK(response)) {
        postNotification(m_notificationName.c_str(), ControllerReply::errorForm(response));
        return;
    }
    // The prefix has 14 characters, so the kind is read from index 15, past one separator.
    const int kind = ControllerReply::kindFromTag(response->getTag(), std::strlen(kTagPrefix) + 1);
    engine::Dictionary* result = ControllerReply::namedData(response);
    engine::Dictionary* d = ControllerReply::dataDictionary(result);
    const bool success = ControllerReply::stringOf(d, "status") == "success";
    auto ok = [result] {
        result->setObject(ControllerReply::text("dictionary"), "data-type");
        result->setObject(ControllerReply::text("OK"), "result");
    };
    switch (kind) {
    case kMatching:
        // Without success nothing is stored, yet the reply still goes out tagged "matching" with
        // result "OK": the status in the data tells whether a match was made.
        if (success) saveFruit(d);
        result->setObject(ControllerReply::text("matching"), "tag");
        ok();
        break;
    case kCancel:
        result->setObject(ControllerReply::text("cancel"), "tag");
        // The other side answered before the cancel: delivered as the match it is.
        if (success && d && d->objectForKey("firsttime")) {
            saveFruit(d);
            result->setObject(ControllerReply::text("matching"), "tag");
        }
        ok();
        break;
    case kFinish:
        ok();
        break;
    case kUse: {
        // Stored whatever the status says; a missing key keeps the old value.
        storeText(m_fruit, "num", d, "num");
        storeText(m_fruit, "expire_datetime", d, "expire_datetime");
        m_fruit->save();
        auto* stamina = d ? dynamic_cast<engine::Dictionary*>(d->objectForKey("user_stamina")) : nullptr;
        if (stamina) {
            User* user = User::getInstance();
            user->setStamina(ControllerReply::textOf(stamina, "current_stamina"),
                             ControllerReply::textOf(stamina, "updated_at"));
            User::destroyInstance();
        }
        ok();
        break;
    }
    // An unknown kind is still answered, with "ERROR" as its result.
    default:
        result->setObject(ControllerReply::text("ERROR"), "result");
        break;
    }
    postNotification(m_notificationName.c_str(), result);
}

void FruitController::errorProc(HttpManagerResponse* answer) { ControllerBase::errorProc(answer); }

void FruitController::sendErrDlgScene(int tag) { sendErrDlgSceneMypage(tag); }
