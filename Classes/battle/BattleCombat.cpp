// The battle scene's combat: movement, front lines, knockback, the attack cycle and its targets,
// damage and healing, death with its drops, and tower damage. Members of BattleMain.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "UI/SoundManager.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleGDLabel.h"
#include "battle/BattleMain.h"
#include "battle/BattleMath.h"
#include "battle/BattleUserData.h"
#include "battle/BtNavi.h"
#include "battle/GameLayer.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "model/BattleNavi.h"
#include "model/BattleNaviContainer.h"

namespace voskbattle {

using battlemath::saturate;

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }
void playSe(int n) { SoundManager::getInstance()->playSe(n); }

// The value skills and abilities without an amount or a force pass: 2^31 as a float.
const float kInstantDeath = 2147483648.0f;
const int kTowerShakeTag = 9991;

int opposing(int side) { return side == kCtrlPlayer ? kCtrlEnemy : kCtrlPlayer; }

// A stable sort that asks for no buffer: the sides' lists are short and sorted many times a
// frame. Any stable sort gives the same order.
template <typename T, typename Less>
void stableSort(std::vector<T>& v, Less less) {
    if (v.size() > 64) {
        std::stable_sort(v.begin(), v.end(), less);
        return;
    }
    // An insertion sort. The strict less stops the shift at an equal element, so ties keep their
    // order; with <= in its place, units level with each other would swap and the summon order
    // would be lost.
    for (size_t i = 1; i < v.size(); ++i) {
        T x = v[i];
        size_t j = i;
        for (; j > 0 && less(x, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = x;
    }
}

// The throwing angle of the i-th of n drops: 180 degrees, fanned out from the last one.
float dropAngle(int i, int n) {
    // Counted from the last drop: of three, the last has d = 0 and flies at 180, the middle one at
    // 210 and the first at 150. From the sixth last on, the angle is random between 105 and 255.
    const int d = n - 1 - i;
    static const float fan[5] = {0, 30, -30, 60, -60};
    if (d <= 4) return 180 + fan[d];
    return 180 + dm()->presentationRandom().rand_0_1() * 150 - 75;
}

}  // namespace

// ---- the side lists ----
// The units on the field, by side, in summon order. From the units' walk to the knockbacks of a
// frame nobody joins or leaves (summons come before, removals from the scheduler after), so the
// frame takes the lists once; at any other time they are read from the battlefield afresh.

void BattleMain::loadField(const std::vector<UnitSprite*>& units) {
    // These flags guard values worked out from the old lists, pointers among them, so they fall
    // together with the lists. Slot 0 holds the player's units, 1 the other side's and 2 both.
    m_front_ok[0] = m_front_ok[1] = false;
    m_first_ok[0] = m_first_ok[1] = false;
    m_by_front_ok[0] = m_by_front_ok[1] = false;
    m_field_any = !units.empty();
    m_field[0].clear();
    m_field[1].clear();
    m_field[2].assign(units.begin(), units.end());
    if (!m_field_any) return;
    for (UnitSprite* u : units) m_field[u->getCtrlType() == kCtrlPlayer ? 0 : 1].push_back(u);
}

// Null means nobody is on the field at all; a side without units while the other has some gives an
// empty list, so callers test for both. The pointer leads to a member that loadField refills in
// place, so a loop over it must not reach code that loads the field again.
const std::vector<UnitSprite*>* BattleMain::fieldUnits(int which) {
    if (!m_field_cached) loadField(m_game_layer->getLhUnitList());
    return m_field_any ? &m_field[which] : nullptr;
}

UnitSprite* BattleMain::frontFirst(int side) {
    const int s = side == kCtrlPlayer ? 0 : 1;
    if (m_field_cached && m_first_ok[s]) return m_first[s];
    const std::vector<UnitSprite*>* units = fieldUnits(s);
    UnitSprite* first = nullptr;
    if (units)
        for (UnitSprite* u : *units) {
            // Rank 0 means the unit does not stand in the front line. The strict comparison leaves
            // a tie to the unit summoned earlier.
            const int r = u->getTargetPriority();
            if (r > 0 && (!first || r < first->getTargetPriority())) first = u;
        }
    // Kept while the frame's lists hold and no rank changes.
    if (m_field_cached) {
        m_first[s] = first;
        m_first_ok[s] = true;
    }
    return first;
}

void BattleMain::frontlineInto(int side, std::vector<UnitSprite*>& out) {
    out.clear();
    if (const std::vector<UnitSprite*>* units = fieldUnits(side == kCtrlPlayer ? 0 : 1))
        for (UnitSprite* u : *units)
            if (u->getTargetPriority() > 0) out.push_back(u);
    stableSort(out, [](UnitSprite* a, UnitSprite* b) { return a->getTargetPriority() < b->getTargetPriority(); });
}

engine::Array* BattleMain::getFrontlineUnits(int side) {
    const std::vector<UnitSprite*>* units = fieldUnits(side == kCtrlPlayer ? 0 : 1);
    // Null tells of a side without units; a side whose units hold no rank gives an empty array
    // instead.
    if (!units || units->empty()) return nullptr;
    std::vector<UnitSprite*> ranked;
    frontlineInto(side, ranked);
    engine::Array* out = engine::Array::create();
    for (UnitSprite* u : ranked) out->addObject(u);
    return out;
}

bool BattleMain::unitsWithPosXInto(int side, float x, int count, std::vector<engine::Object*>& out) {
    out.clear();
    const int s = side == kCtrlPlayer ? 0 : 1;
    const std::vector<UnitSprite*>* units = fieldUnits(s);
    if (!units || units->empty()) return false;
    // A count of 0 or less keeps nobody, yet the result is still true as long as the side has
    // units. With fronts 300, 500 and 400, x = 350 and a count of 1, only the unit at 500 is
    // taken.
    const size_t keep = static_cast<size_t>(count > 0 ? count : 0);
    auto farther = [](UnitSprite* a, UnitSprite* b) { return a->getPosFrontX() > b->getPosFrontX(); };
    if (m_attack_phase) {
        // Nothing moves while the units strike: one stable order of the side serves every
        // attacker (filtering keeps a stable order).
        if (!m_by_front_ok[s]) {
            m_by_front[s] = *units;
            stableSort(m_by_front[s], farther);
            m_by_front_ok[s] = true;
        }
        for (UnitSprite* u : m_by_front[s]) {
            // The list runs from the farthest front down, so the first unit short of x ends the
            // search: all that follow are short of it too.
            if (out.size() >= keep || u->getPosFrontX() < x) break;
            out.push_back(u);
        }
        return true;
    }
    for (UnitSprite* u : *units)
        if (u->getPosFrontX() >= x) out.push_back(u);
    stableSort(out, [&](engine::Object* a, engine::Object* b) {
        return farther(static_cast<UnitSprite*>(a), static_cast<UnitSprite*>(b));
    });
    // Cut only after the sort, or the units kept would be the first summoned and not the farthest.
    if (out.size() > keep) out.resize(keep);
    return true;
}

engine::Array* BattleMain::getUnitsWithPosX(int side, float x, int count) {
    std::vector<engine::Object*> v;
    if (!unitsWithPosXInto(side, x, count, v)) return nullptr;
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : v) out->addObject(o);
    return out;
}

