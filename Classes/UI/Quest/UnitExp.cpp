/*
 * Fills the experience page from a quest result and animates it. load sets the labels, rewinds the
 * gauges by the gained experience and keeps the result for the following screens. Once the screen
 * has entered, update moves the gain step by step out of m_remainExp into the gauges, with touches
 * off until nothing remains. Touches then turn the page twice, and a later one leaves for the next
 * screen. Nodes are found by name plus slot digit, so the layout must be bound before load runs.
 */
#include "UI/Quest/UnitExp.h"

#include "controller/AppShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Quest/ClearRewardLayer.h"
#include "UI/Quest/FirstClearLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitItem.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RGBAProtocol.h"
#include "model/ModelContainer.h"
#include "model/QuestArea.h"
#include "model/QuestStage.h"
#include "model/Reinforcement.h"
#include "model/UnitAbility.h"
#include "model/UnitBox.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Quest/UI_UnitExp";
const char* const kNoSubQuest = "新たに開放されるサブクエストはありません";

// Names bound as they stand. The list below holds stems that the layout follows with a slot digit,
// such as "name0" to "name4". Apart from bgScreen, unitItem and expImage, a name in neither list
// is refused, so a new layout node needs an entry here before member can find it.
const char* const kSingleNames[] = {"title", "stageName", "unitGetExp", "bonusUnitExp", "lobi"};
const char* const kSlotNames[] = {"name",        "level",      "afterLevel",  "frm",          "expGauge",
                                  "sutatus",     "infoNode",   "subQuestInfo", "subword",     "upLvArrow",
                                  "upHpArrow",   "upAttackArrow", "beforeHp", "afterHp",       "beforeAttack",
                                  "afterAttack", "upPict",     "upLight"};

std::string num(int v) { return std::to_string(v); }

void setColour(Node* node, const Color3B& c) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) rgba->setColor(c);
}

void setOpacity(Node* node, unsigned char o) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) rgba->setOpacity(o);
}

}  // namespace

const char* const UnitExp::kClassName[] = {"UnitExp", "UnitItem", "BatchNode", "GaugeSprite"};
const LoadFunc UnitExp::kLoadFunc[] = {
    &loaderFunc<UnitExpLoader>,
    &loaderFunc<UnitItemLoader>,
    &loaderFunc<BatchNodeLoader>,
    &loaderFunc<GaugeSpriteLoader>,
};
const LoaderInfo UnitExp::kLoaderInfo = {4, UnitExp::kClassName, UnitExp::kLoadFunc, true, true};

UnitExp* UnitExp::create() { return createNode<UnitExp>(); }

// The retain is matched by the release in the destructor. The Reinforcement instance is held for
// the screen's whole life, because update asks it for level costs long after load has ended.
UnitExp::UnitExp() {
    m_maxLevelNextExp = Array::create();
    m_maxLevelNextExp->retain();
    m_reinforcement = Reinforcement::getInstance();
}

UnitExp::~UnitExp() {
    for (auto& e : m_nodes) safeRelease(e.second);
    for (int i = 0; i < kSlots; ++i) {
        safeRelease(m_unitItems[i]);
        safeRelease(m_expImages[i]);
    }
    safeRelease(m_maxLevelNextExp);
    safeRelease(m_resultData);
    Reinforcement::destroyInstance();
}

bool UnitExp::init() {
    if (!AnimDataLayer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    return true;
}

// Splits a name into its stem and last digit: "expImage3" goes to m_expImages[3], "frm3" to
// m_nodes under its whole name. A digit above 4 is refused, which keeps the slot inside the
// arrays.
bool UnitExp::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "bgScreen") return LayoutMemberBinding::bind(m_bgScreen, node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kSingleNames)
        if (n == known) return LayoutMemberBinding::bind(m_nodes[n], node, kSource, __FUNCTION__, __LINE__), true;
    if (n.size() < 2) return false;
    const char digit = n.back();
    if (digit < '0' || digit > '0' + kSlots - 1) return false;
    const int slot = digit - '0';
    const std::string stem = n.substr(0, n.size() - 1);
    if (stem == "unitItem") return LayoutMemberBinding::bind(m_unitItems[slot], node, kSource, __FUNCTION__, __LINE__), true;
    if (stem == "expImage")
        return LayoutMemberBinding::bind(m_expImages[slot], node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kSlotNames)
        if (stem == known) return LayoutMemberBinding::bind(m_nodes[n], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler UnitExp::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnShare") == 0) return cccontrol_selector(UnitExp::btnShare);
    return nullptr;
}

