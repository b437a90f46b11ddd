/*
 * Plays the opponent's side of an arena battle on the device. set() has to run first: it builds
 * two sorted copies of the enemy deck and draws a target level. From then on logicMain() advances
 * energy, cooldowns and skill timers at each step and lets think() decide about twice a second.
 * One think() tries a skill, then a level-up, then a summon, and stops at the first that applies.
 * The random choices draw from the battle data manager, so adding, dropping or reordering a draw
 * changes the battle a seed gives.
 */
#include "battle/BattlePVPLogic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/ProductData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"

namespace voskbattle {

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

// The caller owns one reference to the result and has to release it. A null deck gives an empty
// array, not null.
engine::Array* sortedCopy(engine::Array* deck, bool (*less)(engine::Object*, engine::Object*)) {
    std::vector<engine::Object*> v;
    if (deck) v.assign(deck->begin(), deck->end());
    // Stable: units of one rank keep their deck order, so a seed gives one battle.
    std::stable_sort(v.begin(), v.end(), less);
    auto* out = new engine::Array();
    for (engine::Object* o : v) out->addObject(o);
    return out;
}

}  // namespace

const char* const BattlePVPLogic::kObservedNames[9] = {
    "btnotificationdiscoverdtarget", "btnotificationenemyincoming",      "btnotificationatttackedtotower",
    "btnotificationattackedtounit",  "btnotificationunitdied",           "btnotificationunitskilldone",
    "btnotificationunitctrladdedunit", "btnotificationctrlunitskill",    "btnotificationunitctrllvup",
};

BattlePVPLogic* BattlePVPLogic::create() {
    auto* l = new BattlePVPLogic();
    return engine::autoreleaseIfInit(l, l->init());
}

BattlePVPLogic* BattlePVPLogic::createWithBattleMain(BattleMain* battle) {
    BattlePVPLogic* l = create();
    if (l) l->set(battle);
    return l;
}

BattlePVPLogic::BattlePVPLogic() {
    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    // Paired by index with kObservedNames: handler i serves name i, so both lists must keep the
    // same order and length.
    const engine::SEL_CallFuncO handlers[9] = {
        callfuncO_selector(BattlePVPLogic::callbackBtDiscoveredTarget), callfuncO_selector(BattlePVPLogic::callbackBtEnemyIncoming),
        callfuncO_selector(BattlePVPLogic::callbackBtAttackedToTower),  callfuncO_selector(BattlePVPLogic::callbackBtAttackedToUnit),
        callfuncO_selector(BattlePVPLogic::callbackBtUnitDied),         callfuncO_selector(BattlePVPLogic::callbackBtUnitSkillDone),
        callfuncO_selector(BattlePVPLogic::callbackBtAddedUnit),        callfuncO_selector(BattlePVPLogic::callbackBtUnitSkill),
        callfuncO_selector(BattlePVPLogic::callbackBtLvUp),
    };
    for (int i = 0; i < 9; ++i) nc->addObserver(this, handlers[i], kObservedNames[i], nullptr);
}

BattlePVPLogic::~BattlePVPLogic() {
    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    for (const char* name : kObservedNames) nc->removeObserver(this, name);
    engine::safeRelease(m_sortedDeckA);
    engine::safeRelease(m_sortedDeckB);
}

bool BattlePVPLogic::init() { return true; }

void BattlePVPLogic::setSortedDeckA(engine::Array* deck) {
    // Retained before the old array is released, so setting the array already held cannot destroy
    // it halfway.
    if (deck) deck->retain();
    engine::safeRelease(m_sortedDeckA);
    m_sortedDeckA = deck;
}

void BattlePVPLogic::setSortedDeckB(engine::Array* deck) {
    if (deck) deck->retain();
    engine::safeRelease(m_sortedDeckB);
    m_sortedDeckB = deck;
}