float BattleMain::frontLine(int side) {
    if (!m_field_cached) return m_game_layer->getFrontLine(side, false);
    // The battlefield's front line over the frame's lists: the farthest front of a unit that
    // can still be hit, 0 without one. Kept until a hit, a heal or a death may change it.
    const int s = side == kCtrlPlayer ? 0 : 1;
    // The line starts from 0, so units whose front is still negative do not pull it below that.
    // logicMove may also write m_front directly, which is why the flag and the value have to
    // change together.
    if (!m_front_ok[s]) {
        float line = 0;
        for (UnitSprite* u : m_field[s])
            if (!u->isMatchless()) line = std::max(line, u->getPosFrontX());
        m_front[s] = line;
        m_front_ok[s] = true;
    }
    return m_front[s];
}

// Takes the unit out of the front line and moves the ones behind it up, so the ranks stay 1, 2, 3
// without a gap: when rank 2 of four leaves, ranks 3 and 4 become 2 and 3. updateArrivalUnits
// relies on this when it uses the number of ranked units as the last rank given.
void BattleMain::removeFromFrontlineUnits(UnitSprite* unit) {
    if (!unit) return;
    const int r = unit->getTargetPriority();
    if (r <= 0) return;
    unit->setTargetPriority(0);
    m_first_ok[0] = m_first_ok[1] = false;
    const std::vector<UnitSprite*>* units = fieldUnits(unit->getCtrlType() == kCtrlPlayer ? 0 : 1);
    if (!units) return;
    for (UnitSprite* u : *units)
        if (u->getTargetPriority() > r) u->setTargetPriority(u->getTargetPriority() - 1);
}

void BattleMain::clearFrontlineUnits(int side) {
    const std::vector<UnitSprite*>* units = fieldUnits(side == kCtrlPlayer ? 0 : 1);
    if (!units) return;
    for (UnitSprite* u : *units) u->setTargetPriority(0);
    m_first_ok[0] = m_first_ok[1] = false;
}

// Gives ranks to the units standing exactly on their side's front line. When the line has moved,
// the old ranks are void and the ranking starts again from 1; when it has not, newcomers queue
// behind those already ranked.
void BattleMain::updateArrivalUnits(int side) {
    const std::vector<UnitSprite*>* units = fieldUnits(side == kCtrlPlayer ? 0 : 1);
    if (!units || units->empty()) return;
    float& stored = side == kCtrlPlayer ? m_player_front_line : m_enemy_front_line;
    const float line = frontLine(side);
    int n = 0;
    if (line != stored) {
        stored = line;
        clearFrontlineUnits(side);
    } else {
        for (UnitSprite* u : *units) n += u->getTargetPriority() > 0;
    }
    bool ranked = false;
    for (UnitSprite* u : *units) {
        // At most five units hold a rank. A sixth on the line keeps 0 and can move in at a later
        // call, once a death or a knockback has freed a place.
        if (n > 4) break;
        // Comparing floats for equality works on the frame's lists because the line is itself one
        // of these getPosFrontX values, copied and not recomputed. Two units at 500 get ranks 1
        // and 2 in summon order.
        if (u->getTargetPriority() == 0 && !u->isMatchless() && u->getPosFrontX() == stored) {
            u->setTargetPriority(++n);
            ranked = true;
        }
    }
    // The first of each front holds while no rank changed.
    if (ranked) m_first_ok[0] = m_first_ok[1] = false;
}

// ---- effects and movement ----

void BattleMain::logicEffects(UnitSprite* unit, float) {
    if (!unit || unit->isDie()) return;
    // A stop may take a unit out of its knockback: who can be hit, and so the front, changes.
    if (unit->isMatchless()) m_front_ok[0] = m_front_ok[1] = false;
    if (unit->isEffectingPoison()) {
        // Poison passes knockbackProof as true, so it lowers the HP but leaves the knockback HP
        // alone. When it takes the last HP, logicDie sees a power of 0 and the unit dies on the
        // spot instead of being thrown first.
        const int poison = unit->getEffectPoison();
        if (poison > 0) damageUnitSimple(unit, poison, true);
    }
    if (unit->isEffectingStop()) {
        if (unit->getMovingStat() != kMovingStopped) {
            unit->setMovingStat(kMovingStopped);
            unit->stopAnimation();
        }
    } else if (unit->getMovingStat() == kMovingStopped) {
        // Standing is the neutral state from which logicAttack picks walking or attacking again;
        // without this step the unit would stay stopped after the effect has ended.
        unit->setMovingStat(kMovingStanding);
    }
    if (unit->getMovingStat() == kMovingWalking && unit->getEffectBuffSpd() == 0)
        unit->changeAnimationSpeedRate(unit->getAnimationRateSpd());
    if (unit->getMovingStat() == kMovingAttacking && unit->getEffectBuffAtkSpd() == 0)
        unit->changeAnimationSpeedRate(unit->getAnimationRateAtkSpd());
    unit->releaseUnitEffects(false);
}

void BattleMain::logicMove(UnitSprite* unit, float dt) {
    if (!unit) return;
    const int side = unit->getCtrlType() == kCtrlPlayer ? 0 : 1;
    const bool before = unit->isMatchless();
    const float from = unit->getPosFrontX();
    moveUnit(unit, dt);
    if (!m_field_cached || !m_front_ok[side]) return;
    // The unit's own step moves its side's front line: kept exactly without walking the side,
    // unless the unit held the line and fell back.
    const bool after = unit->isMatchless();
    const float to = unit->getPosFrontX();
    // With the line at 500, a unit that held it and falls to 480 voids the value, since another
    // unit may now be the farthest. A unit going from 490 to 505 simply becomes the new line. One
    // that could not be hit before the step was not part of the line and cannot void it.
    if (!before && from == m_front[side] && (after || to < from))
        m_front_ok[side] = false;
    else if (!after && to > m_front[side])
        m_front[side] = to;
}

