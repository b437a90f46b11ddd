/*
 * Sends the home screen's three requests and turns each reply into a notification for the
 * requester. The public calls all go through send, which records the request in the base class
 * members before the transfer starts; onCompleted then picks the parser by m_requestKind. Each
 * parser labels its result with a "request" text and posts it under m_notificationName. The header
 * parser also updates the user model, and the login parser stores the time of the post.
 */
#include "controller/MypageController.h"

#include <string>

#include "controller/ControllerReply.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/UserDefault.h"
#include "model/Banner.h"
#include "model/User.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

// Both models are held for the controller's whole life and given back in the destructor, so the
// methods use the pointers without fetching them again.
MypageController::MypageController() : m_user(User::getInstance()), m_banner(Banner::getInstance()) {}

MypageController::~MypageController() {
    Banner::destroyInstance();
    User::destroyInstance();
}

// The user model is emptied before the request goes out, so it stays empty until a header reply
// fills it, and also when that request fails.
bool MypageController::load(engine::Object* target, engine::SEL_CallFuncO callback) {
    reset();
    return getHeaderParam(target, callback);
}

void MypageController::reset() { m_user->removeAll(); }

void MypageController::setSelectedItem(engine::Object* item) { m_user->setSelectedItem(item); }

engine::Object* MypageController::getSelectedItem() { return m_user->getSelectedItem(); }

engine::Array* MypageController::getBannerInfo() { return m_banner->getBannerInfo(); }

bool MypageController::getHeaderParam(engine::Object* target, engine::SEL_CallFuncO callback) {
    // Left null unless the skip flag is set, in which case send leaves "params" out of the
    // request.
    engine::Dictionary* params = nullptr;
    if (getDownloadCheckSkipFlg()) {
        params = engine::Dictionary::create();
        params->setObject(ControllerReply::text("1"), "dl_check_skip");
    }
    return send(target, callback, kHeader, "mypage/get_header", params, false);
}

bool MypageController::login(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kLogin, "login", nullptr, true);
}

bool MypageController::getBadges(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kBadges, "badges", nullptr, true);
}

bool MypageController::send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
                            engine::Dictionary* params, bool multi) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(ControllerReply::text(func), "func");
    if (params) request->setObject(params, "params");
    // The kind number ends both the tag and the notification name. kHeader gives
    // "mcMypageCompleteTag_0" and "mcMypageNotification_0"; kLogin, a multi request, gives
    // "MULTI_mcMypageCompleteTag_1" and "mcMypageNotification_1". The prefix goes on the tag only,
    // so listeners need not know which transfer was used.
    const std::string suffix = std::string(kTagPrefix) + "_" + std::to_string(kind);
    const std::string tag = multi ? "MULTI_" + suffix : suffix;
    const std::string name = std::string(kNotificationPrefix) + "_" + std::to_string(kind);
    // Has to come before the transfer, which is given the stored completion, tag and request
    // rather than the local values.
    setRequest(target, callback, kind, name, callfuncO_selector(MypageController::onCompleted), tag, request);
    HttpManager* session = HttpManager::getInstance();
    if (multi) return session->multipleTransfer(this, m_completion, m_tag.c_str(), m_request);
    return session->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void MypageController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    // A failed reply has had its dialog on the error road; nothing is posted for it.
    if (!response || !ControllerReply::isOK(response)) return;
    // The kind, and m_notificationName in the parsers, are read after releaseRequest, so that call
    // must leave both in place.
    switch (m_requestKind) {
    case kHeader: parsHeaderParam(response); break;
    case kLogin: parseLogin(response); break;
    case kBadges: parseBadge(response); break;
    default: break;
    }
}

void MypageController::parsHeaderParam(HttpManagerResponse* response) {
    engine::Dictionary* base = ControllerReply::dataDictionary(ControllerReply::namedData(response));
    if (base) {
        m_user->setUserBase(base);
    } else {
        // The stored user base stays as it was rather than being replaced by nothing.
        engine::log("MypageController: header reply without a user base");
        // An empty dictionary stands in so that the posted result still has a "data" entry.
        base = engine::Dictionary::create();
    }
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(ControllerReply::text("user-base"), "request");
    result->setObject(ControllerReply::text("dictionary"), "data-type");
    result->setObject(base, "data");
    postNotification(m_notificationName.c_str(), result);
}

void MypageController::parseLogin(HttpManagerResponse* response) {
    engine::Dictionary* result = ControllerReply::namedData(response);
    result->setObject(ControllerReply::text("login"), "request");
    result->setObject(ControllerReply::text("dictionary"), "data-type");
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Reached only for a reply that passed isOK, so a failed login keeps the earlier time. The
    // value is stored and flushed before the notification, so a listener already reads the new
    // one.
    settings->setIntegerForKey(kLastPostLoginTimeKey, static_cast<int>(engine::Clock::now()));
    settings->flush();
    postNotification(m_notificationName.c_str(), result);
}

void MypageController::parseBadge(HttpManagerResponse* response) {
    engine::Dictionary* result = ControllerReply::namedData(response);
    result->setObject(ControllerReply::text("badge"), "request");
    result->setObject(ControllerReply::text("dictionary"), "data-type");
    postNotification(m_notificationName.c_str(), result);
}
