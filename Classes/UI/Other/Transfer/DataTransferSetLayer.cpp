/*
 * Requests a transfer password on entry, shows it with the user ID and offers both for copying or
 * mailing. onEnter starts transferPrepare, and onControllerCompleted stores the password, sets
 * m_answered and fills the labels. The two buttons read that stored state and do nothing while
 * m_answered is false.
 */
#include "UI/Other/Transfer/DataTransferSetLayer.h"

#include <cstring>

#include "UI/ModalDlg.h"
#include "controller/DevicePlatform.h"
#include "controller/TransferController.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Player.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const DataTransferSetLayer::kClassName[] = {"DataTransferSetLayer"};
const LoadFunc DataTransferSetLayer::kLoadFunc[] = {&loaderFunc<DataTransferSetLayerLoader>};
const LoaderInfo DataTransferSetLayer::kLoaderInfo = {1, DataTransferSetLayer::kClassName,
                                                      DataTransferSetLayer::kLoadFunc, true, true};

DataTransferSetLayer* DataTransferSetLayer::create() { return createNode<DataTransferSetLayer>(); }

DataTransferSetLayer::~DataTransferSetLayer() {
    safeRelease(m_shield);
    safeRelease(m_displayUserId);
    safeRelease(m_displayPassword);
    safeRelease(m_controller);
}

bool DataTransferSetLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

ControllerBase* DataTransferSetLayer::getController() const { return m_controller; }

bool DataTransferSetLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // The table holds the addresses of the member pointers, so bind writes straight into the
    // member. A further node needs one more row here, and a release in the destructor if this
    // class owns it; prevBtn and viewTitle are inherited and not released here.
    struct {
        const char* name;
        Node** slot;
    } const members[] = {{"shield", &m_shield},       {"displayUserId", &m_displayUserId},
                         {"displayPassword", &m_displayPassword}, {"prevBtn", &m_prevBtn},
                         {"viewTitle", &m_viewTitle}};
    for (const auto& m : members)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler DataTransferSetLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnSendMail") == 0) return cccontrol_selector(DataTransferSetLayer::btnSendMail);
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(DataTransferSetLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(DataTransferSetLayer::prevPressed);
    return nullptr;
}

void DataTransferSetLayer::onEnter() {
    AnimDataLayer::onEnter();
    // The controller survives a second entry, but the request below is sent every time, and each
    // one makes the server replace the password.
    if (!m_controller) m_controller = new TransferController();
    getData(m_controller, &TransferController::transferPrepare);
}

// Gives an empty string when no player is loaded, so the label, clipboard and mail texts can still
// be built.
std::string DataTransferSetLayer::userId() const {
    Player* player = Player::get();
    return player ? player->userId() : "";
}

// A reply without a data dictionary changes neither the labels nor m_answered, so the buttons stay
// as they were. The reply's reference is given up in either case.
void DataTransferSetLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
    if (data) {
        // Copied into a member because the reply is released below while the buttons need the text
        // later.
        m_password = RowValue::text(data, "password");
        m_answered = true;
        if (auto* label = dynamic_cast<LabelProtocol*>(m_displayUserId)) label->setString(userId().c_str());
        if (auto* label = dynamic_cast<LabelProtocol*>(m_displayPassword)) label->setString(m_password.c_str());
    }
    if (reply) reply->release();
}

// Puts both values on one line: ID 123 and password abc give "ユーザID:123 パスワード:abc".
std::string DataTransferSetLayer::copyText(const std::string& userId, const std::string& password) {
    return "ユーザID:" + userId + " パスワード:" + password;
}

// Gives each value its own line, followed by the notice that the password must be kept private and
// that issuing another one voids it.
std::string DataTransferSetLayer::mailBody(const std::string& userId, const std::string& password) {
    return "【ゼルモラ】の引き継ぎに必要な\nユーザIDと引き継ぎコードとパスワードです。\r\n\r\nユーザID: " + userId +
           "\r\nパスワード: " + password + "\r\n\r\n" +
           "※パスワードは絶対に第三者に教えたり公開しないでください\n※一度パスワードを設定したあとに再度パスワードを発行されますと\n"
           " 古いパスワードは無効となります。ご注意ください";
}

void DataTransferSetLayer::btnPressed(Object*, unsigned int) {
    if (!m_answered) return;
    DevicePlatform::copyPasteBoard(copyText(userId(), m_password));
    // Only a notice: it has no button labels, and callbackDlg is empty, so nothing follows when it
    // closes.
    ModalDlg::show("クリップボードにコピーしました。", callfuncI_selector(DataTransferSetLayer::callbackDlg), this, nullptr,
                   nullptr);
}

void DataTransferSetLayer::btnSendMail(Object*, unsigned int) {
    if (!m_answered) return;
    DevicePlatform::sendMail(kMailSubject, mailBody(userId(), m_password));
}

void DataTransferSetLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