void BattleMain::moveUnit(UnitSprite* unit, float dt) {
    if (unit->isDie()) return;
    // doKnockbackUnit sets only the duration and the speed; the moving state follows here, at the
    // unit's next move.
    if (unit->getMovingStat() != kMovingKnockback && unit->isKnockbacking(false)) unit->setMovingStat(kMovingKnockback);
    const float limit = m_game_layer->getLimitX(unit);
    float p = unit->getPosX();
    // Positions are distances from the unit's own base and grow toward the enemy on both sides. A
    // unit with HP left is held at limit or beyond; one without HP is being thrown to its death
    // and may pass it.
    if (unit->getHp() > 0) p = std::max(p, limit);
    const EmMovingStatus s = unit->getMovingStat();
    const float fps = dm()->getFPS();
    if (s == kMovingWalking) {
        float f = 1;
        if (m_game_layer->checkGimicTypeWithPoint(unit->getPosition(), 1)) {
            // On ground of gimmick type 1 a walk starts from nothing and gains a quarter of its
            // speed each second: half speed after 2 seconds, full speed after 4. Standing sets the
            // rate back to 0.
            unit->setSlipMoveRate(unit->getSlipMoveRate() + dt * 0.25f);
            f = std::min(unit->getSlipMoveRate(), 1.0f);
        }
        const float speed = static_cast<float>(unit->getSpd());
        // A unit without a speed value stands: 3200 / 0 would carry it to the front at once.
        if (!(fps == m_step_fps)) {
            m_step_fps = fps;
            m_step_base = 3200.0f / fps;
        }
        // The frame rate cancels out, leaving about 3200 / speed per second, so a larger value is
        // a slower unit: 16 walks 200 a second, 32 only 100.
        const float step = speed > 0 ? (m_step_base / speed * fps) * dt : 0.0f;
        // The opposing front line is measured from the other end, so it is taken from the target
        // distance: with a target at 1000 and the opposing front at 300, the walk ends at 700. A
        // walking unit already beyond that point is set back to it, though not below limit.
        const float gap = unit->getTargetX() - frontLine(opposing(unit->getCtrlType()));
        const float stop = gap > 0 ? gap : 0.0f;
        p = std::min(p + step * f, stop);
    } else if (s == kMovingKnockback) {
        const bool onPart = m_game_layer->checkGimicTypeWithPoint(unit->getPosition(), 1);
        // The speed was divided by the frame rate in doKnockbackUnit, so power 1 means 120 a
        // second. Off the gimmick ground the slide covers the first second of the 1.25 and the
        // rest is a pause, about 120 in all. On it the unit slides to the end and time runs at
        // three quarters, so the same throw takes about 1.67 seconds and covers about 200.
        if (unit->getKnockbackDuration() > 0.25f || onPart) p -= unit->getKnockbackVX() * fps * dt;
        const float t = onPart ? dt * 0.75f : dt;
        unit->setKnockbackDuration(std::max(unit->getKnockbackDuration() - t, 0.0f));
        if (unit->getKnockbackDuration() == 0) {
            if (unit->getAnimationNode()) unit->getAnimationNode()->setRotation(0);
            unit->setMovingStat(kMovingStanding);
        }
    }
    // s is the state from before this step, so a knockback that has just ended resets the slip
    // rate only at the next move, if the unit still stands then.
    if (s == kMovingStanding) unit->setSlipMoveRate(0);
    if (unit->getHp() > 0) {
        unit->setPosX(std::max(p, limit));
    } else if (!unit->isKnockbacking(true)) {
        // The death that logicDie put off until the throw was over. No killer is named, since
        // damageUnit has already stored the last attacker, which dieUnit reads for the energy.
        dieUnit(unit, nullptr);
        return;
    } else {
        unit->setPosX(p);
    }
    // The only place where the distance turns into a field coordinate: the player's units count up
    // from their base, the enemy's count down.
    const float x = unit->getCtrlType() == kCtrlPlayer ? unit->getBaseX() + unit->getPosX() : unit->getBaseX() - unit->getPosX();
    if (s_rules_only)
        unit->setRulesPositionX(x);
    else
        unit->setPositionX(x);
}

// ---- knockback ----

void BattleMain::preKnockbackUnit(UnitSprite* unit, float power) {
    if (!unit) return;
    // Only a request, which doKnockbackUnit carries out. The strongest one wins: 1 followed by 7.5
    // leaves 7.5, and a later 1 changes nothing. Carrying it out sets the rate back to 0.
    if (!(unit->getKnockbackPreRate() > power)) unit->setKnockbackPreRate(power);
}

void BattleMain::doKnockbackUnit(UnitSprite* unit, float power) {
    if (!unit) return;
    // The rank goes first, so the units behind move up and frontFirst no longer offers one that is
    // flying back.
    removeFromFrontlineUnits(unit);
    unit->setKnockbackDuration(1.25f);
    unit->setKnockbackVX(power * 120 / dm()->getFPS());
    // Without a picture the bounce only stops the animation, as it does on screen.
    if (!s_rules_only)
        unit->actionBound(power * 40);
    else if (unit->getAnimationNode())
        unit->stopAnimation();
    if (unit->getAnimationNode()) unit->getAnimationNode()->setRotation(unit->getCtrlType() == kCtrlEnemy ? 10.0f : -10.0f);
    unit->setKnockbackPreRate(0);
}

void BattleMain::knockbackUnitWithTargetPos(UnitSprite* unit, float x) {
    if (!unit) return;
    // The reverse of the slide in moveUnit, where power 1 covers about 120: a front at 600 and an
    // x of 360 ask for power 2, which throws the unit about 240 back, to x.
    preKnockbackUnit(unit, (unit->getPosFrontX() - x) / 120);
}

// ---- targets ----