// Mirrors the binding rules above and returns null for a name that the layout never bound. The
// lookup uses find, as the index operator would add an entry for an unknown name and is not
// available in a const method.
Node* UnitExp::member(const std::string& name) const {
    if (name == "bgScreen") return m_bgScreen;
    if (name.size() > 1) {
        const char digit = name.back();
        const std::string stem = name.substr(0, name.size() - 1);
        if (digit >= '0' && digit < '0' + kSlots) {
            if (stem == "unitItem") return m_unitItems[digit - '0'];
            if (stem == "expImage") return m_expImages[digit - '0'];
        }
    }
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

Node* UnitExp::slotMember(const char* name, int slot) const { return member(name + num(slot)); }

// The clamp matters during the count, since a step can carry the value past the maximum: 103 of
// 100 is drawn as full. A value below zero is drawn as empty.
void UnitExp::drawGauge(int slot, float ratio) {
    if (GaugeSprite* g = m_expImages[slot]) g->updateDispRect(std::max(0.0f, std::min(1.0f, ratio)));
}

void UnitExp::load(Dictionary* result, const LoaderInfo2*) {
    using R = QuestResultRoad;
    Dictionary* stage = R::dict(result, "stage_data");
    Dictionary* deck = R::dict(result, "deck_unit_data");
    const int gain = R::integer(deck, "unit_get_exp");
    const std::string stageId = R::text(stage, "stage_id");
    m_win = R::integer(result, "win");

    // A loss darkens the background and takes its picture from the world of the stage's area;
    // without an area, id 0, picture 1 is used. m_areaId is kept because the tip on a later touch
    // depends on it.
    if (m_win == 0) {
        SoundManager::getInstance()->playBgm(2, 0, false);
        R::setLabel(member("title"), "クエスト失敗");
        setOpacity(m_bgScreen, 220);
        setColour(m_bgScreen, Color3B(30, 30, 45));
        QuestStage* stages = QuestStage::getInstance();
        m_areaId = stages ? stages->getAreaId(stageId) : 0;
        QuestStage::destroyInstance();
        if (m_areaId == 0) {
            setBgPict(kBgQuest, 1);
        } else {
            VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
            Dictionary* row = areas && areas->getList()
                                  ? areas->getList()->objectForKeyAndValue("u_quest_area.area_id", num(m_areaId), false)
                                  : nullptr;
            VO_Model::QuestArea::destroyInstance();
            setBgPict(kBgQuest, R::integer(row, "world_id"));
        }
    } else {
        // star_bonus is taken as a factor already contained in the gain, so the extra share is
        // gain - gain / bonus: 300 at 1.5 gives 300 - 200, shown as (+100). At 1.0 or less, or
        // with text that is no number, the label is left alone.
        const float bonus = static_cast<float>(std::atof(R::text(result, "star_bonus").c_str()));
        if (bonus > 1.0f) {
            R::setVisible(member("bonusUnitExp"), true);
            R::setLabel(member("bonusUnitExp"), "(+" + num(static_cast<int>(gain - gain / bonus)) + ")");
        }
    }

    R::setLabel(member("stageName"), R::text(stage, "stage_name"));
    Array* uids = R::array(deck, "unit_uids");
    Array* levels = R::array(deck, "unit_levels");
    Array* beforeLevels = R::array(deck, "unit_before_levels");
    Array* exps = R::array(deck, "unit_exps");
    m_remainExp = m_totalExp = gain;
    // Scales the step with the gain: 300 moves 10 per tick for 30 ticks, and 100 moves 3 for 34
    // ticks, the last one carrying the remaining 1. Below 30 the division gives 0, and the floor
    // of 1 keeps the count moving.
    m_expStep = std::max(1, gain / 30);
    m_deckCount = std::min(kSlots, uids ? static_cast<int>(uids->count()) : 0);

    UnitBoxController* unitBox = new UnitBoxController();
    UnitBox* box = UnitBox::getInstance();
    QuestStage* stages = QuestStage::getInstance();
    UnitAbility* abilities = UnitAbility::getInstance();
    for (int i = 0; i < m_deckCount; ++i) {
        const std::string uid = R::textAt(uids, i);
        const std::string afterText = R::textAt(levels, i);
        const std::string beforeText = R::textAt(beforeLevels, i);
        const int before = std::atoi(beforeText.c_str());
        const int after = std::atoi(afterText.c_str());
        if (GaugeSprite* g = m_expImages[i]) {
            g->setDirection(GaugeSprite::kDirectionWidth);
            g->setFullGaugeSize(g->getContentSize());
            g->setMinGaugeSize(g->getPreferredSize());
        }
        R::setVisible(slotMember("frm", i), true);
        // A uid the unit box lacks gets an empty row: the slot stays blank rather than failing.
        Dictionary* row = unitBox->getUnitItemFromUnitUid(std::strtoll(uid.c_str(), nullptr, 10));
        if (!row) row = Dictionary::create();
        const std::string unitId = R::text(row, "unit_id");
        if (UnitItem* item = m_unitItems[i]) {
            item->setPropertyFrame(R::integer(row, "race_id"));
            item->setTypeIcon(R::integer(row, "unit_type"), R::integer(row, "race_id"));
            item->setPict(R::integer(row, "unit_id"));
        }
        // Taking off the gain gives the starting point that update counts up from: 150 with a gain
        // of 100 starts at 50.
        m_gaugeValue[i] = std::atoi(R::textAt(exps, i).c_str()) - gain;
        m_growthPatternId[i] = R::text(row, "growth_pattern_id");
        R::setLabel(slotMember("afterLevel", i), afterText);
        R::setLabel(slotMember("level", i), beforeText);
        m_level[i] = before;

        Dictionary* statusBefore = box ? box->getUnitStatus(unitId, beforeText) : nullptr;
        const std::vector<std::string> ids = GameUtil::myUnitsAbilityIds(uid);
        Dictionary* buffedBefore = GameUtil::buffedUnitStatus(unitId, beforeText, ids);
        Dictionary* buffedAfter = GameUtil::buffedUnitStatus(unitId, afterText, ids);
        if (R::integer(buffedBefore, "atk") < R::integer(buffedAfter, "atk"))
            R::setVisible(slotMember("upAttackArrow", i), true);
        if (R::integer(buffedBefore, "hp") < R::integer(buffedAfter, "hp")) R::setVisible(slotMember("upHpArrow", i), true);
        R::setLabel(slotMember("beforeHp", i), R::text(buffedBefore, "hp"));
        R::setLabel(slotMember("beforeAttack", i), R::text(buffedBefore, "atk"));
        R::setLabel(slotMember("afterHp", i), R::text(buffedAfter, "hp"));
        R::setLabel(slotMember("afterAttack", i), R::text(buffedAfter, "atk"));
        // The gauge's size comes from the plain status row, not the buffed one. Where it is not
        // positive the gauge is drawn full, which also avoids a division by zero.
        m_gaugeMax[i] = R::integer(statusBefore, "next_exp");
        drawGauge(i, m_gaugeMax[i] > 0 ? static_cast<float>(m_gaugeValue[i]) / m_gaugeMax[i] : 1.0f);

        std::string subIds[3];
        int unlockLevels[3] = {0, 0, 0};
        if (Array* subs = stages ? stages->getSubStageIds(unitId) : nullptr) {
            for (int k = 0; k < 3 && k < static_cast<int>(subs->count()); ++k) {
                auto* reward = dynamic_cast<Dictionary*>(subs->objectAtIndex(static_cast<unsigned int>(k)));
                subIds[k] = R::text(reward, "stage_id");
                String* level = stages->getUnlockLevelWithStageId(subIds[k]);
                unlockLevels[k] = level ? std::atoi(level->getCString()) : 0;
            }
        }

        Dictionary* boxRow = box && box->getList()
                                 ? box->getList()->objectForKeyAndValue("u_unitbox.unit_uid", uid, false)
                                 : nullptr;
        // The unit box's joined row where it has the column, else the controller's row.
        auto pick = [&](const char* key) {
            return boxRow && boxRow->hasKey(key) ? R::text(boxRow, key) : R::text(row, key);
        };
        const std::string maxLevelText = pick("max_level");
        const int maxLevel = std::atoi(maxLevelText.c_str());
        Dictionary* statusMax = box ? box->getUnitStatus(unitId, maxLevelText) : nullptr;
        // One entry is added per slot, even when the text is empty, so that update can read it by
        // slot index and tell the last gauge from one that leads to a further level.
        m_maxLevelNextExp->addObject(String::create(R::text(statusMax, "next_exp")));
        // A unit already at its maximum starts with a full gauge. As its value is not below
        // m_gaugeMax, update goes on to compare m_gaugeMax with the entry stored above, finds the
        // two equal when the levels match, and leaves the gauge alone.
        if (maxLevel <= before) {
            m_gaugeValue[i] = m_gaugeMax[i];
            R::setLabel(slotMember("level", i), "MAX");
            drawGauge(i, 1.0f);
        }

        int levelsLeft = 0;
        std::string abilityId = "0";
        // Picks the first sub-quest that still lies ahead: not yet unlocked, and with a level
        // above the present one. At level 12 with unlock levels 10, 20 and 30 the second is taken,
        // so ability_2 is named with 20 - 12 = 8 levels left. An unlock level of 0 means there is
        // no entry.
        for (int k = 0; k < 3; ++k) {
            if (unlockLevels[k] != 0 && unlockLevels[k] > after && stages && !stages->isUnlocked(subIds[k])) {
                abilityId = pick(("ability_" + num(k + 1)).c_str());
                levelsLeft = unlockLevels[k] - after;
                break;
            }
        }
        std::string abilityName;
        if (std::atoi(abilityId.c_str()) != 0 && abilities)
            abilityName = R::text(abilities->getItemWithId(std::atoi(abilityId.c_str())), "name");
        if (levelsLeft == 0 || abilityName.empty()) {
            R::setLabel(slotMember("subQuestInfo", i), kNoSubQuest);
            setColour(slotMember("subQuestInfo", i), Color3B(105, 105, 105));
            R::setVisible(slotMember("subword", i), false);
        } else {
            char text[256];
            snprintf(text, sizeof text, "あと%dレベルで「%s」を", levelsLeft, abilityName.c_str());
            R::setLabel(slotMember("subQuestInfo", i), text);
        }
        if (before < after) {
            R::setVisible(slotMember("upLvArrow", i), true);
            // Reaching the maximum replaces the number by a yellow MAX and makes the arrow
            // transparent. m_levelUpNow lets the first tick play the level-up effect at once; a
            // rise that stops short of the maximum shows it only when the gauge has filled.
            if (after == maxLevel) {
                m_levelUpNow[i] = true;
                R::setLabel(slotMember("afterLevel", i), "MAX");
                setColour(slotMember("afterLevel", i), Color3B(255, 255, 0));
                setOpacity(slotMember("upLvArrow", i), 0);
            }
        }
        const std::string nickname = pick("unit_nickname");
        R::setLabel(slotMember("name", i), nickname.empty() ? R::text(row, "name") : nickname);
    }
    // The models are given back only after the loop, as the slots read from them. The controller
    // was made with new and is released here.
    UnitAbility::destroyInstance();
    QuestStage::destroyInstance();
    UnitBox::destroyInstance();
    unitBox->release();

    m_isFriend = R::isFriend(result);
    m_isNewClear = R::integer(stage, "is_new_clear") == 1;
    Array* dropUnits = R::array(result, "drop_unit_records");
    Array* dropItems = R::array(result, "drop_item_data");
    m_hasDropUnits = dropUnits && dropUnits->count() > 0;
    m_hasDropItems = dropItems && dropItems->count() > 0;
    assignRetained(m_resultData, result);
    if (UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false)) R::setVisible(member("lobi"), true);
}

