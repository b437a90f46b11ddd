/*
 * Announces a finished level-up and blocks the host scene's touches while it is on the stage. load
 * chooses the picture and the sentence from the row's village_type and village_type_id, and shows
 * the pointer by the status set beforehand. The button leads through btnPressed to pressed, which
 * runs the callback and then has the host remove the dialog; onExit gives the host its touches
 * back.
 */
#include "UI/Village/VillageLvUpCompleteDlg.h"

#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Village/VillageLvUpDlgTopParts.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/Fountain.h"
#include "model/RowValue.h"
#include "model/Upgrade.h"

namespace N_UI {

const char* const VillageLvUpCompleteDlg::kClassName[] = {"VillageLvUpCompleteDlg", "AccessoryItem", "PartsTouchPointer"};
// Entry k belongs to class name k above, and the 3 in kLoaderInfo counts both arrays.
const LoadFunc VillageLvUpCompleteDlg::kLoadFunc[] = {
    &loaderFunc<VillageLvUpCompleteDlgLoader>,
    &loaderFunc<AccessoryItemLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo VillageLvUpCompleteDlg::kLoaderInfo = {3, VillageLvUpCompleteDlg::kClassName,
                                                        VillageLvUpCompleteDlg::kLoadFunc, true, true};

// Releases the four bound nodes. m_target is not released, since setCallback takes no reference to
// it.
VillageLvUpCompleteDlg::~VillageLvUpCompleteDlg() {
    engine::safeRelease(m_btnOK);
    engine::safeRelease(m_iconImage);
    engine::safeRelease(m_comment);
    engine::safeRelease(m_pointer);
}

VillageLvUpCompleteDlg* VillageLvUpCompleteDlg::create() { return createNode<VillageLvUpCompleteDlg>(); }

bool VillageLvUpCompleteDlg::init() { return engine::Layer::init(); }

bool VillageLvUpCompleteDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "btnOK") == 0) return LayoutMemberBinding::bind(m_btnOK, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "iconImage") == 0)
        return LayoutMemberBinding::bind(m_iconImage, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "comment") == 0)
        return LayoutMemberBinding::bind(m_comment, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "pointer") == 0)
        return LayoutMemberBinding::bind(m_pointer, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler VillageLvUpCompleteDlg::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                   const char* name) {
    // The name must equal the one in the layout letter for letter; anything else gets no handler.
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(VillageLvUpCompleteDlg::btnPressed);
    return nullptr;
}

void VillageLvUpCompleteDlg::onEnter() {
    AnimDataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) {
        // The state is stored before it is changed, so that onExit can tell whether touches were
        // on. If they were already off, for instance under another dialog, they stay off
        // afterwards.
        m_hostTouchWasOn = host->isTouchEnabled();
        host->setTouchEnabled(false);
    }
    setTouchEnabled(true);
    SoundManager::getInstance()->playSe(kSound);
}

void VillageLvUpCompleteDlg::onExit() {
    AnimDataLayer::onExit();
    setTouchEnabled(false);
    if (BaseScene* host = BaseScene::get())
        if (m_hostTouchWasOn) host->setTouchEnabled(true);
}

// setShowStatus must be called before load: the pointer's visibility is decided here and not
// updated later.
void VillageLvUpCompleteDlg::load(engine::Dictionary* row, const LoaderInfo2*) {
    const std::string type = RowValue::text(row, "village_type");
    const std::string id = RowValue::text(row, "village_type_id");
    addBuildingPicture(m_iconImage, std::atoi(type.c_str()), std::atoi(id.c_str()));
    std::string text;
    switch (std::atoi(type.c_str())) {
    case 1: {
        Fountain* fountains = Fountain::getInstance();
        // The sentence is built as a string of its own while the record is still in use, and the
        // model is let go after that. The line break splits the text over two lines of the label.
        text = RowValue::text(fountains->getRecord(id), "name") + "Lv\nがあがりました！";
        Fountain::destroyInstance();
        break;
    }
    case 3: {
        Upgrade* upgrades = Upgrade::getInstance();
        text = RowValue::text(upgrades->getRecord(id), "name") + "Lv\nがあがりました！";
        Upgrade::destroyInstance();
        break;
    }
    case 2:
        // The workshop has a fixed name and needs no model.
        text = "錬金所Lv\nがあがりました！";
        break;
    // An unknown type leaves the text empty, which clears whatever the layout had put in the
    // label.
    default:
        break;
    }
    if (m_comment) m_comment->setString(text.c_str());
    if (m_pointer) m_pointer->setVisible(m_showStatus == 1);
}

void VillageLvUpCompleteDlg::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The button's tag becomes the callback's value; a sender that is no node gives 0.
    pressed(node ? node->getTag() : 0);
}

void VillageLvUpCompleteDlg::pressed(int value) {
    retain();  // the callback or the removal may drop the last reference
    // The callback runs while the dialog is still in place, and the host is looked up only
    // afterwards.
    if (m_target && m_callback) (m_target->*m_callback)(value);
    BaseScene* host = BaseScene::get();
    if (host) host->removeModalDlg();
    // After the removal, which enables the footer buttons again: the tour keeps the footer locked.
    if (host && m_showStatus == 1) {
        host->setBtnEnable(false);
        host->shieldFooder(true);
    }
    // Must stay last, because m_showStatus is read after the removal and this may delete the
    // dialog.
    release();
}

}  // namespace N_UI