// The targets into out; false where the lists give none at all (no units on the field, no
// first of the front line), which callers tell apart from an empty choice.
bool BattleMain::targetsInto(int side, int type, int filter, UnitSprite* unit, std::vector<engine::Object*>& out) {
    out.clear();
    const int other = opposing(side);
    UnitSprite* first = frontFirst(other);
    // A first unit at or short of the attacker's range point counts as out of reach, so types 0
    // and 1 find nobody. The other types do not look at first and therefore ignore the range.
    if (first && unit && first->getPosFrontX() <= unit->getPosAttackRangeFrontXFromEnemyTower()) first = nullptr;
    const std::vector<UnitSprite*>* all = nullptr;
    auto listOf = [this](int s) { return fieldUnits(s == kCtrlPlayer ? 0 : 1); };

    // The choice is gathered here and filtered into out afterwards, so out must be a different
    // vector from this member.
    std::vector<engine::Object*>& sel = m_target_scratch;
    sel.clear();
    bool some = false;
    // Types 0 to 3 and 5 look at the side facing the given one, 4 is the asking unit itself, 6 the
    // given side and 7 both. An unlisted type chooses nothing and gives false.
    switch (type) {
    case 0:
        if (first) {
            sel.push_back(first);
            some = true;
        }
        break;
    case 1:
        if (!first) break;
        if (unit) {
            // With an asking unit, up to five units within its range are taken, the farthest
            // advanced first and ranked or not. Without one, the whole ranked front line is taken.
            some = unitsWithPosXInto(other, unit->getPosAttackRangeFrontXFromEnemyTower(), 5, sel);
        } else {
            std::vector<UnitSprite*> ranked;
            frontlineInto(other, ranked);
            sel.assign(ranked.begin(), ranked.end());
            some = true;
        }
        break;
    case 2:
        if ((all = listOf(other)) && !all->empty()) {
            // Drawn from the battle's own random source and not the one for presentation, because
            // the choice decides the fight. Adding or dropping a draw here shifts every later
            // result from that source.
            sel.push_back((*all)[static_cast<size_t>(dm()->random().below(static_cast<int>(all->size())))]);
            some = true;
        }
        break;
    case 3:
        if ((all = listOf(other)) && !all->empty()) {
            UnitSprite* most = nullptr;
            for (UnitSprite* u : *all)
                if (!most || u->getHp() > most->getHp()) most = u;
            sel.push_back(most);
            some = true;
        }
        break;
    case 4:
        if (unit) {
            sel.push_back(unit);
            some = true;
        }
        break;
    case 5:
    case 6:
    case 7:
        all = type == 7 ? fieldUnits(2) : listOf(type == 5 ? other : side);
        if (all) {
            sel.assign(all->begin(), all->end());
            some = true;
        }
        break;
    default: break;
    }
    if (!some) return false;
    for (engine::Object* o : sel) {
        auto* u = static_cast<UnitSprite*>(o);
        // The filters run after the choice and nobody is chosen in place of a unit they drop. A
        // first of the front that cannot be hit thus leaves out empty while the result is still
        // true.
        if (u->isMatchless()) continue;
        // Calls without an asking unit keep units that are being knocked back; an attacker skips
        // them.
        if (unit && u->isKnockbacking(true)) continue;
        // Each bit shuts out one boss flag: 1 drops flag 0, 2 drops flag 2 and 4 drops flag 1. A
        // filter of 5 therefore leaves flag 2 alone. Flags outside 0 to 2 are logged and kept, and
        // a unit without a record is dropped only when a filter is set.
        if (filter != 0) {
            UnitData* r = u->getBaseData();
            if (!r) continue;
            const int boss = r->getBossFlg();
            if (boss == 0 && (filter & 1)) continue;
            if (boss == 2 && (filter & 2)) continue;
            if (boss == 1 && (filter & 4)) continue;
            if (boss < 0 || boss > 2) engine::log("BattleMain: unit %lld has boss flag %d", r->uid, boss);
        }
        out.push_back(u);
    }
    return true;
}

engine::Array* BattleMain::getTargets(int side, int type, int filter, UnitSprite* unit) {
    std::vector<engine::Object*> v;
    if (!targetsInto(side, type, filter, unit, v)) return nullptr;
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : v) out->addObject(o);
    return out;
}

bool BattleMain::targetsByUnitInto(UnitSprite* unit, std::vector<engine::Object*>& out) {
    out.clear();
    if (!unit || !unit->getBaseData()) return false;
    if (unit->getPosFrontX() < 0) return false;
    const bool some = targetsInto(unit->getCtrlType(), unit->getBaseData()->atk_type, 0, unit, out);
    // The tower comes last: it is chosen only when no unit was left to hit and the range reaches
    // the target distance. It then counts as a target even where targetsInto gave false.
    if (unit->getTargetX() <= unit->getPosAttackRangeFrontX() && out.empty()) {
        engine::Node* tower = unit->getCtrlType() == kCtrlPlayer ? m_game_layer->getLhEnemyTower() : m_game_layer->getLhTower();
        if (tower) {
            out.push_back(tower);
            return true;
        }
    }
    return some;
}

engine::Array* BattleMain::getTargetsByUnit(UnitSprite* unit) {
    std::vector<engine::Object*> v;
    if (!targetsByUnitInto(unit, v)) return nullptr;
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : v) out->addObject(o);
    return out;
}

// ---- the attack cycle ----

