/*
 * Fills in the fruit count, locks the OK button when the argument is zero, and passes a pressed
 * button's tag to the opener's callback. The layout binds the three nodes and the btnPressed
 * handler by name, and initialize writes to those nodes, so it has to run after the layout is
 * loaded. A press goes from btnPressed to pressed, which calls back first and only then removes
 * the dialog.
 */
#include "UI/Other/StaminaWarnDlg.h"

#include <cstdio>
#include <cstring>

#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/Control.h"
#include "model/StaminaFruit.h"

using namespace engine;

namespace N_UI {

const char* const StaminaWarnDlg::kClassName[] = {"StaminaWarnDlg"};
const LoadFunc StaminaWarnDlg::kLoadFunc[] = {&loaderFunc<StaminaWarnDlgLoader>};
const LoaderInfo StaminaWarnDlg::kLoaderInfo = {1, StaminaWarnDlg::kClassName, StaminaWarnDlg::kLoadFunc, false, false};

StaminaWarnDlg* StaminaWarnDlg::create() { return createNode<StaminaWarnDlg>(); }

StaminaWarnDlg::~StaminaWarnDlg() {
    safeRelease(m_count);
    safeRelease(m_warning);
    safeRelease(m_btnOk);
}

bool StaminaWarnDlg::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "count") == 0) return LayoutMemberBinding::bind(m_count, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "warning") == 0)
        return LayoutMemberBinding::bind(m_warning, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btnOk") == 0) return LayoutMemberBinding::bind(m_btnOk, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler StaminaWarnDlg::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(StaminaWarnDlg::btnPressed);
    return nullptr;
}

void StaminaWarnDlg::initialize(int notFull) {
    StaminaFruit* fruit = StaminaFruit::getInstance();
    char text[64];
    // In UTF-8 the fixed characters take 24 bytes and the longest int 11, so 36 bytes with the
    // terminator fit in the 64.
    snprintf(text, sizeof text, "現在の所持数：%d個", fruit->getAvailableFruit());
    StaminaFruit::destroyInstance();
    if (auto* label = dynamic_cast<LabelProtocol*>(m_count)) label->setString(text);
    // Any nonzero value leaves the warning and the button as the layout made them.
    if (notFull != 0) return;
    if (m_warning) m_warning->setVisible(true);
    if (auto* ok = dynamic_cast<Control*>(m_btnOk)) {
        ok->setTouchEnabled(false);
        ok->setEnabled(false);
    }
}

void StaminaWarnDlg::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    // A sender that is not a Node is reported as tag 0.
    pressed(node ? node->getTag() : 0);
}

void StaminaWarnDlg::pressed(int tag) {
    // Removing the dialog may drop its last reference, so this one keeps the object alive until
    // the function is done.
    retain();
    if (m_target && m_selector) (m_target->*m_selector)(tag);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    release();
}

}  // namespace N_UI
