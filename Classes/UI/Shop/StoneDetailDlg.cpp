/*
 * Shows how many bought and free stones the player holds. Entering the scene fills both counts and
 * locks the close button, and the end of an animation unlocks it. Closing calls the owner's
 * callback and then takes the dialog off the host scene.
 */
#include "UI/Shop/StoneDetailDlg.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Player.h"

namespace N_UI {

namespace {

// Writes for example "12個". A null node or one that is not a label is skipped, since the cast then
// gives null. The 32 bytes hold any int with its suffix.
void setCount(engine::Node* node, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%d個", n);
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

}  // namespace

const char* const StoneDetailDlg::kClassName[] = {"StoneDetailDlg"};
const LoadFunc StoneDetailDlg::kLoadFunc[] = {&loaderFunc<StoneDetailDlgLoader>};
const LoaderInfo StoneDetailDlg::kLoaderInfo = {1, kClassName, kLoadFunc, true, true};

StoneDetailDlg* StoneDetailDlg::create() { return createNode<StoneDetailDlg>(); }

StoneDetailDlg::~StoneDetailDlg() {
    // Releases the three nodes bound by onAssignCCBMemberVariable.
    engine::safeRelease(m_buyStone);
    engine::safeRelease(m_freeStone);
    engine::safeRelease(m_btnClose);
}

engine::SEL_CCControlHandler StoneDetailDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(StoneDetailDlg::btnPressed);
    return nullptr;
}

bool StoneDetailDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "buyStone") == 0) return LayoutMemberBinding::bind(m_buyStone, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "freeStone") == 0) return LayoutMemberBinding::bind(m_freeStone, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btnClose") == 0) return LayoutMemberBinding::bind(m_btnClose, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void StoneDetailDlg::onEnter() {
    AnimDataLayer::onEnter();
    // Locked until completedAnimationSequenceNamed, so the dialog cannot be closed while it is
    // still opening.
    if (m_btnClose) m_btnClose->setTouchEnabled(false);
    // Read on each entry, so the counts are those of that moment; without a Player both show 0.
    Player* player = Player::get();
    setCount(m_buyStone, player ? player->stonePay() : 0);
    setCount(m_freeStone, player ? player->stoneFree() : 0);
}

void StoneDetailDlg::onExit() {
    AnimDataLayer::onExit();
    setTouchEnabled(false);
}

void StoneDetailDlg::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // The name is not compared, so the end of any sequence unlocks the button.
    if (m_btnClose) m_btnClose->setTouchEnabled(true);
}

void StoneDetailDlg::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    pressed(node ? node->getTag() : 0);
}

void StoneDetailDlg::pressed(int tag) {
    // Removal from the host can drop the last reference, so the dialog holds itself until the
    // autorelease. The callback runs first, while the dialog is still on the scene.
    retain();
    if (m_target && m_member) (m_target->*m_member)(tag);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(this);
    autorelease();
}

}  // namespace N_UI