void BattleMain::logicAttack(UnitSprite* unit, float dt) {
    // One attack spans several calls. A unit with targets goes from waiting to the swing, which
    // sets the delay to the wind-up time; the first call after that delay strikes and puts the
    // unit back to standing. Each call makes at most one of the steps from waiting to swing and
    // from swing to strike.
    if (!unit || unit->isDie() || unit->isKnockbacking(true)) return;
    UnitData* record = unit->getBaseData();
    if (!record) return;
    std::vector<engine::Object*>& list = m_attack_targets;
    const EmMovingStatus s = unit->getMovingStat();
    // Only a standing or walking unit acts on its targets at once; any other unit needs them at its
    // strike. A random choice is still drawn every frame: the draws stay in step.
    const bool listed = s == kMovingStanding || s == kMovingWalking || record->atk_type == 2;
    const bool targets = listed && targetsByUnitInto(unit, list);
    if (targets && (s == kMovingStanding || s == kMovingWalking)) {
        if (unit->getUnitAnimationType() != kAnimAttack) unit->changeAnimation(kAnimStay, 1.0f);
        unit->setMovingStat(kMovingAttacking);
        // Waiting is taken up further down in this same call if the attack delay allows it, so a
        // ready unit starts its swing in the frame in which it finds a target.
        unit->setAttackingStat(kAttackWaiting);
    } else if (!targets && s == kMovingStanding && unit->getUnitAnimationType() != kAnimAttack) {
        unit->setMovingStat(kMovingWalking);
        unit->changeAnimation(kAnimWalk, unit->getAnimationRateSpd());
    }
    // Asked before the moving state is tested, so the delay is given dt for walking units as well
    // and not only for attacking ones.
    if (!unit->checkAttackDelay(dt)) return;
    if (unit->getMovingStat() != kMovingAttacking) return;
    const bool enemy = unit->getCtrlType() == kCtrlEnemy;

    if (unit->getAttackingStat() == kAttackWaiting) {
        // Settled at the start of the swing and stored, so the spoken line and the later strike
        // agree. While criticals are disabled, nothing is drawn.
        const bool critical = !dm()->getDisabledCritical() && dm()->rand_0_1() < unit->getCriticalRate();
        // Outside PVP an enemy that starts a swing once the time is up becomes angry, and an angry
        // attacker is spared the interception below.
        if (enemy && !dm()->isPVP()) unit->setAngry(!(getLeftTime() > 0));
        const float windUp = unit->getAtkSpd();
        unit->setAttackingStat(kAttackSwing);
        unit->changeAnimation(kAnimAttack, unit->getAnimationRateAtkSpd());
        unit->resetAttackDelay(windUp);
        unit->setAttackIsCritical(critical);
        if (enemy && !dm()->isPVP()) {
            // The line is spoken ahead of the skill if the span will run out during this swing:
            // with a span of 10, a progress of 9.2 and a wind-up of 1, the remaining 0.8 fits and
            // the line comes now.
            if (record->skillFires && record->unit_skill_span - record->skillSpanProgress <= windUp) {
                addUnitSerif(unit, record->unit_skill_serif, true, 64);
                SoundManager::getInstance()->playCv(record->skill_cv);
            }
        } else if (!enemy && critical) {
            addUnitSerif(unit, record->serif[2], true, 32);
            SoundManager::getInstance()->playCv(record->attack_cv);
        }
        if (record->attack_se > 0) playSe(record->attack_se);
        return;
    }
    if (unit->getAttackingStat() != kAttackSwing) return;
    // The targets buffer is shared by all attackers. A unit whose targets were not listed above
    // must fill it now, or it would strike those of the unit handled before it. Only a random
    // choice was already drawn in this call.
    if (!listed) targetsByUnitInto(unit, list);
    if (enemy && beginEnemySkill(record)) return;
    unit->setAttackingStat(kAttackStrike);
    if (!list.empty()) {
        if (unit->isEffectingConfusion(dm()->rand_0_1())) {
            std::vector<engine::Object*> own;
            // Two reversals of the side lead back to the attacker's own: the first of its own
            // front line, which may be the attacker itself, is hit in addition to the regular
            // targets.
            if (targetsInto(opposing(unit->getCtrlType()), 0, 0, nullptr, own) && !own.empty()) list.push_back(own[0]);
        }
        const bool critical = unit->getAttackIsCritical();
        // A copy: the strike's own consequences may choose targets again.
        const std::vector<engine::Object*> hit = list;
        for (engine::Object* o : hit) {
            float damage = static_cast<float>(dm()->calcAtkVariance(unit->getAtk()));
            // Multiplied before the element and the defence: 100 becomes 500, and with an element
            // rate of 1.5 and a defence of 50 the hit takes 700, not five times the plain hit of
            // 100.
            if (critical) damage *= 5;
            if (auto* target = dynamic_cast<UnitSprite*>(o)) {
                // Tested again at each hit, since the abilities and interceptions set off by an
                // earlier hit of this strike may have changed the state of a later target.
                if (target->isMatchless() || target->isKnockbacking(false)) continue;
                // damage is passed by reference and comes back as the whole amount dealt, so the
                // totals, the abilities and the interception below work with the real loss and not
                // with the roll.
                damageUnit(target, damage, record->atk_element, unit, critical);
                record->damageDealt = saturate<unsigned int>(static_cast<double>(record->damageDealt) + damage);
                doDefendAbility(target, unit, saturate<int>(damage));
                doAttackAbility(unit, target, saturate<int>(damage));
                const float rate = target->getEffectIntercept(dm()->rand_0_1());
                // The target returns a share of the hit: 200 dealt at a rate of 0.25 costs the
                // attacker 50. This may kill the attacker in the middle of its own strike.
                if (rate > 0 && !unit->getAngry()) {
                    damageUnitSimple(unit, saturate<int>(damage * rate), false);
                    unit->setLastAttackerBaseData(target->getBaseData());
                    if (UnitData* tr = target->getBaseData())
                        tr->damageDealt = saturate<unsigned int>(static_cast<float>(tr->damageDealt) + damage * rate);
                    playSe(5);
                }
                engine::NotificationCenter::getInstance()->postNotification("btnotificationattackedtounit", unit);
            } else if (auto* node = dynamic_cast<engine::Node*>(o)) {
                damage = static_cast<float>(record->calcTowerAtkDamage(saturate<int>(damage)));
                if (damageTower(node, damage, critical)) {
                    record->damageDealt = saturate<unsigned int>(static_cast<double>(record->damageDealt) + damage);
                    playSe(29);
                }
                engine::NotificationCenter::getInstance()->postNotification("btnotificationatttackedtotower", unit);
            }
        }
        unit->resetAttackDelay(-1);
    }
    unit->setAttackingStat(kAttackNone);
    // An interception or an ability may have killed the unit during its strike; setting it to
    // standing would bring it back out of the dead state.
    if (!unit->isDie()) unit->setMovingStat(kMovingStanding);
}

// ---- damage and healing ----

