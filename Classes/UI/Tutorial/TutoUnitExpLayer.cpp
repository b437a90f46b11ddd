/*
 * Plays the experience gain after a tutorial battle and then pages through the results. load takes
 * the stage record and works out how much is counted per frame; initialize fills the cells with
 * the team before and after and prepares a counter for each unit. Once the entry transition is
 * over, update counts the gain down, moves the gauges and sets off level-ups, and finally turns
 * touches on. The first two touches change the page; a later one saves progress or opens the
 * reward layer. The level and status labels come from the prepared unit data, not from the
 * counting.
 */
#include "UI/Tutorial/TutoUnitExpLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/SoundManager.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/Unit/UnitItem.h"
#include "controller/ReinforcementController.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "model/ModelContainer.h"
#include "model/QuestStage.h"
#include "model/Reinforcement.h"
#include "model/UnitAbility.h"
#include "model/UnitMaster.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Tutorial/TutoUnitExpLayer";
// A node is accepted when its name is one of these plus a slot number, such as "name0" or
// "expGauge1". The spellings, "sutatus" included, are also used by the member() lookups below.
const char* const kFamilies[] = {"name",      "level",      "afterLevel",    "frm",         "unitItem",  "expImage",
                                 "expGauge",  "sutatus",    "infoNode",      "subQuestInfo", "subword",   "upLvArrow",
                                 "upHpArrow", "upAttackArrow", "beforeHp",   "afterHp",     "beforeAttack", "afterAttack",
                                 "upLight",   "upPict"};
typedef QuestResultRoad R;

std::string num(int v) { return std::to_string(v); }

Dictionary* at(Array* a, unsigned i) { return a && i < a->count() ? dynamic_cast<Dictionary*>(a->objectAtIndex(i)) : nullptr; }

// The drawn unit comes first in the controller's list; the result shows it last.
Array* rotated(Array* list) {
    // [a, b, c] becomes [b, c, a]; a missing list gives an empty array, so callers can count the
    // result without a check.
    Array* out = Array::create();
    if (!list) return out;
    for (unsigned i = 1; i < list->count(); ++i) out->addObject(list->objectAtIndex(i));
    if (list->count() > 0) out->addObject(list->objectAtIndex(0));
    return out;
}

}  // namespace

const char* const TutoUnitExpLayer::kClassName[] = {"TutoUnitExpLayer", "UnitItem", "BatchNode", "GaugeSprite"};
const LoadFunc TutoUnitExpLayer::kLoadFunc[] = {&loaderFunc<TutoUnitExpLayerLoader>, &loaderFunc<UnitItemLoader>,
                                                &loaderFunc<BatchNodeLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo TutoUnitExpLayer::kLoaderInfo = {4, TutoUnitExpLayer::kClassName, TutoUnitExpLayer::kLoadFunc, true, true};

TutoUnitExpLayer* TutoUnitExpLayer::create() { return createNode<TutoUnitExpLayer>(); }

// The Reinforcement instance is held for the layer's whole life because update reads it at
// level-ups; the destructor gives it up again.
TutoUnitExpLayer::TutoUnitExpLayer()
    : m_controller(new TutorialController()),
      m_reinforceCtl(new ReinforcementController()),
      m_reinforcement(Reinforcement::getInstance()) {}

bool TutoUnitExpLayer::init() {
    if (!AnimDataLayer::init()) return false;
    // This layer handles ccTouchEnded, the single-touch callback, so touches must be delivered one
    // by one.
    setTouchMode(kTouchesOneByOne);
    return true;
}

TutoUnitExpLayer::~TutoUnitExpLayer() {
    for (auto& e : m_nodes) safeRelease(e.second);
    safeRelease(m_record);
    safeRelease(m_controller);
    safeRelease(m_reinforceCtl);
    Reinforcement::destroyInstance();
}

bool TutoUnitExpLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    std::string n = name;
    bool known = n == "stageName" || n == "unitGetExp" || n == "bgScreen";
    for (const char* f : kFamilies)
        for (int i = 0; i < kSlots && !known; ++i) known = n == std::string(f) + num(i);
    // Unknown names are turned away before m_nodes[n], which would otherwise create an empty entry
    // for them.
    if (!known) return false;
    Node*& slot = m_nodes[n];
    LayoutMemberBinding::bind(slot, node, kSource, __FUNCTION__, __LINE__);
    return true;
}

