/*
 * Sends the player's account requests and mirrors each reply into the shared User model before one
 * notification tells the screen. The three request methods meet in send(), which hands the kind to
 * the base class together with the tag prefix; onCompleted() reads the kind back out of the
 * reply's tag and picks the branch that writes the model. Failures with a known code end in a
 * dialog from errorProc(), whose callbacks work on m_target, the screen that asked.
 */
#include "controller/PlayerController.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Shop/Shop.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

const char* const PlayerController::kNotification = "PlayerNotification";
const char* const PlayerController::kTagPrefix = "PlayerCopmlete";

namespace {

// A null d and a missing key both give def, so callers can pass the data of a reply that had none.
std::string textOr(engine::Dictionary* d, const char* key, const char* def) {
    return d && RowValue::has(d, key) ? RowValue::text(d, key) : std::string(def);
}

// "point_after" is the total after paying, "point_after_free" its granted part.
void writeStones(User* user, engine::Dictionary* data) {
    // Both recoveries are paid in stones, so both take the new counts from the reply instead of
    // subtracting a price locally.
    const std::string total = textOr(data, "point_after", "0");
    const std::string free = textOr(data, "point_after_free", "0");
    user->setProperty("magic_stone_num", engine::String::create(total));
    user->setProperty("free_magic_stone_num", engine::String::create(free));
    // The paid part is derived as the difference of the two texts: a total of "120" with "50"
    // granted stores "70".
    user->setProperty("pay_magic_stone_num",
                      engine::String::create(std::to_string(std::atoi(total.c_str()) - std::atoi(free.c_str()))));
}

}  // namespace

// The returned pointer is not kept, since the methods fetch it again; the call is paired with the
// destroyInstance() in the destructor.
PlayerController::PlayerController() { User::getInstance(); }

PlayerController::~PlayerController() { User::destroyInstance(); }

bool PlayerController::updateProfile(engine::Object* target, engine::SEL_CallFuncO callback,
                                     engine::Dictionary* profile) {
    engine::Dictionary* params = engine::Dictionary::create();
    if (profile) {
        // Only "comment" and "name" are taken over, each when present, so other entries of profile
        // are not sent. A null profile sends an empty dictionary.
        if (engine::Object* comment = profile->objectForKey("comment")) params->setObject(comment, "comment");
        if (engine::Object* name = profile->objectForKey("name")) params->setObject(name, "name");
    }
    return send(target, callback, kProfile, "player/update_profile", params);
}

bool PlayerController::recoverStamina(engine::Object* target, engine::SEL_CallFuncO callback) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("recover"), "mode");
    return send(target, callback, kStamina, "player/stamina", params);
}

bool PlayerController::recoverColosseumStamina(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kColosseumStamina, "player/colosseum_stamina", engine::Dictionary::create());
}

engine::Dictionary* PlayerController::getUserProperties() { return User::getInstance()->getUserBase(); }

bool PlayerController::send(engine::Object* target, engine::SEL_CallFuncO callback, int kind, const char* func,
                            engine::Dictionary* params) {
    // The three kinds share one notification name, so a listener has to look at "tag" in the
    // result to know which request was answered.
    return sendKind(target, callback, kind, kNotification, callfuncO_selector(PlayerController::onCompleted), kTagPrefix,
                    func, params);
}

