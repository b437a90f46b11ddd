/*
 * Shows the cost and conditions of a level-up and decides whether OK can be pressed. The layout
 * binds the labels and the button, init fetches the player, and setDisp then fills in the amounts.
 * Either an unmet condition or too little mana takes the OK button away. A press on OK calls the
 * opener's callback and then removes the modal dialog.
 */
#include "UI/Village/VillageLvUpDlgUnderParts.h"

#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/N_QZ.h"

namespace N_UI {

const char* const VillageLvUpDlgUnderParts::kClassName[] = {"VillageLvUpDlgUnderParts"};
const LoadFunc VillageLvUpDlgUnderParts::kLoadFunc[] = {&loaderFunc<VillageLvUpDlgUnderPartsLoader>};
const LoaderInfo2 VillageLvUpDlgUnderParts::kLoaderInfo = {1, VillageLvUpDlgUnderParts::kClassName,
                                                           VillageLvUpDlgUnderParts::kLoadFunc};

VillageLvUpDlgUnderParts::~VillageLvUpDlgUnderParts() {
    engine::safeRelease(m_btnOK);
    engine::safeRelease(m_alertLabel);
    engine::safeRelease(m_haveMana);
    engine::safeRelease(m_needMana);
}

VillageLvUpDlgUnderParts* VillageLvUpDlgUnderParts::create() { return createNode<VillageLvUpDlgUnderParts>(); }

bool VillageLvUpDlgUnderParts::init() {
    if (!DataLayer::init()) return false;
    // Borrowed from the player model and not released in the destructor.
    m_player = Player::get();
    return true;
}

bool VillageLvUpDlgUnderParts::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "btnOK") == 0) return LayoutMemberBinding::bind(m_btnOK, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "alertLabel") == 0)
        return LayoutMemberBinding::bind(m_alertLabel, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "haveMana") == 0)
        return LayoutMemberBinding::bind(m_haveMana, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "needMana") == 0)
        return LayoutMemberBinding::bind(m_needMana, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler VillageLvUpDlgUnderParts::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                     const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(VillageLvUpDlgUnderParts::btnPressed);
    return nullptr;
}

// Starts from an enabled button and an empty alert, then lets each failed check switch OK off;
// neither check switches it on again, so their order does not matter.
void VillageLvUpDlgUnderParts::setDisp(const std::string& condition, int need) {
    auto okAvailable = [this](bool on) {
        if (!m_btnOK) return;
        // Disabled and hidden together, so an unavailable OK neither shows nor reacts.
        m_btnOK->setEnabled(on);
        m_btnOK->setVisible(on);
    };
    if (m_alertLabel) m_alertLabel->setString("");
    okAvailable(true);
    if (!condition.empty()) {
        if (m_alertLabel) m_alertLabel->setString(condition.c_str());
        okAvailable(false);
    }
    if (m_haveMana && m_player) m_haveMana->setString(m_player->getDispVillagePoint().c_str());
    if (m_needMana) m_needMana->setString(N_QZ::intNumberFormat(need).c_str());
    // The amount is copied into an int before the user instance is destroyed, so the comparison
    // below no longer depends on it.
    User* user = User::getInstance();
    const int held = RowValue::intOf(user->getUserBase(), "village_point");
    User::destroyInstance();
    // Exactly enough is accepted: with 500 held, a need of 500 keeps OK, while 501 turns the
    // needed amount red and removes the button.
    if (held < need) {
        if (m_needMana) m_needMana->setColor(engine::Color3B(255, 0, 0));
        okAvailable(false);
    }
}

void VillageLvUpDlgUnderParts::btnPressed(engine::Object* sender, unsigned int) {
    retain();  // the removal takes the dialog and this part with it
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The callback fires for tag 1 alone, and before the removal, while the dialog is still in
    // place. Any other sender just closes the dialog.
    if (node && node->getTag() == 1 && m_target && m_ok) (m_target->*m_ok)(1);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    release();
}

}  // namespace N_UI