bool BattleMain::damageUnit(UnitSprite* target, float& damage, int element, UnitSprite* attacker, bool critical) {
    m_front_ok[0] = m_front_ok[1] = false;
    if (!target || target->isMatchless()) return false;
    int minimum = 1;
    float power = 1.0f;
    // Taken from the presentation source, so a sound never uses up a draw of the battle. 63 is
    // replaced by 62, which makes 62 twice as likely as 60, 61 or 64.
    int sound = 60 + dm()->presentationRandom().below(5);
    if (sound == 63) sound = 62;
    int kind = 0;
    UnitData* attackerRecord = attacker ? attacker->getBaseData() : nullptr;
    // Stored before any HP is lost, as logicDie below may run dieUnit at once, and that works out
    // the energy from the last attacker.
    if (attackerRecord) target->setLastAttackerBaseData(attackerRecord);
    UnitData* record = target->getBaseData();
    const engine::Size size = target->getSize();
    const engine::Point point = target->getRandomPosition(
        engine::Point(size.width * (target->getCtrlType() == kCtrlPlayer ? 0.5f : -0.5f), size.height * 0.25f));

    // An exact comparison, which holds because 2^31 has an exact float value; callers must hand
    // the constant over unscaled. This branch passes over defence, shield and abilities, and
    // leaves damage as it was.
    if (damage == kInstantDeath) {
        target->setHp(0);
        target->setKnockbackHp(0);
        if (BattleGDLabel* word = addGameDispString("DEATH", point, engine::Color3B(255, 0, 63), 0.44f, 201)) {
            word->setPositionY(word->getPositionY() + word->boundingBox().size.height);
            word->runAnimationSwell(0, 0.5f);
        }
        sound = 33;
    } else {
        float rate = BattleFunc::getElementAttackRate(element, record ? record->def_element : 0);
        const float shownRate = rate;
        // 1.5 and 0.5 are exact floats, so they can be compared directly. A special rate of the
        // attacker goes before one of the target, and 0 means none is set. The number on screen
        // still uses shownRate, so its look follows the element alone.
        if (rate == 1.5f) {
            if (attackerRecord && attackerRecord->dmg_strength_rate != 0)
                rate = attackerRecord->dmg_strength_rate;
            else if (record && record->dmg_strength_rate != 0)
                rate = record->dmg_strength_rate;
        } else if (rate == 0.5f) {
            if (attackerRecord && attackerRecord->dmg_weak_rate != 0)
                rate = attackerRecord->dmg_weak_rate;
            else if (record && record->dmg_weak_rate != 0)
                rate = record->dmg_weak_rate;
        }
        // May go below zero when the defence is larger. The minimum mends that further down: 30
        // against a defence of 45 gives -15, and the hit still deals 1.
        damage = damage * rate - static_cast<float>(target->getDef());
        const float shield = target->getEffectShield(dm()->rand_0_1());
        // A shield of 0 blocks the whole hit, so the minimum of 1 has to go as well.
        if (shield == 0) minimum = 0;
        damage *= shield;
        calcDamageByAbilities(target, damage, minimum);
        // The gauge grows by the HP really lost, so this has to come before setHp: a hit of 200 on
        // an enemy with 80 left adds 80. It never rises above unit_skill_gauge.
        if (!dm()->isPVP() && target->getCtrlType() == kCtrlEnemy && record && record->skill_rate > 0) {
            const float taken = static_cast<float>(target->getHp()) <= damage ? static_cast<float>(target->getHp())
                                                                             : static_cast<float>(saturate<int64_t>(damage));
            record->gaugeProgress = std::min(record->unit_skill_gauge, record->gaugeProgress + taken);
        }
        const int64_t floored = saturate<int64_t>(std::floor(static_cast<double>(damage)));
        const int64_t dealt = floored >= minimum ? floored : minimum;
        target->setHp(target->getHp() - dealt);
        target->setKnockbackHp(target->getKnockbackHp() - dealt);
        if (record) record->damageTaken = saturate<int>(static_cast<double>(record->damageTaken) + static_cast<double>(dealt));
        damage = static_cast<float>(dealt);
        if (m_corvane_time > 0 && target->getCtrlType() == kCtrlEnemy) kind = 2;
        if (critical || m_corvane_time != 0) {
            // Matters only for a killing hit, since logicDie throws survivors with power 1. An
            // enemy that carries drops keeps the plain throw and so falls near the place where it
            // was hit.
            if (target->getCtrlType() == kCtrlEnemy && target->getDropTreasureRarity().empty() &&
                target->getDropUnitRarity().empty())
                power = 7.5f;
        }
        if (critical) {
            if (BattleGDLabel* word = addGameDispString("CRITICAL", point, engine::Color3B(0, 255, 255), 0.33f, 201)) {
                word->setPositionY(word->getPositionY() + word->boundingBox().size.height);
                word->runAnimationPulse(0, 0.5f);
            }
            kind = 1;
            sound = 69;
        }
        if (dealt < 1) {
            sound = 70;
        } else {
            m_game_layer->beginDispUnitEffect(point, kind);
            target->beginChangeCustomColor(255, 0, 0, 0.1f);
            if (attackerRecord && attackerRecord->hit_se > 0) sound = attackerRecord->hit_se;
        }
        addGameDispDamage(saturate<int>(dealt), point, element, shownRate);
    }
    // Comes after the effects and numbers, because it may end the unit's life. power decides how
    // far a dying unit flies.
    logicDie(target, attacker, power);
    playSe(sound);
    return true;
}

void BattleMain::damageUnitSimple(UnitSprite* unit, int amount, bool knockbackProof) {
    m_front_ok[0] = m_front_ok[1] = false;
    if (!unit || unit->isMatchless()) return;
    unit->setHp(unit->getHp() - amount);
    if (!knockbackProof) {
        const int64_t left = unit->getKnockbackHp() - amount;
        // Kept at 0 or above. Reaching 0 here throws nobody, because logicDie is called with power
        // 0; the next ordinary hit that the unit survives then does.
        unit->setKnockbackHp(left > 0 ? left : 0);
    }
    if (UnitData* r = unit->getBaseData()) r->damageTaken = saturate<int>(static_cast<double>(r->damageTaken) + amount);
    logicDie(unit, nullptr, 0);
    const engine::Point point = unit->getRandomPosition(engine::Point(0, 0));
    if (amount > 0) {
        unit->beginChangeCustomColor(255, 0, 0, 0.1f);
        m_game_layer->beginDispUnitEffect(point, 0);
    }
    addGameDispDamage(amount, point, 0, 1.0f);
}

