/*
 * Shows the fruit count and runs the chain from a button to a used fruit. In btnPressed, tag 0
 * pushes the shake screen, while another tag shields the scene's buttons and opens the warning
 * dialog. Its answer reaches dlgClosed, where a non-zero value starts the request, and
 * onControllerCompleted takes the reply, refreshes the count and announces the result. That
 * announcement can offer a further fruit and lead back to dlgClosed, so the chain can repeat.
 */
#include "UI/Other/StaminaRecoverLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/ModalDlg.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "controller/FruitController.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/Control.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/StaminaFruit.h"

using namespace engine;

namespace N_UI {

const char* const StaminaRecoverLayer::kClassName[] = {"StaminaRecoverLayer"};
const LoadFunc StaminaRecoverLayer::kLoadFunc[] = {&loaderFunc<StaminaRecoverLayerLoader>};
const LoaderInfo StaminaRecoverLayer::kLoaderInfo = {1, StaminaRecoverLayer::kClassName, StaminaRecoverLayer::kLoadFunc,
                                                     true, true};

StaminaRecoverLayer* StaminaRecoverLayer::create() { return createNode<StaminaRecoverLayer>(); }

bool StaminaRecoverLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // The reference from new belongs to the layer and is given up in the destructor.
    m_controller = new FruitController();
    return true;
}

StaminaRecoverLayer::~StaminaRecoverLayer() {
    safeRelease(m_controller);
    safeRelease(m_btnRecover);
    safeRelease(m_count);
}

ControllerBase* StaminaRecoverLayer::getController() const { return m_controller; }

bool StaminaRecoverLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "btnRecover") == 0)
        return LayoutMemberBinding::bind(m_btnRecover, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "count") == 0) return LayoutMemberBinding::bind(m_count, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgScreen") == 0)
        return LayoutMemberBinding::bind(m_bgScreen, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler StaminaRecoverLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(StaminaRecoverLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(StaminaRecoverLayer::prevPressed);
    return nullptr;
}

void StaminaRecoverLayer::onEnter() {
    AnimDataLayer::onEnter();
    showCount();
}

void StaminaRecoverLayer::showCount() {
    StaminaFruit* fruit = StaminaFruit::getInstance();
    // Kept in a member because onControllerCompleted needs the number after the singleton has been
    // given back.
    m_fruitCount = fruit->getAvailableFruit();
    StaminaFruit::destroyInstance();
    // With no fruit left there is nothing to use, so the recover button is locked.
    if (m_fruitCount == 0) {
        if (auto* button = dynamic_cast<Control*>(m_btnRecover)) {
            button->setTouchEnabled(false);
            button->setEnabled(false);
        }
    }
    char text[32];
    // The buffer holds the longest int, the three UTF-8 bytes of the counter word and the
    // terminator.
    snprintf(text, sizeof text, "%d個", m_fruitCount);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_count)) label->setString(text);
}

void StaminaRecoverLayer::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    BaseScene* host = BaseScene::get();
    // Nothing has been shielded yet at this point, so leaving here needs no undoing.
    if (!node || !host) return;
    if (node->getTag() == 0) {
        if (DataLayer* shake = loadCCB2(FliFliLayer::kLoaderInfo)) pushLayer(shake, true, true);
        return;
    }
    // The shield goes up before the dialog is loaded. It is taken down in the branch below if
    // loading fails, and otherwise in dlgClosed.
    host->setBtnEnable(false);
    host->shieldFooder(true);
    auto* dialog = dynamic_cast<StaminaWarnDlg*>(loadCCB2(StaminaWarnDlg::kLoaderInfo));
    if (!dialog) {
        host->setBtnEnable(true);
        host->shieldFooder(false);
        return;
    }
    Player* player = Player::get();
    // Decides the dialog's kind: 50 of 50 gives 0, 49 of 50 gives 1. Without a player the stamina
    // counts as not full.
    const bool full = player && player->maxStamina() == player->getCurrentStamina();
    dialog->initialize(full ? 0 : 1);
    dialog->setCallback(callfuncI_selector(StaminaRecoverLayer::dlgClosed), this);
    // A plain pointer without a reference; dlgClosed clears it.
    m_openDialog = dialog;
    host->addModalDlg(dialog, 11);
}

// Receives the answer of the warning dialog and of the offer made in onControllerCompleted. The
// shield is lifted for every answer, 0 included.
void StaminaRecoverLayer::dlgClosed(int answer) {
    m_openDialog = nullptr;
    if (answer != 0) getData(m_controller, &FruitController::useFruit);
    if (BaseScene* host = BaseScene::get()) {
        host->setBtnEnable(true);
        host->shieldFooder(false);
    }
}

void StaminaRecoverLayer::onControllerCompleted(Object* reply) {
    // Each step gives null when the reply is missing or has another shape, so stamina is set only
    // if the whole path exists, and then result is not null either.
    auto* result = dynamic_cast<Dictionary*>(reply);
    auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
    auto* stamina = data ? dynamic_cast<Dictionary*>(data->objectForKey("user_stamina")) : nullptr;
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
    // Has to run before the texts below, which use the refreshed m_fruitCount.
    showCount();
    // Without the new stamina the reply is no success: nothing to announce.
    if (stamina && RowValue::text(result, "result") == "OK") {
        const int current = RowValue::intOf(stamina, "current_stamina");
        const int max = RowValue::intOf(stamina, "max_stamina");
        if (current == max) {
            ModalDlg::show("スタミナが全回復しました", nullptr, nullptr, nullptr, nullptr);
        } else if (m_fruitCount != 0) {
            char text[256];
            // The first number is the stamina still missing: with 20 of 50 and two fruits the text
            // says 30 and 2.
            snprintf(text, sizeof text,
                     "スタミナが足りません\nスタミナの実を使うと\nスタミナが%d回復します\n\n現在の所持数%d個", max - current,
                     m_fruitCount);
            ModalDlg::show(text, callfuncI_selector(StaminaRecoverLayer::dlgClosed), this, "使う", "閉じる");
        } else {
            ModalDlg::show("スタミナの実がなくなりました", nullptr, nullptr, nullptr, nullptr);
        }
    }
    // This method gives up the reference to the reply, so neither it nor the rows inside may be
    // used afterwards.
    if (reply) reply->release();
}

void StaminaRecoverLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