void UnitExp::onEnter() {
    AnimDataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(false);
    setTouchEnabled(false);
}

void UnitExp::onExit() {
    // Off the stage the count stops; the scheduler would otherwise keep the screen alive.
    unscheduleUpdate();
    unschedule(schedule_selector(UnitExp::startCount));
    AnimDataLayer::onExit();
}

// m_countStarted is shared with enterTransFinished: whichever comes first starts the count, here
// half a second later, there at once. The flag is set when the count is planned, not when it
// begins, so leaving during that half second and coming back resumes through update directly.
void UnitExp::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    if (m_countStarted) {
        scheduleUpdate();  // back on stage: the count goes on (or gives the touches back)
        return;
    }
    m_countStarted = true;
    scheduleOnce(schedule_selector(UnitExp::startCount), 0.5f);
    if (m_win == 0) SoundManager::getInstance()->playCv(17);
}

void UnitExp::enterTransFinished() {
    if (!m_countStarted) {
        m_countStarted = true;
        scheduleUpdate();
    }
    AnimDataLayer::enterTransFinished();
}

void UnitExp::startCount(float) { scheduleUpdate(); }

void UnitExp::levelUpEffect(int slot) {
    QuestResultRoad::setVisible(slotMember("upPict", slot), true);
    QuestResultRoad::setVisible(slotMember("upLight", slot), true);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("levelup");
    SoundManager::getInstance()->playSe(44);
}