Node* TutoUnitExpLayer::member(const std::string& name) const {
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

void TutoUnitExpLayer::load(Dictionary* record, const LoaderInfo2*) {
    // The record is retained because the touches read it long after this call and hand it to the
    // reward layer.
    assignRetained(m_record, record);
    R::setLabel(member("stageName"), R::text(m_record, "stage_name"));
    R::setLabel(member("unitGetExp"), R::text(m_record, "unit_exp"));
    m_expLeft = R::integer(m_record, "unit_exp");
    // The gain is spread over about 30 frames, with at least 1 per frame. A gain of 100 gives a
    // step of 3: 33 frames of 3 and a last one of 1. A gain of 20 gives a step of 1 and takes 20
    // frames.
    m_step = std::max(1, m_expLeft / 30);
    for (int i = 0; i < kSlots; ++i) {
        if (auto* g = dynamic_cast<GaugeSprite*>(member("expImage" + num(i)))) {
            g->setDirection(GaugeSprite::kDirectionWidth);
            g->setFullGaugeSize(g->getContentSize());
            g->setMinGaugeSize(g->getPreferredSize());
        }
    }
}

void TutoUnitExpLayer::initialize(int stage) {
    m_stage = stage;
    // The two teams are paired by index, so the controller has to return the same units in the
    // same order for both calls. Rotating both lists keeps the pairs together.
    Array* before = rotated(m_controller->getActiveDeckUnits(true, "1"));
    Array* after = rotated(m_controller->getActiveDeckUnits(true, "31"));
    m_used = std::min<int>(kSlots, static_cast<int>(before->count()));
    for (int i = 0; i < m_used; ++i) {
        const std::string n = num(i);
        Dictionary* was = at(before, i);
        Dictionary* now = at(after, i);
        R::setLabel(member("name" + n), R::text(was, "name"));
        R::setLabel(member("level" + n), R::text(was, "level"));
        R::setLabel(member("beforeHp" + n), R::text(was, "hp"));
        R::setLabel(member("beforeAttack" + n), R::text(was, "atk"));
        R::setLabel(member("afterLevel" + n), R::text(now, "level"));
        R::setLabel(member("afterHp" + n), R::text(now, "hp"));
        R::setLabel(member("afterAttack" + n), R::text(now, "atk"));
        if (auto* item = dynamic_cast<UnitItem*>(member("unitItem" + n))) {
            item->setPict(R::integer(was, "unit_id"));
            item->setPropertyFrame(R::integer(was, "race_id"));
            item->setTypeIcon(R::integer(was, "unit_type"), R::integer(was, "race_id"));
        }
        R::setVisible(member("frm" + n), true);
        R::setVisible(member("upLvArrow" + n), R::integer(was, "level") < R::integer(now, "level"));
        R::setVisible(member("upHpArrow" + n), R::integer(was, "hp") < R::integer(now, "hp"));
        R::setVisible(member("upAttackArrow" + n), R::integer(was, "atk") < R::integer(now, "atk"));
        hint(i, R::text(now, "unit_id"), R::integer(now, "level"));

        Slot& s = m_slots[i];
        s.level = R::integer(was, "level");
        s.levelAfter = R::integer(now, "level");
        s.pattern = R::text(was, "growth_pattern_id");
        s.thresholds.clear();
        // A unit going from level 3 to 5 asks with "4" and "3", and its first target is the entry
        // stored under "4". The old entries are cleared above, so a second initialize does not mix
        // two units' thresholds.
        for (auto& e : m_reinforceCtl->getNextLevelupInfo(s.pattern, num(s.level + 1), num(s.levelAfter - s.level + 1)))
            s.thresholds[e.first] = e.second;
        auto first = s.thresholds.find(num(s.level + 1));
        s.top = first == s.thresholds.end() ? 0 : std::atoi(first->second.c_str());
        s.counter = R::integer(was, "exp");
    }
}

// Looks for the first of up to three sub stages that opens above the unit's new level. With unlock
// levels 5, 10 and 20 and a new level of 10, the third is chosen: 10 levels to go, and the name
// comes from "ability_3". The search goes in list order, not by the smallest distance, and an
// unlock level of 0 is passed over.
void TutoUnitExpLayer::hint(int slot, const std::string& unitId, int levelAfter) {
    const std::string n = num(slot);
    int unlock[3] = {0, 0, 0};
    QuestStage* stages = QuestStage::getInstance();
    Array* ids = stages ? stages->getSubStageIds(unitId) : nullptr;
    for (unsigned k = 0; ids && k < ids->count() && k < 3; ++k) {
        String* level = stages->getUnlockLevelWithStageId(R::text(at(ids, k), "stage_id"));
        unlock[k] = level ? std::atoi(level->getCString()) : 0;
    }
    // The unlock levels are already plain numbers here, so nothing read from the model is used
    // after it is given up.
    QuestStage::destroyInstance();
    UnitMaster* units = UnitMaster::getInstance();
    Dictionary* master = units ? units->getUnitItem(unitId.c_str()) : nullptr;
    int toGo = 0;
    std::string abilityId = "0";
    for (int k = 0; k < 3; ++k) {
        if (unlock[k] == 0 || unlock[k] <= levelAfter) continue;
        toGo = unlock[k] - levelAfter;
        abilityId = R::text(master, ("ability_" + num(k + 1)).c_str());
        break;
    }
    UnitMaster::destroyInstance();
    std::string abilityName;
    if (!abilityId.empty() && abilityId != "0") {
        UnitAbility* abilities = UnitAbility::getInstance();
        ModelContainer* list = abilities ? abilities->getList() : nullptr;
        abilityName = R::text(list ? list->objectForKeyAndValue("ability_id", abilityId, true) : nullptr, "name");
        UnitAbility::destroyInstance();
    }
    Node* label = member("subQuestInfo" + n);
    // Without both a distance and a name there is nothing to announce, so the label turns to a
    // grey notice and the subword node beside it is hidden.
    if (toGo == 0 || abilityName.empty()) {
        R::setLabel(label, "新たに開放されるサブクエストはありません");
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(label)) rgba->setColor(Color3B(105, 105, 105));
        R::setVisible(member("subword" + n), false);
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, "あと%dレベルで%sを", toGo, abilityName.c_str());
    R::setLabel(label, text);
}

void TutoUnitExpLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Counting starts only after the transition, so none of the gain runs by while the screen is
    // still moving in.
    scheduleUpdate();
}

void TutoUnitExpLayer::update(float) {
    // Reached one frame after the last amount was added, or on the first frame when there was no
    // gain. Until then m_expLeft plus m_expShown equals the whole gain.
    if (m_expLeft < 1) {
        setTouchEnabled(true);
        unscheduleUpdate();
        R::setLabel(member("unitGetExp"), num(m_expShown));
        return;
    }
    const int amount = std::min(m_step, m_expLeft);
    m_expLeft -= amount;
    m_expShown += amount;
    SoundManager::getInstance()->playSe(90);
    for (int i = 0; i < m_used; ++i) {
        const std::string n = num(i);
        Slot& s = m_slots[i];
        // The light is cleared at the start of each counting frame, so it lasts one frame unless
        // the unit levels up again; upPict stays until the animation ends.
        R::setVisible(member("upLight" + n), false);
        // The top is checked before this frame's amount is added, so a filled gauge levels up on
        // the next frame and starts that level empty. A missing threshold (0) levels up at once.
        if (s.counter >= s.top) {
            // With a target of 10, a counter of 8 and an amount of 3, this frame reaches 11 and
            // draws a full gauge. The next frame enters here, drops the 11 to 0 and ends at 3.
            s.counter = 0;
            s.top = m_reinforcement ? std::atoi(m_reinforcement->getNextLevelExp(s.pattern, s.level).c_str()) : 0;
            s.level += 1;
            R::setVisible(member("upPict" + n), true);
            R::setVisible(member("upLight" + n), true);
            if (animMgr()) animMgr()->runAnimationsForSequenceNamed("levelup");
            SoundManager::getInstance()->playSe(44);
        }
        s.counter += amount;
        // A target of 0 would divide by zero, so it counts as a full gauge; overshoot is capped at
        // 1 below.
        const float ratio = s.top > 0 ? static_cast<float>(s.counter) / s.top : 1.0f;
        if (auto* g = dynamic_cast<GaugeSprite*>(member("expImage" + n))) g->updateDispRect(std::min(1.0f, ratio));
    }
    R::setLabel(member("unitGetExp"), num(m_expShown));
}

void TutoUnitExpLayer::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name || strcmp(name, "levelup") != 0) return;
    // The timeline is shared by the slots and its name does not say who levelled up, so the marks
    // are hidden in every slot.
    for (int i = 0; i < kSlots; ++i) {
        R::setVisible(member("upPict" + num(i)), false);
        R::setVisible(member("upLight" + num(i)), false);
    }
}

// Page 2 hides only the status nodes and relies on page 1 having hidden the gauges, so the pages
// must be shown in order.
void TutoUnitExpLayer::show(int page) {
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = num(i);
        if (page == 1) {
            R::setVisible(member("expGauge" + n), false);
            R::setVisible(member("sutatus" + n), true);
        } else {
            R::setVisible(member("sutatus" + n), false);
            R::setVisible(member("infoNode" + n), true);
        }
    }
}

void TutoUnitExpLayer::ccTouchEnded(Touch*, Event*) {
    ++m_touches;
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
    SoundManager::getInstance()->playSe(2);
    if (m_touches == 1) return show(1);
    if (m_touches == 2) return show(2);
    BaseScene* host = BaseScene::get();
    // Without a dropped unit there is no reward to show. Progress is saved instead, and the story
    // follows in onControllerCompleted. Touches go off only if the request started, so after a
    // failed start another touch tries again.
    if (R::integer(m_record, "drop_unit_id") == 0) {
        startLoadingAnime(false);
        Dictionary* params = Dictionary::create();
        params->setObject(String::create("5"), "checkpoint");
        if (m_controller->saveTutorialProgress(this, completion(), params)) setTouchEnabled(false);
        else endLoadingAnime();
        return;
    }
    auto* next = dynamic_cast<TutoClearRewardLayer*>(loadCCB2(TutoClearRewardLayer::kLoaderInfo));
    if (!host || !next) return;
    next->load(m_record, nullptr);
    next->initialize(m_stage);
    // Touches stay on when the host does not take the layer, so the next touch can repeat the
    // change.
    if (host->replaceLayer(next, true, false)) setTouchEnabled(false);
}

// Answers the save sent when no unit was dropped. The footer is shielded before the story starts,
// and the story number is one above the stage, so stage 2 plays story 3.
void TutoUnitExpLayer::onControllerCompleted(Object* result) {
    BaseScene* host = BaseScene::get();
    if (host) host->shieldTouchFooder(true);
    TutorialStory::play(m_stage + 1);
    if (result) result->release();
}

}  // namespace N_UI