void PlayerController::onCompleted(engine::Object* object) {
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    releaseRequest();
    const char* tag = answer ? answer->getTag() : "";
    // Skips the prefix and one separator character. The prefix has 14 letters, so the number
    // starts at index 15, and the tag must be longer than that to hold one. Sender and parser use
    // the same constant, so its spelling must change in both or in neither. A tag of another form
    // gives -1, which ends in the "ERROR" result below.
    const size_t prefix = std::strlen(kTagPrefix) + 1;
    const int kind = std::strlen(tag) > prefix && std::strncmp(tag, kTagPrefix, prefix - 1) == 0
                         ? std::atoi(tag + prefix)
                         : -1;
    engine::Dictionary* body = answer ? answer->getDictionary() : nullptr;
    // The cast also turns "data" of another type into null; textOr() then supplies the defaults.
    engine::Dictionary* data = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("data")) : nullptr;
    User* user = User::getInstance();
    engine::Dictionary* result = engine::Dictionary::create();
    if (kind == kProfile) {
        user->setUserProperty("name", engine::String::create(textOr(data, "name", "")));
        user->setUserProperty("comment", engine::String::create(textOr(data, "comment", "")));
    } else if (kind == kStamina) {
        user->setStamina(engine::String::create(textOr(data, "current_stamina", "0")),
                         engine::String::create(textOr(data, "updated_at", "0")));
        writeStones(user, data);
        user->save();
    } else if (kind == kColosseumStamina) {
        user->setProperty("colosseum_stamina", engine::String::create(textOr(data, "colosseum_stamina", "0")));
        user->setProperty("colosseum_stamina_updated_at", engine::String::create(textOr(data, "updated_at", "0")));
        writeStones(user, data);
        user->save();
    }
    // Gives back the instance taken above, so user must not be used after this line.
    User::destroyInstance();
    if (kind == kProfile || kind == kStamina || kind == kColosseumStamina) {
        result->setObject(engine::String::create("OK"), "result");
        // The kind goes out as a number: 0 for the profile, 1 for stamina, 2 for the arena
        // stamina. The "ERROR" result carries no tag.
        result->setObject(engine::Integer::create(kind), "tag");
        if (kind != kProfile)
            result->setObject(engine::String::create(textOr(data, "point_after", "0")), "point_after");
    } else {
        result->setObject(engine::String::create("ERROR"), "result");
    }
    postNotification(kNotification, result);
}

void PlayerController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    // An answer without JSON or without a code becomes -1, matches no case and falls through to
    // the base class.
    const int code = std::atoi(json ? json->memberString("code", "-1") : "-1");
    // With the flag set none of the dialogs here is shown, and the base class handles the code.
    if (!m_hiddenDialogFlg) {
        switch (code) {
        case 1110301:
            return showErrorModalDlg("", "文字数が\nオーバーしています",
                                     callfuncI_selector(PlayerController::warnDlgNameCallback));
        case 1110302:
            return showErrorModalDlg("禁則文字", "ニックネームに使用できない文字が含まれています",
                                     callfuncI_selector(PlayerController::warnDlgNameCallback));
        case 1110304:
            return showErrorModalDlg("禁則文字", "コメントに使用できない文字が含まれています",
                                     callfuncI_selector(PlayerController::warnDlgCommentCallback));
        // The comment callback is reused because it only ends the loading animation, which is what
        // a refused recovery needs too.
        case 1110201:
            return showErrorModalDlg("全回復", "スタミナは既に最大なため\n回復できません",
                                     callfuncI_selector(PlayerController::warnDlgCommentCallback));
        case 1110202:
            return showErrorModalDlg("消費アイテム不足", "必要な魔石を所持していません\nショップへ移動します",
                                     callfuncI_selector(PlayerController::warnDlgRecoveryStaminaSendShop));
        default:
            break;
        }
    }
    ControllerBase::errorProc(answer);
}

void PlayerController::showErrorModalDlg(const char* title, const char* text, engine::SEL_CallFuncI callback) {
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    // The dialog is built at a scale factor of 2.0. The factor belongs to the shared director, so
    // the previous value has to be put back or later layouts would use the dialog's.
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show(title, text, callback, this, nullptr, nullptr, false);
    director->setContentScaleFactor(previous);
}

void PlayerController::warnDlgNameCallback(int) {
    // A null target, or one that is not a NetworkLayer, has no loading animation and is skipped by
    // the cast.
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
}

void PlayerController::warnDlgCommentCallback(int tag) { warnDlgNameCallback(tag); }

void PlayerController::warnDlgRecoveryStaminaSendShop(int) {
    // Done before the host is looked up, so the animation ends even when there is no host to show
    // the shop on.
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return;
    host->replaceLayer(N_UI::loadCCB2(N_UI::Shop::kLoaderInfo), true, true);
    host->changeButton(N_UI::BaseScene::kSceneShop);
}

void PlayerController::sendErrDlgScene(int tag) { sendErrDlgSceneMypage(tag); }
