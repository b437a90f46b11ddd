/*
 * Fills the pause menu's texts when it enters the scene and turns button tags into either a direct
 * answer to the battle or a sub-dialog. onEnter picks one of three sources: fixed arena texts, the
 * tutorial's row, or the ordinary stage's rows. A press on close goes straight to pressed(0),
 * while the other buttons go through openDialog, which takes the menu off its parent. The dialog
 * answers in dlgClosed, which puts the menu back on 0 or hands a non-zero value to the receiver.
 * The retain in openDialog is paired with the release in dlgClosed, so each opened dialog must
 * answer exactly once.
 */
#include "UI/Quest/QuestMenu.h"

#include <cstdio>
#include <cstring>

#include "UI/Quest/QuestGiveUP.h"
#include "UI/Quest/QuestHelp.h"
#include "UI/Quest/QuestOption.h"
#include "UI/ShieldLayerLoader.h"
#include "battle/BattleDataManager.h"
#include "battle/StageData.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"

using namespace engine;

namespace N_UI {

const char* const QuestMenu::kClassName[] = {"QuestMenu", "ShieldLayer"};
// Entries pair by index with kClassName, and the 2 in kLoaderInfo is the length of both arrays, so
// a new class needs an entry in each and a higher count.
const LoadFunc QuestMenu::kLoadFunc[] = {&loaderFunc<QuestMenuLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo2 QuestMenu::kLoaderInfo = {2, QuestMenu::kClassName, QuestMenu::kLoadFunc};

namespace {

// A layout that binds no label leaves the slot null, and the text is then skipped.
void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

QuestMenu* QuestMenu::create() { return createNode<QuestMenu>(); }

QuestMenu::~QuestMenu() {
    // The slots that onAssignCCBMemberVariable can fill, so a new binding needs an entry here too.
    // m_target is left out because setCallback stores it without a retain.
    Object* members[] = {m_stageName,  m_subject,        m_nonSpeedBonus,  m_limitTime,    m_speedBonus,
                         m_bonusStageName, m_bonusLimitTime, m_bonusTime[0], m_bonusTime[1], m_bonusTime[2]};
    for (Object* m : members) safeRelease(m);
}

bool QuestMenu::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma operator runs bind and then makes the return value true, so a matched name counts as
// handled whatever bind gives back.
#define MENU_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    MENU_BIND("stageName", m_stageName);
    MENU_BIND("subject", m_subject);
    MENU_BIND("nonSpeedBonus", m_nonSpeedBonus);
    MENU_BIND("limitTime", m_limitTime);
    MENU_BIND("speedBonus", m_speedBonus);
    MENU_BIND("bonusStageName", m_bonusStageName);
    MENU_BIND("bonusLimitTime", m_bonusLimitTime);
    MENU_BIND("bonusTime0", m_bonusTime[0]);
    MENU_BIND("bonusTime1", m_bonusTime[1]);
    MENU_BIND("bonusTime2", m_bonusTime[2]);
#undef MENU_BIND
    return false;
}

SEL_CCControlHandler QuestMenu::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(QuestMenu::btnPressed);
    return nullptr;
}

// Uses the same names as the layout binding. Null means either an unknown name or a slot that was
// not bound.
Node* QuestMenu::member(const char* name) const {
    const std::pair<const char*, Node*> members[] = {
        {"stageName", m_stageName},       {"subject", m_subject},        {"nonSpeedBonus", m_nonSpeedBonus},
        {"limitTime", m_limitTime},       {"speedBonus", m_speedBonus},  {"bonusStageName", m_bonusStageName},
        {"bonusLimitTime", m_bonusLimitTime}, {"bonusTime0", m_bonusTime[0]}, {"bonusTime1", m_bonusTime[1]},
        {"bonusTime2", m_bonusTime[2]}};
    for (const auto& m : members)
        if (name && strcmp(name, m.first) == 0) return m.second;
    return nullptr;
}

// Seconds are dropped only when they are zero: 150 gives "2分30秒以内にクリア", 180 gives "3分以内にクリア", and
// 45 gives "0分45秒以内にクリア".
std::string QuestMenu::limitText(int seconds) {
    char text[64];
    const int m = seconds / 60;
    const int s = seconds % 60;
    if (s != 0) std::snprintf(text, sizeof text, "%d分%d秒以内にクリア", m, s);
    else std::snprintf(text, sizeof text, "%d分以内にクリア", m);
    return text;
}

void QuestMenu::onEnter() {
    DataLayer::onEnter();
    voskbattle::BattleDataManager* battle = voskbattle::BattleDataManager::getInstance();
    // Without a battle manager the stage is null too, which skips both special cases below and
    // ends in the ordinary path with stage id "0".
    voskbattle::StageData* stage = battle ? battle->getStageData() : nullptr;
    if (stage && battle->isPVP()) {
        show(m_subject, false);
        setText(m_stageName, "コロシアム");
        setText(m_limitTime, "5分以内にクリア");
        return;
    }
    if (stage && battle->isTutorial()) {
        Tutorial* tutorial = Tutorial::getInstance();
        Dictionary* row = tutorial ? tutorial->getQuestStageMaster(std::to_string(battle->getTutorialId())) : nullptr;
        show(m_subject, false);
        setText(m_stageName, RowValue::text(row, "stage_name"));
        setText(m_limitTime, "制限時間なし");
        // Dropped only after the row obtained from this instance has been read.
        Tutorial::destroyInstance();
        return;
    }
    const std::string stageId = std::to_string(stage ? stage->stage_id : 0);
    QuestStage* stages = QuestStage::getInstance();
    Dictionary* master = stages ? stages->getMasterDataWithStageId(stageId) : nullptr;
    // Two rows for one stage id: the time limit comes from this one, the name and the time goals
    // from the master row.
    Dictionary* played = stages ? stages->getItem("u_quest_stage.stage_id", stageId) : nullptr;
    const std::string limit = limitText(RowValue::intOf(played, "limit_time"));
    // Both panels' labels get the limit, since the panel to show is chosen only further down.
    setText(m_bonusLimitTime, limit);
    setText(m_limitTime, limit);
    const std::string name = RowValue::text(master, "stage_name");
    const std::string star1 = RowValue::text(master, "timeattack_star1");
    // The first time goal alone decides the panel; the second and third are shown as they are,
    // even when empty. The stage name goes to the label of the panel that becomes visible.
    if (!star1.empty()) {
        show(m_speedBonus, true);
        show(m_nonSpeedBonus, false);
        setText(m_bonusStageName, name);
        setText(m_bonusTime[0], star1);
        setText(m_bonusTime[1], RowValue::text(master, "timeattack_star2"));
        setText(m_bonusTime[2], RowValue::text(master, "timeattack_star3"));
    } else {
        show(m_speedBonus, false);
        show(m_nonSpeedBonus, true);
        setText(m_stageName, name);
    }
    QuestStage::destroyInstance();
}

void QuestMenu::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    // Tags are the EButton values. A sender that is not a node gets -1, which matches no case.
    const int tag = node ? node->getTag() : -1;
    switch (tag) {
    case kClose:
        pressed(0);
        break;
    case kOption:
    case kHelp:
        openDialog(tag);
        break;
    case kGiveUp: {
        voskbattle::BattleDataManager* battle = voskbattle::BattleDataManager::getInstance();
        // A tutorial battle cannot be given up: the press ends here and the menu stays on screen.
        if (battle && battle->getStageData() && battle->isTutorial()) return;
        openDialog(tag);
        break;
    }
    default:
        break;
    }
}

