/*
 * Turns a button press into one callback carrying the button's tag, then takes the dialog off the
 * scene. The button event arrives in btnPressed, which hands the tag on to pressed.
 */
#include "UI/Other/StaminaGetStoneDlg.h"

#include <cstring>

#include "UI/BaseScene.h"

using namespace engine;

namespace N_UI {

const char* const StaminaGetStoneDlg::kClassName[] = {"StaminaGetStoneDlg"};
const LoadFunc StaminaGetStoneDlg::kLoadFunc[] = {&loaderFunc<StaminaGetStoneDlgLoader>};
const LoaderInfo StaminaGetStoneDlg::kLoaderInfo = {1, StaminaGetStoneDlg::kClassName, StaminaGetStoneDlg::kLoadFunc,
                                                    false, false};

StaminaGetStoneDlg* StaminaGetStoneDlg::create() { return createNode<StaminaGetStoneDlg>(); }

SEL_CCControlHandler StaminaGetStoneDlg::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(StaminaGetStoneDlg::btnPressed);
    return nullptr;
}

void StaminaGetStoneDlg::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    pressed(node ? node->getTag() : 0);
}

void StaminaGetStoneDlg::pressed(int tag) {
    // The holder lets go of this dialog when it closes; stay alive through the callback.
    retain();
    // Runs before the removal, and only if setCallback gave both parts.
    if (m_target && m_selector) (m_target->*m_selector)(tag);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(this);
    // Balances the retain above, but later, when the pool is drained, so the button code that led
    // here can still return through living objects.
    autorelease();
}

}  // namespace N_UI