void BattlePVPLogic::set(BattleMain* battle) {
    m_battle = battle;
    // A null battle is only logged; setup goes on, and later uses of m_battle test it first.
    if (!battle) engine::log("Assert: %s %s %d", "Classes/battle/BattlePVPLogic.cpp", __func__, __LINE__);
    engine::Array* a = sortedCopy(dm()->getEnemyDeck(), UnitData::sortTypeA);
    setSortedDeckA(a);
    a->release();
    engine::Array* b = sortedCopy(dm()->getEnemyDeck(), UnitData::sortTypeB);
    setSortedDeckB(b);
    b->release();
    if (BattleUserData* opponent = dm()->getOpponentUserData()) opponent->resetEnergy(0.5f);
    dm()->resetAllEnemySkillGaugeProgress(0);
    dm()->clearAllEnemyRespawnProgress();
    if (BattleUILayer* hud = battle ? battle->getUILayer() : nullptr) {
        for (engine::Node* n : {hud->getSprTereasureIco(), hud->getSprUnitIco(), hud->getSprTimeAttackStars()})
            if (n) n->setVisible(false);
    }
    // Levels 1 and 2 have a 35% chance each and level 3 has 15%. A draw of 0.85 or more leaves the
    // target as it was, which is 0 on a new object.
    const float r = dm()->rand_0_1();
    if (r < 0.35f)
        m_targetLevel = 1;
    else if (r < 0.70f)
        m_targetLevel = 2;
    else if (r < 0.85f)
        m_targetLevel = 3;
}

// How far to raise the target after a fruitless wait: 1 with 20% chance, 2 with 10%, 3 with 5%,
// otherwise 0. A draw of 0.25 gives 2.
int BattlePVPLogic::levelStep() {
    const float x = static_cast<float>(static_cast<double>(dm()->random().next()) / 2147483648.0);
    if (x < 0.2f) return 1;
    if (x < 0.3f) return 2;
    if (x < 0.35f) return 3;
    return 0;
}

void BattlePVPLogic::logicMain(float dt) {
    m_stepped += dt;
    BattleUserData* opponent = dm()->getOpponentUserData();
    if (!opponent) return;
    if (ProductData* p = opponent->getProductData(-1)) opponent->storeEnergy(p->recovery_per_sec * dt);
    for (engine::Object* o : *dm()->getEnemyDeck()) {
        auto* u = static_cast<UnitData*>(o);
        u->progress(dt);
        // think() tests progress and span for equality, so an overshoot has to be snapped back:
        // with a span of 10, 9.95 + 0.1 runs past it and becomes exactly 10 one step later.
        if (u->skillSpanProgress < u->unit_skill_span)
            u->skillSpanProgress += dt;
        else
            u->skillSpanProgress = u->unit_skill_span;
    }
    // Time left over when the timer runs out is dropped. With dt 0.25 the timer goes from 0.5 to
    // 0.25, and the second call thinks.
    if (m_thinkTimer > dt) {
        m_thinkTimer -= dt;
        return;
    }
    m_thinkTimer = 0.5f;
    think();
}