// A slot that can still grow receives the whole step; the gain is not divided among the deck. The
// last step is cut to what remains, so the counter ends exactly at the gain.
void UnitExp::update(float) {
    // The schedule goes on after the count has ended, so the touches are set again in each frame;
    // m_left keeps them off once the screen is being left.
    if (m_remainExp < 1) {
        setTouchEnabled(!m_left);
        m_countedExp = m_totalExp;
    } else {
        const int s = std::min(m_expStep, m_remainExp);
        m_remainExp -= s;
        m_countedExp += s;
        SoundManager::getInstance()->playSe(90);
        for (int i = 0; i < m_deckCount; ++i) {
            QuestResultRoad::setVisible(slotMember("upLight", i), false);
            if (m_levelUpNow[i]) {
                m_levelUpNow[i] = false;
                levelUpEffect(i);
                m_gaugeValue[i] += s;
            } else if (m_gaugeValue[i] < m_gaugeMax[i]) {
                m_gaugeValue[i] += s;
            } else if (m_gaugeMax[i] == std::atoi(QuestResultRoad::textAt(m_maxLevelNextExp, i).c_str())) {
                continue;  // at the maximum level: the gauge stays
            } else {
                // A full gauge turns over one tick late: 98 of 100 with a step of 5 becomes 103,
                // and the next tick starts the new gauge at 5. The cost is asked for with the old
                // level, so the increment must stay behind that call.
                m_gaugeValue[i] = 0;
                m_gaugeMax[i] = m_reinforcement
                                    ? std::atoi(m_reinforcement->getNextLevelExp(m_growthPatternId[i], m_level[i]).c_str())
                                    : 0;
                m_level[i] += 1;
                levelUpEffect(i);
                m_gaugeValue[i] += s;
            }
            drawGauge(i, m_gaugeMax[i] > 0 ? static_cast<float>(m_gaugeValue[i]) / m_gaugeMax[i] : 1.0f);
        }
    }
    QuestResultRoad::setLabel(member("unitGetExp"), num(m_countedExp));
}

