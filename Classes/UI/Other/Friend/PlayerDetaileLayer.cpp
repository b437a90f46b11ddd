/*
 * Shows the player's own card and lets the name and the comment be edited. reloadProfile gathers
 * the leader of the active deck and the stored user properties and hands both to the base card.
 * The two buttons open an edit dialog through showEditDlg; its answer passes through
 * editNameCallback or editCommentCallback into edited, which checks the text and sends it with
 * updateProfile. When the controller reports "OK", onControllerCompleted calls reloadProfile
 * again. The modal flag is set when the dialog opens and cleared in edited, so just one edit runs
 * at a time.
 */
#include "UI/Other/Friend/PlayerDetaileLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNode.h"
#include "UI/BatchNodeLoader.h"
#include "UI/EditModalDlg.h"
#include "UI/ModalDlg.h"
#include "UI/Unit/UnitItem.h"
#include "controller/PlayerController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Deck.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

// The shared card layout names its root "FriendDetaileLayer"; this screen registers itself there.
const char* const PlayerDetaileLayer::kClassName[] = {"FriendDetaileLayer", "UnitItem", "BatchNode"};
const LoadFunc PlayerDetaileLayer::kLoadFunc[] = {&loaderFunc<PlayerDetaileLayerLoader>, &loaderFunc<UnitItemLoader>,
                                                  &loaderFunc<BatchNodeLoader>};
const LoaderInfo PlayerDetaileLayer::kLoaderInfo = {3, PlayerDetaileLayer::kClassName, PlayerDetaileLayer::kLoadFunc,
                                                    true, true};

PlayerDetaileLayer* PlayerDetaileLayer::create() { return createNode<PlayerDetaileLayer>(); }

// The controller exists from construction on, so reloadProfile and edited use it without a null
// check.
PlayerDetaileLayer::PlayerDetaileLayer() : m_controller(new PlayerController()) { setTag(kNodeTag); }

PlayerDetaileLayer::~PlayerDetaileLayer() { safeRelease(m_controller); }

ControllerBase* PlayerDetaileLayer::getController() const { return m_controller; }

SEL_CCControlHandler PlayerDetaileLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (SEL_CCControlHandler base = PersonDetailLayer::onResolveCCBCCControlSelector(target, name)) return base;
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnComment") == 0) return cccontrol_selector(PlayerDetaileLayer::btnComment);
    if (strcmp(name, "btnName") == 0) return cccontrol_selector(PlayerDetaileLayer::btnName);
    return nullptr;
}

// The base class enters every time, but the profile is read on the first entry alone; later
// refills come from onControllerCompleted.
void PlayerDetaileLayer::onEnter() {
    PersonDetailLayer::onEnter();
    if (m_loaded) return;
    reloadProfile();
    m_loaded = true;
}

void PlayerDetaileLayer::reloadProfile() {
    Deck* decks = Deck::getInstance();
    Dictionary* deck = decks->getActiveDeck();
    // The leader's position picks the key: a leader_pos of "3" reads "unit_uid_3". The uid is
    // copied into a string, so it stays valid after the deck singleton is destroyed.
    const std::string uid = deck ? RowValue::text(deck, "unit_uid_" + RowValue::text(deck, "leader_pos")) : "";
    Deck::destroyInstance();
    UnitBox* box = UnitBox::getInstance();
    Dictionary* leader = uid.empty() ? nullptr : box->getItem("unit_uid", uid);
    // The row came from the box, so it needs a reference of its own to outlive destroyInstance;
    // safeRelease gives it back once the card is filled.
    if (leader) leader->retain();
    UnitBox::destroyInstance();
    setPropertyWithLeaderUnit(m_controller->getUserProperties(), leader);
    safeRelease(leader);
    // The header is refreshed along with the card, so a changed profile reaches both.
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
}

// Ignores the press while a modal dialog is already open. The flag and the long press stay
// switched until edited runs, so a callback passed in here has to end there.
void PlayerDetaileLayer::showEditDlg(const char* prompt, void (PlayerDetaileLayer::*callback)(int, const std::string&),
                                     int maxLength, const char* defaultText) {
    if (getModalDialogExistFlag()) return;
    setModalDialogExistFlag(true);
    // The dialog's callback type is not a pointer to a member of this class, hence the cast; it
    // holds because this very object is passed as the target.
    EditModalDlg::show(prompt, static_cast<EditModalDlg::SEL_EditResult>(callback), this, "OK", "キャンセル", maxLength,
                       defaultText);
    setLongPressEnabled(false);
}

void PlayerDetaileLayer::btnName(Object*, unsigned int) {
    Player* player = Player::get();
    const std::string name = player ? player->name() : "";
    showEditDlg("名前を入力してください\n(８文字まで)", &PlayerDetaileLayer::editNameCallback, kNameLimit, name.c_str());
}

void PlayerDetaileLayer::btnComment(Object*, unsigned int) {
    Player* player = Player::get();
    const std::string comment = player ? player->comment() : "";
    showEditDlg("プロフィールを入力してください\n(16文字まで)", &PlayerDetaileLayer::editCommentCallback, kCommentLimit,
                comment.c_str());
}

void PlayerDetaileLayer::editNameCallback(int button, const std::string& text) {
    edited(button, text, "name", "ユーザー名に使用できない文字が含まれています。", kNameLimit, true);
}

void PlayerDetaileLayer::editCommentCallback(int button, const std::string& text) {
    edited(button, text, "comment", "コメントに使用できない文字が含まれています。", kCommentLimit, false);
}

// Common end of both edits. The text is taken by value, so shortening it below does not touch the
// caller's string.
void PlayerDetaileLayer::edited(int button, std::string text, const char* key, const char* refusal, int limit,
                                bool isName) {
    // Undone before any early return; otherwise a cancelled or refused edit would leave the
    // buttons and the long press blocked.
    setModalDialogExistFlag(false);
    setLongPressEnabled(true);
    // Button 0 drops the edit, and so does empty text, which means a name or comment cannot be
    // cleared from here.
    if (button == 0 || text.empty()) return;
    // Unchanged text ends here without a request.
    if (text == RowValue::text(m_controller->getUserProperties(), key)) return;
    // Tested on the full text before it is cut, so a banned word beyond the limit refuses the edit
    // too.
    if (StringUtil::isExistNgword(text)) {
        ModalDlg::show("禁則文字", refusal, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // Too long is not a refusal: the notice appears, the text is cut and the request still goes
    // out. A name of length 10 is sent as its first 8.
    if (StringUtil::wlen(text.c_str()) > limit) {
        ModalDlg::show("文字数が\nオーバーしています", nullptr, nullptr, nullptr, nullptr);
        StringUtil::cutStr(text, limit);
    }
    // The edited field carries its text and the other one goes out as an empty string.
    if (isName) updateProfile(text.c_str(), "");
    else updateProfile("", text.c_str());
}

void PlayerDetaileLayer::updateProfile(const char* name, const char* comment) {
    Dictionary* profile = Dictionary::create();
    profile->setObject(String::create(name ? name : ""), "name");
    profile->setObject(String::create(comment ? comment : ""), "comment");
    putData(m_controller, &PlayerController::updateProfile, profile);
}

void PlayerDetaileLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    // Any other result, or a reply that is not a dictionary, leaves the card as it was.
    if (result && RowValue::text(result, "result") == "OK") reloadProfile();
    if (reply) reply->release();
}

}  // namespace N_UI