void BattlePVPLogic::think() {
    BattleUserData* opponent = dm()->getOpponentUserData();
    engine::Array* deck = dm()->getEnemyDeck();

    // Skills, in deck order: one queued skill ends the step.
    for (engine::Object* o : *deck) {
        auto* u = static_cast<UnitData*>(o);
        if (u->unit_skill_id.empty() || u->skillSpanProgress != u->unit_skill_span || !u->isSkillReady()) continue;
        // Cleared before the roll, so a lost roll or a refused skill also waits a full span before
        // the next try.
        u->skillSpanProgress = 0;
        const float r = dm()->rand_0_1();
        if (u->skill_rate > r) {
            if (m_battle && m_battle->checkOpponentSkill(u)) {
                u->gaugeProgress = 0;
                // A span of 0 lets the unit try again as soon as its skill is ready, at the base
                // rate of 0.3.
                u->unit_skill_span = 0;
                u->skill_rate = 0.3f;
                return;
            }
        } else {
            u->unit_skill_span = 10;
            // Each lost roll moves the rate to the next higher entry, so 0.3 becomes 0.4 and 0.8
            // becomes 1.0, which beats any draw below 1.
            for (float next : {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f})
                if (next > u->skill_rate) {
                    u->skill_rate = next;
                    break;
                }
        }
    }

    GameLayer* field = m_battle ? m_battle->getGameLayer() : nullptr;
    engine::Array* onField = field ? field->getLhEnemies(0) : nullptr;
    const int c = onField ? static_cast<int>(onField->count()) : 0;
    const int level = opponent->getCurrentLv();
    // With no enemies on the field, saving for a higher level is given up once something has been
    // summoned or the front line rate passes 0.7.
    if (c == 0) {
        const bool lower = m_spawnedUnits > 0 || (field && field->getFrontLineRate(kCtrlPlayer, false) > 0.7f);
        if (lower && m_targetLevel > level) m_targetLevel = level;
    }

    int affordable = 0;
    const int capacity = opponent->getCapacity(-1);
    for (engine::Object* o : *deck)
        if (static_cast<UnitData*>(o)->getCost(0) <= capacity) ++affordable;
    // Nothing in the deck fits the present capacity, so a level-up is the only way to summon; this
    // overrides the lowering above.
    if (affordable == 0) m_targetLevel = level + 1;

    // Below the target, the step ends here and nothing is summoned, which keeps the energy for the
    // level-up.
    if (level < std::min(m_targetLevel, opponent->getMaxLevel())) {
        opponent->levelUp(false);
        m_idleSteps = 0;
        return;
    }

    // Waves: they start only when a minimum is set; with the starting values none ever does.
    engine::Array* from = m_sortedDeckA;
    if (m_targetUnits == 0) {
        // A wave is 6 to 8 summons: a draw of 0.5 gives floor(7.5) = 7. This step still picks from
        // deck A; later ones use deck B until the count reaches 0.
        if (c < m_minUnits) m_targetUnits = static_cast<int>(std::floor(dm()->rand_0_1() * 3 + 6));
    } else {
        from = m_sortedDeckB;
    }

    std::vector<UnitData*> candidates;
    if (from)
        for (engine::Object* o : *from) {
            auto* u = static_cast<UnitData*>(o);
            if (u->uid != 0 && static_cast<float>(u->getCost(0)) <= opponent->energy && !u->isCooling())
                candidates.push_back(u);
        }
    if (candidates.empty()) {
        // At level 2 and a count of 0, the third step without a candidate draws a new target. The
        // count then restarts at a random value below the level, so waits vary.
        if (++m_idleSteps > level) {
            m_targetLevel = level + levelStep();
            m_idleSteps = static_cast<int>(std::floor(dm()->rand_0_1() * static_cast<float>(level)));
        }
        return;
    }
    UnitData* pick = candidates.front();
    // About three times in four the first candidate in sort order is taken, otherwise a random
    // one, which may be the first again.
    if (dm()->rand_0_1() > 0.75f) pick = candidates[static_cast<size_t>(dm()->random().below(static_cast<int>(candidates.size())))];

    // The field count is tested first, so no energy is spent once 50 units stand there.
    if (c <= 49 && opponent->useEnergy(pick->getCost(0))) {
        // Looked up in the enemy deck itself, because a position in a sorted copy would name
        // another unit.
        const unsigned int index = deck->indexOfObject(pick);
        if (m_battle && index != engine::Array::kNotFound) m_battle->addEnemyUnit(static_cast<int>(index));
        ++m_spawnedUnits;
        pick->respawnProgress = 0;
        // The wave's last summon sets the next minimum, 1 to 4; a new wave starts when fewer
        // enemies than that remain.
        if (m_targetUnits >= 1 && --m_targetUnits == 0)
            m_minUnits = static_cast<int>(std::floor(dm()->rand_0_1() * 4 + 1));
    }
}

}  // namespace voskbattle
