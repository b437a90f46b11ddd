/*
 * Shows the details of the stage named by stage_id in the send dictionary, and reports which
 * button closed it. The opener writes that id before adding the dialog, since onEnter is where it
 * is read and the stage and rewards are looked up. Pictures and labels go into nodes bound earlier
 * from the layout. A button press calls the stored callback with the button's tag and then removes
 * the dialog through the BaseScene.
 */
#include "UI/Quest/QuestStageDetailDlg.h"

#include <cstdio>
#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/ModelContainer.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestStageDetailDlg";
}

const char* const QuestStageDetailDlg::kClassName[] = {"QuestStageDetailDlg", "UnitItem", "BatchNode"};
const LoadFunc QuestStageDetailDlg::kLoadFunc[] = {&loaderFunc<QuestStageDetailDlgLoader>, &loaderFunc<UnitItemLoader>,
                                                   &loaderFunc<BatchNodeLoader>};
// Three names, three loaders and a count of 3 have to stay in step; "UnitItem" pairs with
// UnitItemLoader.
const LoaderInfo QuestStageDetailDlg::kLoaderInfo = {3, kClassName, kLoadFunc, true, true};

QuestStageDetailDlg* QuestStageDetailDlg::create() { return createNode<QuestStageDetailDlg>(); }

QuestStageDetailDlg::~QuestStageDetailDlg() {
    safeRelease(m_stageIcon);
    safeRelease(m_unitNode);
    safeRelease(m_stageName);
    safeRelease(m_needStamina);
    safeRelease(m_difficulty);
    // Iterates by reference so that safeRelease works on the array slots themselves, not on
    // copies.
    for (Node*& n : m_reward) safeRelease(n);
}

bool QuestStageDetailDlg::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define QSD_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QSD_BIND("stageIcon", m_stageIcon);
    QSD_BIND("unitNode", m_unitNode);
    QSD_BIND("stageName", m_stageName);
    QSD_BIND("needStamina", m_needStamina);
    // Names are compared exactly, so this spelling has to equal the one in the layout; changing it
    // on one side leaves m_difficulty null.
    QSD_BIND("difficultuLv", m_difficulty);
    // The digit in the name is the reward's position, and onEnter fills the slots by that index.
    QSD_BIND("clearReward0", m_reward[0]);
    QSD_BIND("clearReward1", m_reward[1]);
    QSD_BIND("clearReward2", m_reward[2]);
    QSD_BIND("clearReward3", m_reward[3]);
    QSD_BIND("clearReward4", m_reward[4]);
#undef QSD_BIND
    return false;
}

SEL_CCControlHandler QuestStageDetailDlg::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(QuestStageDetailDlg::btnPressed);
    return nullptr;
}

void QuestStageDetailDlg::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    // The callback runs while the dialog is still up, and a screen it pushes is therefore pushed
    // before the removal. A sender that is not a node reports 0.
    if (m_target && m_selector) (m_target->*m_selector)(node ? node->getTag() : 0);
    // Kept last: no member of the dialog is used after its removal.
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void QuestStageDetailDlg::onEnter() {
    DataLayer::onEnter();
    BaseScene* host = BaseScene::get();
    Dictionary* send = host ? host->getSendDictionary(true) : nullptr;
    // Without a host or send dictionary the id is empty, and the lookups below run with that.
    const std::string stageId = send ? RowValue::text(send, "stage_id") : "";
    QuestStage* stages = QuestStage::getInstance();
    ModelContainer* list = stages ? stages->getList() : nullptr;
    Dictionary* stage = list ? list->objectForKeyAndValue("m_quest_stage.stage_id", stageId, true) : nullptr;
    Array* rewards = stages ? stages->getClearReward(stageId) : nullptr;
    // Rewards keep their places; types without a picture here (materials, accessories) leave gaps.
    for (unsigned int i = 0; rewards && i < rewards->count() && i < static_cast<unsigned int>(kRewardHolders); ++i) {
        auto* r = static_cast<Dictionary*>(rewards->objectAtIndex(i));
        QuestAreaItem::addRewardPicture(m_reward[i], RowValue::intOf(r, "item_type"), RowValue::text(r, "item_id"), false);
    }
    // With no matching row the labels keep their layout text, though rewards found above stay in
    // place.
    if (stage) {
        if (m_stageName) m_stageName->setString(RowValue::text(stage, "stage_name").c_str());
        if (m_needStamina) m_needStamina->setString(RowValue::text(stage, "stamina").c_str());
        if (m_difficulty) m_difficulty->setString(RowValue::text(stage, "difficulty").c_str());
        // A row without the key keeps the icon from the layout.
        if (RowValue::has(stage, "sub_quest_type")) {
            const int sub = RowValue::intOf(stage, "sub_quest_type");
            if (sub == 1 || sub == 2) {
                // stages needs no check: stage was found through its list.
                String* unit = stages->getUnitIdWithSubStage(stageId);
                char file[48];
                // Unit "7" gives unit_thumb_0007_01.png. The 0 used for a missing unit is never
                // loaded, as the next test needs unit.
                std::snprintf(file, sizeof file, "unit_thumb_%04d_01.png", unit ? std::atoi(unit->getCString()) : 0);
                if (unit && m_unitNode)
                    if (Sprite* s = Sprite::create(file)) m_unitNode->addChild(s);
            }
            char frame[48];
            // Built for any sub quest type, not just 1 and 2: type 3 asks for 02_frm_stage_03.png,
            // and an unknown frame leaves the icon alone.
            std::snprintf(frame, sizeof frame, "02_frm_stage_%02d.png", sub);
            if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame))
                if (m_stageIcon) m_stageIcon->setTextureRect(f->getRect());
        }
    }
    // Comes last because stages is still used for the unit lookup above.
    QuestStage::destroyInstance();
}

}  // namespace N_UI
