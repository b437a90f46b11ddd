/*
 * Shows the team and the chosen helper before the tutorial battle and starts that battle. onEnter
 * fills the first five thumbnails, their costs and the leader skill from the active deck, while
 * load fills the sixth place and the friend skill from the helper's row. The two write to separate
 * nodes, both picked by index from the same arrays. startPressed asks the controller for the
 * battle data of the current stage and enters the battle only if that data is accepted.
 */
#include "UI/Tutorial/TutoStartConfLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Unit/UnitItem.h"
#include "battle/BattleEnter.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Tutorial/UI_TutoStartConfLayer";
}

const char* const TutoStartConfLayer::kClassName[] = {"TutoStartConfLayer", "UnitItem", "BatchNode"};
const LoadFunc TutoStartConfLayer::kLoadFunc[] = {&loaderFunc<TutoStartConfLayerLoader>, &loaderFunc<UnitItemLoader>,
                                                  &loaderFunc<BatchNodeLoader>};
const LoaderInfo TutoStartConfLayer::kLoaderInfo = {3, TutoStartConfLayer::kClassName, TutoStartConfLayer::kLoadFunc,
                                                    true, true};

TutoStartConfLayer* TutoStartConfLayer::create() { return createNode<TutoStartConfLayer>(); }

// The controller exists from construction to destruction, so onEnter and startPressed use it
// without a null check.
TutoStartConfLayer::TutoStartConfLayer() : m_controller(new TutorialController()) {}

TutoStartConfLayer::~TutoStartConfLayer() {
    engine::safeRelease(m_controller);
    engine::safeRelease(m_name);
    engine::safeRelease(m_leaderSkill);
    engine::safeRelease(m_skillEffect);
    engine::safeRelease(m_friendSkillNode);
    engine::safeRelease(m_friendSkill);
    engine::safeRelease(m_friendSkillEffect);
    for (auto*& u : m_unitItem) engine::safeRelease(u);
    for (auto*& e : m_enagy) engine::safeRelease(e);
}

bool TutoStartConfLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

engine::SEL_CCControlHandler TutoStartConfLayer::onResolveCCBCCControlSelector(engine::Object* target,
                                                                               const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "startPressed") == 0) return cccontrol_selector(TutoStartConfLayer::startPressed);
    return nullptr;
}

bool TutoStartConfLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_name, "name");
    VOSK_BIND(m_leaderSkill, "leaderSkill");
    VOSK_BIND(m_skillEffect, "skillEffect");
    VOSK_BIND(m_friendSkillNode, "friendSkillNode");
    VOSK_BIND(m_friendSkill, "friendSkill");
    VOSK_BIND(m_friendSkillEffect, "friendSkillEffect");
    VOSK_BIND(m_bgScreen, "bgScreen");