void QuestMenu::openDialog(int button) {
    // The menu waits off the screen; this reference keeps it until the dialog answers.
    retain();
    // No cleanup, because dlgClosed(0) adds this same menu again; pressed(), which ends the menu,
    // passes true instead.
    removeFromParentAndCleanup(false);
    voskbattle::BattleDataManager* battle = voskbattle::BattleDataManager::getInstance();
    // The arena's exit never reads the mark, so an arena battle does not set it.
    const bool arena = battle && battle->getStageData() && battle->isPVP();
    if (button == kGiveUp && !arena) {
        QuestStage* stages = QuestStage::getInstance();
        stages->setSelectedItem(String::create("1"));
        QuestStage::destroyInstance();
    }
    Node* dialog = nullptr;
    // All three dialogs answer through this one selector. QuestOption reports only 0, so closing
    // it brings the menu back.
    const SEL_CallFuncI closed = callfuncI_selector(QuestMenu::dlgClosed);
    if (button == kOption) {
        if (auto* d = dynamic_cast<QuestOption*>(loadCCBFullScreenNS(QuestOption::kLoaderInfo))) {
            d->setCallback(closed, this);
            dialog = d;
        }
    } else if (button == kHelp) {
        if (auto* d = dynamic_cast<QuestHelp*>(loadCCBFullScreenNS(QuestHelp::kLoaderInfo))) {
            d->setCallback(closed, this);
            dialog = d;
        }
    } else if (auto* d = dynamic_cast<QuestGiveUP*>(loadCCBFullScreenNS(QuestGiveUP::kLoaderInfo))) {
        d->setCallback(closed, this);
        dialog = d;
    }
    // Going through dlgClosed also balances the retain above. Without a receiver there is no
    // parent to return to, so the menu is just released.
    if (!dialog || !m_target) {
        dlgClosed(0);  // no dialog to wait for: the menu comes back
        return;
    }
    dialog->setPosition(Point(Director::getInstance()->getWinSize().width * 0.5f, 0));
    m_target->addChild(dialog, kDialogZOrder);
}

void QuestMenu::dlgClosed(int value) {
    if (value == 0) {
        if (m_target) {
            setPosition(Point(Director::getInstance()->getWinSize().width * 0.5f, 0));
            m_target->addChild(this, kDialogZOrder);
        }
        // Comes after addChild, when the parent already holds the menu; released earlier, the menu
        // could be destroyed before it is back on screen.
        release();
        return;
    }
    // The menu is off the screen here, so the reference from openDialog may be its last. The
    // receiver is called first, and nothing touches a member after the release.
    if (m_target && m_selector) (m_target->*m_selector)(value);
    release();
}

void QuestMenu::pressed(int value) {
    // The receiver's reaction or the removal may drop the last outside reference, so this one
    // keeps the object valid until the final line.
    retain();
    if (m_target && m_selector) (m_target->*m_selector)(value);
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace N_UI
