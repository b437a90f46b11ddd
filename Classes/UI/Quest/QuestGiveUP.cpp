/*
 * Asks whether to leave a battle and passes the answer to the callback set with setCallback. Both
 * ways out end in report(): prevPressed and the back key go through pressed() with 0, btnPressed
 * with the tag of its control. onEnter picks the part of the layout that fits a PVP or a normal
 * battle.
 */
#include "UI/Quest/QuestGiveUP.h"

#include <cstring>

#include "UI/ShieldLayerLoader.h"
#include "battle/BattleDataManager.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

namespace N_UI {

// ShieldLayer needs its own loader, listed at the same position in both arrays and counted in
// kLoaderInfo.
const char* const QuestGiveUP::kClassName[] = {"QuestGiveUP", "ShieldLayer"};
const LoadFunc QuestGiveUP::kLoadFunc[] = {&loaderFunc<QuestGiveUPLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo2 QuestGiveUP::kLoaderInfo = {2, QuestGiveUP::kClassName, QuestGiveUP::kLoadFunc};

QuestGiveUP* QuestGiveUP::create() { return createNode<QuestGiveUP>(); }

QuestGiveUP::~QuestGiveUP() {
    engine::Object* members[] = {m_areaName, m_stageName, m_progress, m_pvpNode, m_nomalNode};
    for (engine::Object* m : members) engine::safeRelease(m);
}

bool QuestGiveUP::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
#define GIVEUP_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    GIVEUP_BIND("areaName", m_areaName);
    GIVEUP_BIND("stageName", m_stageName);
    GIVEUP_BIND("progress", m_progress);
    GIVEUP_BIND("pvpNode", m_pvpNode);
    GIVEUP_BIND("nomalNode", m_nomalNode);
#undef GIVEUP_BIND
    return false;
}

engine::SEL_CCControlHandler QuestGiveUP::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(QuestGiveUP::prevPressed);
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(QuestGiveUP::btnPressed);
    return nullptr;
}

void QuestGiveUP::onEnter() {
    DataLayer::onEnter();
    voskbattle::BattleDataManager* battle = voskbattle::BattleDataManager::getInstance();
    // No battle or no stage data counts as not PVP, so the normal node is shown. The stage data is
    // tested before isPVP() is asked.
    const bool pvp = battle && battle->getStageData() && battle->isPVP();
    if (m_pvpNode) m_pvpNode->setVisible(pvp);
    if (m_nomalNode) m_nomalNode->setVisible(!pvp);
}

void QuestGiveUP::prevPressed(engine::Object*, unsigned int) { pressed(0); }

void QuestGiveUP::pressed(int) { report(0); }

void QuestGiveUP::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives 0, the same value as a cancel.
    const int tag = node ? node->getTag() : 0;
    QuestStage* stages = QuestStage::getInstance();
    auto* mark = dynamic_cast<engine::String*>(stages->getSelectedItem());
    // Only a mark of 1 is raised to 2; a missing mark or another value is left as it is. This
    // happens before report(), so the receiver already finds the new mark.
    if (mark && RowValue::intOf(mark) == 1) stages->setSelectedItem(engine::String::create("2"));
    QuestStage::destroyInstance();
    report(tag);
}

void QuestGiveUP::report(int value) {
    // Keeps the layer alive through the callback, which may drop other references, and through its
    // own removal. No member may be touched after release().
    retain();
    if (m_target && m_selector) (m_target->*m_selector)(value);
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace N_UI
