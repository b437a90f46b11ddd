/*
 * Runs a modal sale dialog that has a confirm panel and a complete panel in one layout, and hides
 * whichever is not wanted. The caller sets the callback, then calls one of the two show methods,
 * which fill the labels. Button presses and the back key both end in pressed, which reports a tag
 * and then has the host scene remove the dialog. While the dialog is on stage the host scene's
 * touches are off, and leaving restores them.
 */
#include "UI/Unit/Accessory/AccessorySaleDlg.h"

#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Accessory/UI_AccessorySaleDlg";

// A null node or one that is not a label fails the cast and is skipped, so a layout may omit any
// text.
void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

const char* const AccessorySaleDlg::kClassName[] = {"AccessorySaleDlg"};
const LoadFunc AccessorySaleDlg::kLoadFunc[] = {&loaderFunc<AccessorySaleDlgLoader>};
const LoaderInfo AccessorySaleDlg::kLoaderInfo = {1, AccessorySaleDlg::kClassName, AccessorySaleDlg::kLoadFunc, true,
                                                  true};

AccessorySaleDlg* AccessorySaleDlg::create() { return createNode<AccessorySaleDlg>(); }

AccessorySaleDlg::~AccessorySaleDlg() {
    safeRelease(m_saleConfirmDlg);
    safeRelease(m_confirmMsg);
    safeRelease(m_confirmPrice);
    safeRelease(m_pictPos);
    safeRelease(m_saleCompleteDlg);
    safeRelease(m_completeMsg);
    safeRelease(m_beforeMoney);
    safeRelease(m_afterMoney);
    safeRelease(m_btnOK);
    safeRelease(m_btnCancel);
}

// Each member bound here has its release in the destructor; keep the two lists in step, and add
// the name to member() as well if it is to be found there.
bool AccessorySaleDlg::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_saleConfirmDlg, "saleConfirmDlg");
    VOSK_BIND(m_confirmMsg, "confirmMsg");
    VOSK_BIND(m_confirmPrice, "confirmPrice");
    VOSK_BIND(m_pictPos, "pictPos");
    VOSK_BIND(m_saleCompleteDlg, "saleCompleteDlg");
    VOSK_BIND(m_completeMsg, "completeMsg");
    VOSK_BIND(m_beforeMoney, "beforeMoney");
    VOSK_BIND(m_afterMoney, "afterMoney");
    VOSK_BIND(m_btnOK, "btnOK");
    VOSK_BIND(m_btnCancel, "btnCancel");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler AccessorySaleDlg::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(AccessorySaleDlg::btnPressed);
    return nullptr;
}

Node* AccessorySaleDlg::member(const std::string& name) const {
    const std::pair<const char*, Node*> all[] = {
        {"saleConfirmDlg", m_saleConfirmDlg}, {"confirmMsg", m_confirmMsg},   {"confirmPrice", m_confirmPrice},
        {"pictPos", m_pictPos},               {"saleCompleteDlg", m_saleCompleteDlg},
        {"completeMsg", m_completeMsg},       {"beforeMoney", m_beforeMoney}, {"afterMoney", m_afterMoney},
        {"btnOK", m_btnOK},                   {"btnCancel", m_btnCancel},
    };
    for (const auto& m : all)
        if (name == m.first) return m.second;
    return nullptr;
}

std::string AccessorySaleDlg::commas(const std::string& digits) {
    std::string out;
    N_QZ::numberFormat(out, digits.c_str());
    return out;
}

void AccessorySaleDlg::onEnter() {
    DataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) {
        // The earlier state is kept so that onExit restores touches only if they were on. If
        // something else had already turned the host's touches off, closing this dialog leaves
        // them off.
        m_hostTouchWasOn = host->isTouchEnabled();
        host->setTouchEnabled(false);
    }
    setTouchEnabled(true);
}

void AccessorySaleDlg::onExit() {
    setTouchEnabled(false);
    // The host scene's own touches (its header) come back with the dialog gone.
    if (BaseScene* host = BaseScene::get())
        if (m_hostTouchWasOn) host->setTouchEnabled(true);
    DataLayer::onExit();
}

void AccessorySaleDlg::showConfirmDlg(const std::string& name, const std::string& price, const std::string& accessoryId,
                                      const std::string& rarity) {
    if (m_saleCompleteDlg) m_saleCompleteDlg->setVisible(false);
    setLabel(m_confirmPrice, commas(price));
    setLabel(m_confirmMsg, name + " を売却します");
    // The texts are set before the thumbnail is loaded, so a failed load or an absent pictPos
    // costs only the picture. atoi turns an id or rarity without leading digits into 0.
    auto* thumbnail = dynamic_cast<AccessoryItem*>(loadCCB2(AccessoryItem::kLoaderInfo));
    if (!thumbnail || !m_pictPos) return;
    thumbnail->setPict(std::atoi(accessoryId.c_str()));
    thumbnail->setRarity(std::atoi(rarity.c_str()));
    m_pictPos->addChild(thumbnail);
}

void AccessorySaleDlg::showCompleteDlg(const std::string& name, const std::string& price, const std::string& before,
                                       const std::string& after) {
    if (m_saleConfirmDlg) m_saleConfirmDlg->setVisible(false);
    // Hiding Cancel also steers the back key: keyBackClickedDlg tests its visibility and falls
    // through to OK.
    if (m_btnCancel) {
        m_btnCancel->setVisible(false);
        m_btnCancel->setEnabled(false);
    }
    // With Cancel gone, OK moves to the middle and keeps its height: in a dialog 600 wide, x
    // becomes 300.
    if (m_btnOK) m_btnOK->setPosition(Point(getContentSize().width * 0.5f, m_btnOK->getPosition().y));
    setLabel(m_completeMsg, name + " を\n " + commas(price) + " ゴールドで売却しました");
    setLabel(m_beforeMoney, commas(before));
    setLabel(m_afterMoney, commas(after));
    SoundManager::getInstance()->playSe(kDoneSe);
}

void AccessorySaleDlg::btnPressed(Object* sender, unsigned int) {
    // A sender that is null or not a node reports tag 0.
    auto* node = dynamic_cast<Node*>(sender);
    pressed(node ? node->getTag() : 0);
}

void AccessorySaleDlg::keyBackClickedDlg() {
    // Back acts as Cancel on the confirm form and as OK on the complete form, where Cancel is
    // hidden. If neither button is bound the tag is 0, and the dialog still closes.
    ControlButton* button = m_btnCancel && m_btnCancel->isVisible() ? m_btnCancel : m_btnOK;
    pressed(button ? button->getTag() : 0);
}

void AccessorySaleDlg::pressed(int tag) {
    // The extra reference lasts until the autorelease pool drains. It keeps this object alive if
    // the callback or removeModalDlg drops the last other reference while this method is still
    // running.
    retain();
    autorelease();
    // The callback runs before the removal, so the dialog is still valid while the target handles
    // the tag.
    if (m_target && m_callback) (m_target->*m_callback)(tag);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(this);
}

}  // namespace N_UI
