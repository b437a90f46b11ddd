/*
 * Offers the use of a stamina fruit after a match and reports the result. Each dialog that asks a
 * question answers through dlgClosed(), where a nonzero answer sends the use request; its reply
 * may open another dialog with the same callback. This loop ends when stamina is full, no fruit is
 * left, the reply brings no stamina or the player declines. The footer is shielded while the
 * layer's own dialogs are open.
 */
#include "UI/Other/FliFliRewardLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ModalDlg.h"
#include "UI/Other/StaminaGetStoneDlg.h"
#include "UI/Other/StaminaRecoverLayer.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "controller/FruitController.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/StaminaFruit.h"

using namespace engine;

namespace N_UI {

const char* const FliFliRewardLayer::kClassName[] = {"FliFliRewardLayer"};
const LoadFunc FliFliRewardLayer::kLoadFunc[] = {&loaderFunc<FliFliRewardLayerLoader>};
const LoaderInfo FliFliRewardLayer::kLoaderInfo = {1, FliFliRewardLayer::kClassName, FliFliRewardLayer::kLoadFunc,
                                                   true, true};

FliFliRewardLayer* FliFliRewardLayer::create() { return createNode<FliFliRewardLayer>(); }

FliFliRewardLayer::FliFliRewardLayer() : m_controller(new FruitController()) {}

FliFliRewardLayer::~FliFliRewardLayer() { safeRelease(m_controller); }

ControllerBase* FliFliRewardLayer::getController() const { return m_controller; }

bool FliFliRewardLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    struct {
        const char* name;
        Node** slot;
    } const base[] = {{"bgScreen", &m_bgScreen}, {"bgGradie", &m_bgGradie}, {"prevBtn", &m_prevBtn},
                      {"viewTitle", &m_viewTitle}};
    for (const auto& m : base)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FliFliRewardLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FliFliRewardLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FliFliRewardLayer::prevPressed);
    return nullptr;
}

// One flag drives two opposite settings: shielding on means the host's buttons are off. Each call
// with true needs a later one with false, which dlgClosed() makes.
void FliFliRewardLayer::shieldFooter(bool on) {
    if (BaseScene* host = BaseScene::get()) {
        host->setBtnEnable(!on);
        host->shieldFooder(on);
    }
}

// Opens the stone dialog once the entering transition is over, and only when m_firstTime is
// nonzero.
void FliFliRewardLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    BaseScene* host = BaseScene::get();
    if (!m_firstTime || !host) return;
    auto* dialog = dynamic_cast<StaminaGetStoneDlg*>(loadCCB2(StaminaGetStoneDlg::kLoaderInfo));
    // Returning here comes before the footer is shielded; without a dialog, no callback would
    // arrive to lift the shield.
    if (!dialog) return;
    host->addModalDlg(dialog, 11);
    dialog->setCallback(callfuncI_selector(FliFliRewardLayer::dlgClosed), this);
    m_openDialog = dialog;
    shieldFooter(true);
}

void FliFliRewardLayer::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    BaseScene* host = BaseScene::get();
    if (!node || !host) return;
    // Tag 0 goes to the recovery screen; any other tag asks for confirmation before a fruit is
    // used.
    if (node->getTag() == 0) {
        if (DataLayer* recover = loadCCB2(StaminaRecoverLayer::kLoaderInfo)) replaceLayer(recover, true, true);
        return;
    }
    auto* dialog = dynamic_cast<StaminaWarnDlg*>(loadCCB2(StaminaWarnDlg::kLoaderInfo));
    if (!dialog) return;
    Player* player = Player::get();
    // Without a player this is false, so the dialog is initialised with 1, just as for stamina
    // below the maximum.
    const bool full = player && player->maxStamina() == player->getCurrentStamina();
    dialog->initialize(full ? 0 : 1);
    shieldFooter(true);
    host->addModalDlg(dialog, 11);
    dialog->setCallback(callfuncI_selector(FliFliRewardLayer::dlgClosed), this);
    m_openDialog = dialog;
}

// Shared by the stone dialog, the warning dialog and the "not enough" dialog below, so a nonzero
// answer from any of them uses a fruit. The pointer is dropped first, as that dialog has closed.
void FliFliRewardLayer::dlgClosed(int answer) {
    m_openDialog = nullptr;
    if (answer != 0) getData(m_controller, &FruitController::useFruit);
    shieldFooter(false);
}

void FliFliRewardLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
    auto* stamina = data ? dynamic_cast<Dictionary*>(data->objectForKey("user_stamina")) : nullptr;
    // The header is refreshed for every reply, even one that carries no stamina.
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
    // A failed use brings no stamina: nothing to announce.
    if (stamina) {
        const int current = RowValue::intOf(stamina, "current_stamina");
        const int max = RowValue::intOf(stamina, "max_stamina");
        StaminaFruit* fruit = StaminaFruit::getInstance();
        // The count is read before destroyInstance(), since the pointer must not be used after it.
        const int available = fruit->getAvailableFruit();
        StaminaFruit::destroyInstance();
        // Full stamina is tested first, so the player is not offered another fruit when there is
        // nothing to recover.
        if (current == max) {
            ModalDlg::show("スタミナが全回復しました", nullptr, nullptr, nullptr, nullptr);
        } else if (available != 0) {
            char text[256];
            // The first number is the missing stamina and the second the fruits left: with 20 of
            // 50 and 3 fruits, the text shows 30 and 3.
            snprintf(text, sizeof text,
                     "スタミナが足りません\nスタミナの実を使うと\nスタミナが%d回復します\n\n現在の所持数%d個", max - current,
                     available);
            ModalDlg::show(text, callfuncI_selector(FliFliRewardLayer::dlgClosed), this, "使う", "閉じる");
        } else {
            ModalDlg::show("スタミナの実がなくなりました", nullptr, nullptr, nullptr, nullptr);
        }
    }
    // The reply is released last, because result, data and stamina are read from inside it.
    if (reply) reply->release();
}

void FliFliRewardLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