bool UnitExp::ccTouchBegan(Touch* touch, Event* event) { return AnimDataLayer::ccTouchBegan(touch, event); }

// The first two touches turn to the status page and the sub-quest page; later ones leave, unless a
// loss tip comes first. Returning while m_left is set keeps the next screen from being pushed
// twice.
void UnitExp::ccTouchEnded(Touch*, Event*) {
    if (m_left) return;
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
    m_touchCount += 1;
    SoundManager::getInstance()->playSe(2);
    if (m_touchCount == 1) return show(1);
    if (m_touchCount == 2) return show(2);
    // m_tipShown is set before the tip is looked up, so the lookup happens at most once. This
    // touch ends here with or without a dialog, and the next one leaves the screen.
    if (m_win == 0 && m_areaId != 0 && !m_tipShown) {
        m_tipShown = true;
        VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
        const int tip = areas ? areas->tipsOnLose(num(m_areaId)) : 0;
        VO_Model::QuestArea::destroyInstance();
        if (tip == 0) return;
        auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
        BaseScene* host = BaseScene::get();
        if (!dlg || !host) return;
        dlg->initialize(tip);
        dlg->setType(FirstDescriptionDlg::kTypeLossTip);
        dlg->setEndAction(this, callfunc_selector(UnitExp::firstDescriptionDlgClosed));
        host->addModalDlg(dlg, 11);
        return;
    }
    m_left = true;
    setTouchEnabled(false);
    // Only the first match is taken, so a result with both drops and first-clear rewards goes to
    // the drops.
    if (m_hasDropUnits || m_hasDropItems)
        QuestResultRoad::pushNext(ClearRewardLayer::kLoaderInfo, m_resultData);
    else if (QuestResultRoad::hasFirstClearRewards(m_resultData))
        QuestResultRoad::pushNext(FirstClearLayer::kLoaderInfo, m_resultData);
    else if (m_isFriend)
        goMypage();
    else
        QuestResultRoad::pushNext(FriendAppli::kLoaderInfo, m_resultData);
}