#undef VOSK_BIND
    char indexed[16];
    // The bound is inclusive on purpose: indices 0 to kTeamSlots - 1 are the team and index
    // kTeamSlots is the helper. A plain "less than" would leave the helper's thumbnail and cost
    // unbound.
    for (int i = 0; i <= kTeamSlots; ++i) {
        std::snprintf(indexed, sizeof indexed, "unitItem%d", i);
        if (std::strcmp(name, indexed) == 0)
            return engine::LayoutMemberBinding::bind(m_unitItem[i], node, kSource, __FUNCTION__, __LINE__), true;
        std::snprintf(indexed, sizeof indexed, "enagy%d", i);
        if (std::strcmp(name, indexed) == 0)
            return engine::LayoutMemberBinding::bind(m_enagy[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

engine::Node* TutoStartConfLayer::member(const std::string& name) const {
    if (name == "name") return m_name;
    if (name == "leaderSkill") return m_leaderSkill;
    if (name == "skillEffect") return m_skillEffect;
    if (name == "friendSkillNode") return m_friendSkillNode;
    if (name == "friendSkill") return m_friendSkill;
    if (name == "friendSkillEffect") return m_friendSkillEffect;
    if (name == "bgScreen") return m_bgScreen;
    // Same inclusive range as in the binding above, so that the helper's nodes can be found by
    // name as well.
    for (int i = 0; i <= kTeamSlots; ++i) {
        if (name == "unitItem" + std::to_string(i)) return m_unitItem[i];
        if (name == "enagy" + std::to_string(i)) return m_enagy[i];
    }
    return nullptr;
}

// Does nothing for a stage other than 3 or without a helper, which leaves the friend skill node as
// the layout has it. It writes straight into bound nodes, so the layout must have been read before
// the call.
void TutoStartConfLayer::load(engine::Dictionary* helperUnit, const LoaderInfo2*) {
    if (m_stage != 3 || !helperUnit) return;
    tuto::setText(m_enagy[kTeamSlots], RowValue::text(helperUnit, "cost"));
    if (UnitItem* item = m_unitItem[kTeamSlots]) {
        // The kind is set before the row is loaded, here and for the team in onEnter, so helper
        // and team thumbnails are of one kind.
        item->initialize(UnitItem::kKindTutorialDeck);
        item->load(helperUnit, nullptr);
    }
    tuto::show(m_friendSkillNode, true);
    tuto::setText(m_friendSkill, RowValue::text(helperUnit, "leader_skill_name"));
    tuto::setText(m_friendSkillEffect, RowValue::text(helperUnit, "leader_skill_effect"));
}

void TutoStartConfLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) {
        host->setBtnEnable(false);
        host->resetZorder();
    }
    engine::Array* units = m_controller->getActiveDeckUnits(true, "1");
    // Moves the first unit to the end: A, B, C becomes B, C, A. The loop below takes whatever is
    // then at index 0 as the leader, so this step decides whose skill is shown. A deck of one or
    // none needs no turn, and the check also keeps objectAtIndex(0) off an empty array.
    if (units->count() > 1) {
        engine::Object* first = units->objectAtIndex(0);
        // Removing the unit can drop the last reference to it, so it is held until the array has
        // taken it back.
        first->retain();
        units->removeObjectAtIndex(0);
        units->addObject(first);
        first->release();
    }
    Tutorial* tutorial = Tutorial::getInstance();
    engine::Dictionary* stage = tutorial->getQuestStageMaster(std::to_string(m_stage));
    Tutorial::destroyInstance();
    // Without a stage row the name label keeps its layout text, and the team is still shown.
    if (stage)
        tuto::setText(m_name, RowValue::text(stage, "stage_name"));
    else
        engine::log("TutoStartConfLayer: the tutorial has no stage %d", m_stage);
    // Only the team's five slots; the sixth thumbnail is the helper's.
    for (unsigned int i = 0; i < units->count() && i < static_cast<unsigned int>(kTeamSlots); ++i) {
        auto* unit = dynamic_cast<engine::Dictionary*>(units->objectAtIndex(i));
        // A slot without a bound thumbnail is passed over, but its cost and, for the first unit,
        // the skill texts are still set.
        if (UnitItem* item = m_unitItem[i]) {
            item->initialize(UnitItem::kKindTutorialDeck);
            item->load(unit, nullptr);
            item->setVisible(true);
        }
        tuto::setText(m_enagy[i], RowValue::text(unit, "cost"));
        // Only the unit at the front after the turn gives the leader skill and its effect text.
        if (i == 0) {
            tuto::setText(m_leaderSkill, RowValue::text(unit, "leader_skill_name"));
            tuto::setText(m_skillEffect, RowValue::text(unit, "leader_skill_effect"));
        }
    }
}

void TutoStartConfLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

// A result of 0 from setBattleData means the data was taken and the battle scene is entered.
// Another value is kept in m_battleCode and the player stays on this screen, where the button can
// be pressed again.
void TutoStartConfLayer::startPressed(engine::Object*, unsigned int) {
    engine::Dictionary* handOff = m_controller->getTutoBattleData(std::to_string(m_stage));
    m_battleCode = voskbattle::BattleEnter::setBattleData(handOff);
    if (m_battleCode == 0) voskbattle::BattleEnter::doEnterBattleScene();
}

}  // namespace N_UI