void BattleMain::logicDie(UnitSprite* unit, UnitSprite* attacker, float power) {
    if (!unit || unit->isDie()) return;
    UnitData* record = unit->getBaseData();
    if (unit->getHp() > 0) {
        if (unit->getKnockbackHp() > 0 || power == 0) {
            if (!s_rules_only) unit->actionShake(16);
        } else {
            // The knockback HP is filled up and the excess is forgotten. With 100, three hits of
            // 40 leave 60, 20 and -20; the third throws the unit and the count starts from 100
            // again.
            unit->setKnockbackHp(record ? record->getKnockbackHp() : 0);
            preKnockbackUnit(unit, 1);
        }
        return;
    }
    // Runs before the effects are released, so the ability still finds the unit with them.
    doDieAbility(unit, attacker);
    unit->releaseUnitEffects(true);
    // These die at once. The others are only thrown, with 0 HP, and moveUnit calls dieUnit when
    // the flight is over.
    if (unit->getDieType() == kDieFadeout || unit->getDieType() == kDieBoss || power == 0)
        dieUnit(unit, attacker);
    else
        preKnockbackUnit(unit, power);
    // Belongs to the killing hit and not to dieUnit, so a thrown enemy already loses its skill
    // while it is in the air.
    if (!dm()->isPVP() && unit->getCtrlType() == kCtrlEnemy && record) {
        if (record->getBossFlg() == 1) {
            m_game_layer->doScrollDisplayCenter(unit->getPosition(), 0.7f, 1.0f);
            dm()->decrementBossAppearedCount();
            dm()->setNeedUpdateStatusEffects(true);
            defeatBoss(record);
        }
        record->skillFires = false;
        record->gaugeProgress = 0;
        record->skillSpanProgress = 0;
        unit->beginChangeCustomColor(255, 255, 255, 0);
    }
    // Counted here because a thrown unit reaches dieUnit without its killer.
    if (attacker && attacker->getBaseData()) ++attacker->getBaseData()->defeatCount;
}

void BattleMain::healHpUnit(UnitSprite* unit, int amount) {
    m_front_ok[0] = m_front_ok[1] = false;
    if (!unit) return;
    unit->setHp(unit->getHp() + amount);
    const int64_t most = unit->getBaseData() ? unit->getBaseData()->getKnockbackHp() : 0;
    // Only the knockback HP is capped here: 80 healed by 50 with a full value of 100 gives 100.
    // setHp is handed the plain sum.
    unit->setKnockbackHp(std::min(unit->getKnockbackHp() + amount, most));
    const engine::Point point = unit->getRandomPosition(engine::Point(0, 0));
    m_game_layer->beginDispUnitEffect(point, 3);
    addGameDispHeal(amount, point);
}

// ---- death ----

void BattleMain::dieUnit(UnitSprite* unit, UnitSprite* killer) {
    m_front_ok[0] = m_front_ok[1] = false;
    // The test for a dead unit keeps the drops, coins and energy from being paid twice, which is
    // why the state is set to dead before any of them is given.
    if (!unit || unit->isDie() || !unit->getBaseData()) return;
    UnitData* record = unit->getBaseData();
    if (killer && killer->getBaseData()) unit->setLastAttackerBaseData(killer->getBaseData());
    unit->setMovingStat(kMovingDead);
    const engine::Point point = unit->getPosition();
    const bool enemy = unit->getCtrlType() == kCtrlEnemy;
    BattleUserData* receiver = nullptr;
    int energy = 0;
    // In PVP the side facing the dead unit gets a fifth of its cost, 10 for a cost of 50.
    // Otherwise only enemies pay, and in full; a player's unit that falls leaves receiver null and
    // gives nothing.
    if (dm()->isPVP()) {
        receiver = enemy ? dm()->getPlayerUserData() : dm()->getOpponentUserData();
        energy = saturate<int>(static_cast<float>(record->cost) * 0.2f);
    } else if (enemy) {
        receiver = dm()->getPlayerUserData();
        energy = record->cost;
        std::vector<int> boxes = unit->getDropTreasureRarity();
        // Sorted on a copy, lowest first, so the highest rarity comes last and gets the straight
        // angle of 180 from dropAngle.
        std::sort(boxes.begin(), boxes.end());
        const int nb = static_cast<int>(boxes.size());
        for (int i = 0; i < nb; ++i) {
            dm()->getGotTreasureboxes()->addObject(engine::Integer::create(boxes[static_cast<size_t>(i)]));
            beginDropTreasure(point, boxes[static_cast<size_t>(i)], i * 0.25f, dropAngle(i, nb), i * 0.05f + 0.5f);
        }
        std::vector<int> units = unit->getDropUnitRarity();
        std::sort(units.begin(), units.end());
        const int nu = static_cast<int>(units.size());
        for (int i = 0; i < nu; ++i) {
            dm()->getGotUnits()->addObject(engine::Integer::create(units[static_cast<size_t>(i)]));
            beginDropUnit(point, units[static_cast<size_t>(i)], i * 0.25f, dropAngle(i, nu), i * 0.05f + 0.5f);
        }
        if (getLeftTime() > 0) {
            // Each coin is worth one gold. Once the time has run out, an enemy gives none.
            const int n = record->getBossFlg() == 1 ? 12 : (record->getBossFlg() == 2 ? 6 : 3);
            for (int i = 0; i < n; ++i) beginDropCoin(point, 0.1f);
            dm()->getResultData()->gold += n;
            // Spaced: the sound manager drops a repeat within 50 ms.
            playSe(92);
            if (n > 3 && !s_rules_only) {
                std::vector<engine::FiniteTimeAction*> sounds;
                // Twelve coins add two more sounds, six add one and three add none, each 0.2
                // seconds after the one before.
                for (int k = n > 6 ? 2 : 1; k > 0; --k) {
                    sounds.push_back(engine::DelayTime::create(0.2f));
                    sounds.push_back(engine::CallFunc::create(this, callfunc_selector(BattleMain::callbackCoinSound)));
                }
                runAction(engine::Sequence::create(sounds));
            }
        }
    }
    if (receiver) {
        // The last attacker's record may change the amount, even when the unit died without a
        // named killer at the end of its throw.
        if (UnitData* last = unit->getLastAttackerBaseData()) energy = last->calcEnergyDrain(energy);
        receiver->storeEnergy(static_cast<float>(energy));
    }
    unit->releaseUnitEffects(true);
    unit->setUpdatedEffectFlg(false);
    m_game_layer->updateIconEffect(unit);
    m_game_layer->removeHpBarAndIcons(unit);
    removeFromFrontlineUnits(unit);
    // The unit stays on the field (and in every count of it) for its death action's time.
    const float dying = unit->getDieType() == kDieFadeout ? 1.25f : (unit->getDieType() == kDieBoss ? 1.75f : 0.25f);
    if (s_rules_only) {
        if (unit->getAnimationNode()) unit->stopAnimation();
    } else {
        switch (unit->getDieType()) {
        case kDieFadeout: unit->actionDieFadeout(dying); break;
        case kDieBoss: unit->actionDieBoss(dying); break;
        default: unit->actionDie(dying); break;
        }
    }
    playSe(25);
    unit->removeFromGameLayer(dying);
    // Also drops the kept front line, the first of each front and the sorted order, so attackers
    // that strike later in the frame do not use results from before this death.
    if (m_field_cached) loadField(m_game_layer->getLhUnitList());
    if (record->onFieldCount > 0) --record->onFieldCount;
    // Posted last, so listeners find the ranks and the field count already without this unit.
    engine::NotificationCenter::getInstance()->postNotification("btnotificationunitdied", unit);
}