// Page 1 replaces the gauge by the status; any other value replaces the status by the sub-quest
// info. Page 1 therefore has to come first, or the gauge stays on view.
void UnitExp::show(int page) {
    for (int i = 0; i < m_deckCount; ++i) {
        if (page == 1) {
            QuestResultRoad::setVisible(slotMember("expGauge", i), false);
            QuestResultRoad::setVisible(slotMember("sutatus", i), true);
        } else {
            QuestResultRoad::setVisible(slotMember("sutatus", i), false);
            QuestResultRoad::setVisible(slotMember("infoNode", i), true);
        }
    }
}

void UnitExp::goMypage() {
    // Set before the call below, because exitTransStarted reads the flag when the leaving
    // transition begins and hides the background only on this way out.
    m_leavingToMap = true;
    QuestResultRoad::toQuestMap(m_resultData);
}

void UnitExp::firstDescriptionDlgClosed() {
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void UnitExp::exitTransStarted() {
    AnimDataLayer::exitTransStarted();
    if (m_leavingToMap) QuestResultRoad::setVisible(m_bgScreen, false);
}

// After a loss the "lose" sequence follows the entry. The end of "levelup" clears the marks of the
// whole deck, since the sequence name does not tell which slot rose.
void UnitExp::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name) return;
    const std::string n = name;
    if (n == "Enter" && m_win == 0 && animMgr()) {
        animMgr()->runAnimationsForSequenceNamed("lose");
    } else if (n == "levelup") {
        for (int i = 0; i < m_deckCount; ++i) {
            QuestResultRoad::setVisible(slotMember("upPict", i), false);
            QuestResultRoad::setVisible(slotMember("upLight", i), false);
        }
    }
}

// The recording service's posting screen belongs to the app shell, which this layer cannot reach.
void UnitExp::btnShare(Object*, unsigned int) { AppShell::presentShare(); }

}  // namespace N_UI
