/*
 * Sends a friend's invitation code, asks for the invited count and builds the text of an
 * invitation. Both requests share one notification name and one completion method, and
 * m_requestKind tells them apart there and in the error handling. errorProc() gives two error
 * codes their own dialogs, whose callbacks lead back to the friend menu or to the code entry.
 */
#include "controller/InvitationController.h"

#include <typeinfo>

#include "UI/BaseScene.h"
#include "UI/LoaderInfo.h"
#include "UI/NetworkLayer.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "controller/ControllerReply.h"
#include "controller/ErrorDialog.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "model/FriendInvite.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/StringUtil.h"

bool InvitationController::send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
                                engine::Dictionary* params) {
    return sendKind(target, callback, kind, kNotificationName, callfuncO_selector(InvitationController::onCompleted),
                    kTagPrefix, func, params);
}

bool InvitationController::inviteFriend(engine::Object* target, engine::SEL_CallFuncO callback,
                                        engine::String* code) {
    engine::Dictionary* params = engine::Dictionary::create();
    // A null code is still sent, as an empty text.
    params->setObject(code ? code : ControllerReply::text(""), "code");
    return send(target, callback, kInvite, "invite/invite", params);
}

bool InvitationController::getInvitedCount(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kInvitedCount, "invite", nullptr);
}

void InvitationController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    if (!response || !ControllerReply::isOK(response)) {
        postNotification(kNotificationName, ControllerReply::errorForm(response));
        return;
    }
    engine::Dictionary* result = ControllerReply::namedData(response);
    engine::Dictionary* data = ControllerReply::dataDictionary(result);
    // The status is compared exactly, in capitals. An invitation with any other status changes
    // nothing locally, but its reply is posted all the same.
    if (m_requestKind == kInvite && ControllerReply::stringOf(data, "status") == "SUCCESS") {
        User* user = User::getInstance();
        user->setProperty("invited", ControllerReply::text("1"));
        user->save();
        User::destroyInstance();
        // Refreshed after the mark is saved, and only if a player exists at this moment.
        if (Player* player = Player::get()) player->setParams();
    }
    postNotification(kNotificationName, result);
}

// Looks up the message of the given kind and fills it in. With the id 123, "ID: $$_ID_$$" followed
// by a yen sign, n and "Join" becomes "ID: 123", a line break and "Join".
std::string InvitationController::getInviteMessage(const std::string& kind, const std::string& id) {
    FriendInvite* invites = FriendInvite::getInstance();
    engine::Dictionary* row = RowValue::first(invites->getFriendInviteMessage(kind));
    // The text is copied into a string here; the row is not used after the exec() call.
    std::string message = row ? RowValue::text(row, "message") : std::string();
    FriendInvite::exec(1);
    // No row and a row without text both end here with an empty string.
    if (message.empty()) return message;
    message = StringUtil::replace(message, "$$_ID_$$", id);
    // Only the yen sign (U+00A5) before n breaks the line; a backslash and n stay as written.
    message = StringUtil::replace(message, "\xC2\xA5n", "\n");
    return message;
}

void InvitationController::errorProc(HttpManagerResponse* answer) {
    // Without JSON there is no code to read, so the base class handles the failure.
    if (!answer || !answer->getJson()) {
        ControllerBase::errorProc(answer);
        return;
    }
    switch (ControllerReply::codeOf(answer)) {
    // A code was already entered, so trying again is pointless: the dialog leads to the friend
    // menu.
    case 1100101:
        ErrorDialog::show("既に入力済み", "招待コードは入力済みです",
                          callfuncI_selector(InvitationController::sendErrDlgScene), this);
        return;
    // The id does not exist but can be corrected, so the player stays on the entry screen.
    case 1100102:
        ErrorDialog::show("存在しないIDです", "入力内容をご確認ください",
                          callfuncI_selector(InvitationController::warnDlgCallback), this);
        return;
    default: ControllerBase::errorProc(answer); return;
    }
}

void InvitationController::sendErrDlgScene(int tag) {
    // Only a failed invitation returns to the friend menu; the invited count goes the way of
    // sendErrDlgSceneMypage().
    if (m_requestKind != kInvite) {
        sendErrDlgSceneMypage(tag);
        return;
    }
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) {
        engine::log("InvitationController: no host scene to return to the friend menu");
        return;
    }
    if (host->isShowDialog()) host->removeModalDlg();
    host->replaceLayer(N_UI::loadCCB2(N_UI::FriendScene::kLoaderInfo), true, true);
}

void InvitationController::warnDlgCallback(int /*button*/) {
    // The null test must come first, since typeid on a dereferenced null pointer throws. The
    // comparison demands exactly this class, not a subclass, and is what makes the static_cast
    // below valid.
    if (!m_target || typeid(*m_target) != typeid(N_UI::FriendIdInputLayer)) return;
    auto* entry = static_cast<N_UI::FriendIdInputLayer*>(m_target);
    entry->endLoadingAnime();
    entry->dlgResult(0);
}