void BattleMain::killUnits(engine::Array* units) {
    if (!units) return;
    // No killer is passed and logicDie is not involved, so no death ability runs here and no
    // defeat is counted, while dieUnit still gives drops and energy. Entries that are not units
    // are skipped.
    for (engine::Object* o : *units)
        if (auto* u = dynamic_cast<UnitSprite*>(o)) dieUnit(u, nullptr);
}

// ---- towers ----

void BattleMain::damageTower(int side, float damage, bool flag) {
    damageTower(side == kCtrlPlayer ? m_game_layer->getLhTower() : m_game_layer->getLhEnemyTower(), damage, flag);
}

bool BattleMain::damageTower(engine::Node* tower, float damage, bool) {
    if (!tower) return false;
    // Saturated: the float maximum takes all that is left, never wraps into a gain.
    const int64_t whole = saturate<int64_t>(damage > 0 ? damage : 0);
    int side;
    if (tower == m_game_layer->getLhEnemyTower()) {
        side = kCtrlEnemy;
        // Asked before the HP changes, so the comment belongs to a hit on an untouched tower.
        if (dm()->getEnemyTowerLeftHpRate() == 1) showNaviComment(8, kNaviRestart);
        // A tower already at 0 skips all this, so win is called by the one hit that brings it
        // down. Later hits still shake it and show their number.
        if (dm()->getEnemyTowerHp() > 0) {
            float rate;
            // A hit for all that is left sets 0 outright, so the cast to int below sees only
            // amounts smaller than the remaining HP.
            if (whole >= dm()->getEnemyTowerHp()) {
                dm()->setEnemyTowerHp(0);
                rate = dm()->getEnemyTowerLeftHpRate();
            } else {
                rate = dm()->decEnemyTowerHP(static_cast<int>(whole));
            }
            // The look the tower was placed with (an arena opponent's own tower).
            const int no = dm()->getEnemyTowerNo();
            // Of 1000 HP, 450 left shows look 2 and 290 left shows look 3. The lower limit is
            // tested first, so one heavy hit can go straight to 3.
            if (rate < 0.3f) {
                m_game_layer->setEnemyTower(no, 3);
                if (rate == 0) {
                    playSe(41);
                    win();
                }
            } else if (rate < 0.5f) {
                m_game_layer->setEnemyTower(no, 2);
            }
        }
    } else if (tower == m_game_layer->getLhTower()) {
        side = kCtrlPlayer;
        BattleUserData* user = dm()->getPlayerUserData();
        if (dm()->getTowerLeftHpRate() == 1) showNaviComment(7, kNaviRestart);
        if (dm()->getTowerHp() > 0) {
            float rate;
            if (whole >= dm()->getTowerHp()) {
                dm()->setTowerHp(0);
                rate = dm()->getTowerLeftHpRate();
            } else {
                rate = dm()->decPlayerTowerHP(static_cast<int>(whole));
            }
            if (rate < 0.3f) {
                m_game_layer->setTower(user->tower_no, 3);
                if (rate == 0) {
                    playSe(41);
                    lose();
                }
            } else if (rate < 0.5f) {
                m_game_layer->setTower(user->tower_no, 2);
            }
            // The player's deck gains gauge from a hit that the tower survived, in proportion to
            // the damage.
            if (rate > 0 && !dm()->isPVP()) {
                const float amount = dm()->getRecovPlayerGauge() * damage;
                for (int slot = 0; slot < 6; ++slot) {
                    UnitData* r = dm()->getUnitDataByPlayerDeckIdx(slot);
                    if (!r) continue;
                    // Doubling makes each half a whole step: 0.4 to 0.6 goes from 0 to 1 and plays
                    // the effect, 0.6 to 0.9 stays at 1 and does not.
                    const float before = std::floor(2 * r->gaugeProgress);
                    r->addGauge(amount);
                    if (std::floor(2 * r->gaugeProgress) > before)
                        beginRecovGaugeEffect(
                            tower->getParent() ? tower->getParent()->convertToWorldSpace(tower->getPosition()) : tower->getPosition(), slot);
                }
                const int streaks = dm()->getStageData()->losing_streaks;
                if (streaks >= 1) {
                    m_assist_damage_left = saturate<int>(static_cast<double>(m_assist_damage_left) - static_cast<double>(saturate<int>(damage)));
                    if (m_assist_damage_left <= 0) {
                        logicAssistanceUnit(30);
                        // The more losses in a row, the less damage until the next help: a tower
                        // of 6000 HP and 3 losses give 6000 / 6 = 1000. The divisor stops at 50,
                        // reached at 25 losses, and the test for at least one loss keeps it from
                        // being 0.
                        const long long product = 2LL * streaks;
                        const float d = static_cast<float>(product < 50 ? product : 50);
                        m_assist_damage_left = saturate<int>(static_cast<float>(user->tower_hp) / d);
                    }
                }
            }
        }
    } else {
        // Any other node is refused, and the false tells logicAttack to count no damage and play
        // no sound.
        return false;
    }
    // The tag keeps a second shake from starting on top of a running one. Each pair of moves goes
    // 8 right and 8 back, so the tower ends where it began, after 0.1 seconds.
    if (!tower->getActionByTag(kTowerShakeTag)) {
        engine::Action* a = engine::Repeat::create(
            engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.025f, engine::Point(8, 0)),
                                                   engine::MoveBy::create(0.025f, engine::Point(-8, 0))),
            2);
        a->setTag(kTowerShakeTag);
        tower->runAction(a);
    }
    const float r = dm()->presentationRandom().rand_0_1();
    const engine::Size box = tower->boundingBox().size;
    // The point lies up to a quarter of the width to either side of the tower's position: at most
    // 25 for a tower 100 wide.
    const engine::Point point(tower->getPositionX() + (2 * r - 1) * box.width * 0.25f,
                              tower->getPositionY() + box.height * 0.25f);
    // FLT_MAX stands for all the HP left and is no amount to show, so the hit counts but prints no
    // number.
    if (damage != FLT_MAX) addGameDispDamage(saturate<int>(damage), point, 0, 1.0f);
    m_game_layer->beginDispTowerEffect(point, side, 1);
    dm()->setNeedUpdateStatusEffects(true);
    return true;
}

}  // namespace voskbattle
