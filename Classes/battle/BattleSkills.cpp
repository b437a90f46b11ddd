// Unit skills applied to their targets, the batch operations they share with abilities, and the
// abilities of the four battle triggers. Members of BattleMain.
#include <algorithm>
#include <cmath>

#include "UI/HSound.h"
#include "UI/SoundManager.h"
#include "battle/BattleBuffAtk.h"
#include "battle/BattleBuffAtkSpd.h"
#include "battle/BattleBuffCritical.h"
#include "battle/BattleBuffSpd.h"
#include "battle/BattleConfusion.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleIntercept.h"
#include "battle/BattleMain.h"
#include "battle/BattleMath.h"
#include "battle/BattlePoison.h"
#include "battle/BattleShield.h"
#include "battle/BattleStop.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityContainer.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitAbilityEffectContainer.h"
#include "model/UnitSkill.h"
#include "model/UnitSkillContainer.h"

namespace voskbattle {

using battlemath::saturate;

namespace {

// Turns skill and ability data into damage, healing and timed effects on units. A skill arrives by
// deck index and doUnitSkill runs its ids; abilities arrive from an attack, a defence, a spawn or
// a death, pass a draw in firingAbilities and reach doAbility effect by effect. Both choose a
// batch operation by type number, and types 1 to 9 mean the same in both. Targets come from
// getTargets, except where the unit hit, the attacker or the killer is taken directly. Model data
// is valid only while a reference to its model is held, so its use stays between getInstance and
// destroyInstance.
BattleDataManager* dm() { return BattleDataManager::getInstance(); }
void playSe(int n) { SoundManager::getInstance()->playSe(n); }
// One below the largest int. It is the damage of a skill or ability with neither a positive
// reserve nor a positive force.
const int kInstantDeathInt = 2147483646;

template <class F>
void eachUnit(engine::Array* units, F f) {
    // A null array counts as empty, and entries that are not a UnitSprite are skipped, so the
    // batch operations need no checks of their own for either.
    if (!units) return;
    for (engine::Object* o : *units)
        if (auto* u = dynamic_cast<UnitSprite*>(o)) f(u);
}

// A unit's position raised by three quarters of its unit height.
engine::Point raisedPosition(UnitSprite* u) {
    // Without a record the height is 0 and the plain position is returned; a height of 80 raises
    // the point by 60.
    const float height = u->getBaseData() ? u->getBaseData()->getUnitCCSize().height : 0;
    return u->getPosition() + engine::Point(0, height * 0.75f);
}

// The filter's bits name who is left out: 1 units with neither boss flag 1 nor 2, 2 those with
// flag 2, 4 those with flag 1. Filter 5 thus leaves only flag 2, and filter 0 lets all through. A
// unit without a record counts as flag 0.
bool passesFilter(UnitSprite* u, int filter) {
    UnitData* r = u->getBaseData();
    const int boss = r ? r->getBossFlg() : 0;
    if (boss == 1) return !(filter & 4);
    if (boss == 2) return !(filter & 2);
    return !(filter & 1);
}

// One reference to a model for a scope, given back at its end, whichever way the scope is left.
template <class Model>
class ModelHold {
public:
    ModelHold() : m_model(Model::getInstance()) {}
    ~ModelHold() { Model::destroyInstance(); }
    // A copy would give the same reference back twice, so copying is ruled out.
    ModelHold(const ModelHold&) = delete;
    ModelHold& operator=(const ModelHold&) = delete;
    Model* operator->() const { return m_model; }

private:
    Model* m_model;
};

// The abilities of a record with a trigger that fire now, each with its own draw.
template <class F>
void firingAbilities(UnitData* record, int trigger, F f) {
    // A unit without abilities returns before the model is taken.
    if (!record || record->ability.empty()) return;
    ModelHold<UnitAbility> abilities;
    for (int id : record->ability) {
        UnitAbilityContainer* a = abilities->getData(id);
        // The trigger is compared before the draw, so abilities of other triggers use up no random
        // number. Moving the draw up would change every later result of the same generator.
        if (!a || a->trigger_type != trigger) continue;
        // The rate must be strictly above the draw: 0.3 fires on 0.29 but not on 0.3, and a rate
        // of 0 does not fire even on a draw of 0.
        if (!(a->trigger_rate > dm()->rand_0_1())) continue;
        f(a);
    }
}

template <class F>
void eachEffect(UnitAbilityContainer* a, F f) {
    // Held until the last call of f returns, since f works with pointers into the model. Ids the
    // model does not know are skipped.
    ModelHold<UnitAbilityEffect> effects;
    for (int id : a->effect_ids)
        if (UnitAbilityEffectContainer* e = effects->getData(id)) f(e);
}

}  // namespace

// ---- batch operations ----

int BattleMain::batchUnitsDamage(engine::Array* units, int amount, int element, UnitSprite* attacker) {
    int sum = 0;
    eachUnit(units, [&](UnitSprite* u) {
        // A fresh value for each unit, so that a change damageUnit might make to it cannot reach
        // the next one.
        float d = static_cast<float>(amount);
        // Only units for which damageUnit reports true add to the sum. It is added up in double
        // and brought back by saturate, because two instant deaths together already exceed an int.
        if (damageUnit(u, d, element, attacker, false)) sum = saturate<int>(static_cast<double>(sum) + d);
    });
    return sum;
}

void BattleMain::batchUnitsHeal(engine::Array* units, int amount) {
    // Checked before the loop so that the sound is not played when nobody is healed.
    if (!units || units->count() == 0) return;
    eachUnit(units, [&](UnitSprite* u) { healHpUnit(u, amount); });
    playSe(8);
}

void BattleMain::batchUnitsHealMaxHPRate(engine::Array* units, float rate) {
    if (!units || units->count() == 0) return;
    eachUnit(units, [&](UnitSprite* u) {
        // Each unit heals by a share of its own record's getHp(): 1200 at a rate of 0.25 gives
        // 300. A unit without a record gets 0 and is passed over.
        const int amount = u->getBaseData() ? saturate<int>(static_cast<float>(u->getBaseData()->getHp()) * rate) : 0;
        if (amount > 0) healHpUnit(u, amount);
    });
    playSe(8);
}

void BattleMain::batchUnitsKnockback(engine::Array* units, float power) {
    eachUnit(units, [&](UnitSprite* u) { preKnockbackUnit(u, power); });
}

void BattleMain::batchUnitsKnockbackWithTargetPosX(engine::Array* units, float x) {
    eachUnit(units, [&](UnitSprite* u) { knockbackUnitWithTargetPos(u, x); });
}

void BattleMain::batchUnitsEffectPoison(engine::Array* units, float duration, int power) {
    if (!units || units->count() == 0) return;
    eachUnit(units, [&](UnitSprite* u) {
        // The poison mark appears only where addUnitEffect accepted the effect, while the sound
        // plays once for the whole batch.
        if (u->addUnitEffect(BattlePoison::create(u, duration, static_cast<float>(power))))
            m_game_layer->beginDispUnitEffect(u->getCenterPosition(), 5);
    });
    playSe(7);
}

void BattleMain::batchUnitsEffectStop(engine::Array* units, float duration) {
    if (!units || units->count() == 0) return;
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleStop::create(u, duration)); });
    playSe(7);
}

void BattleMain::batchUnitsEffectConfusion(engine::Array* units, float duration, float lot) {
    if (!units || units->count() == 0) return;
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleConfusion::create(u, duration, lot)); });
    playSe(7);
}

void BattleMain::batchUnitsEffectMove(engine::Array* units, float duration, float rate) {
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleBuffSpd::create(u, duration, rate)); });
}
void BattleMain::batchUnitsEffectAttackSpeed(engine::Array* units, float duration, float rate) {
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleBuffAtkSpd::create(u, duration, rate)); });
}
void BattleMain::batchUnitsEffectAttackForce(engine::Array* units, float duration, float rate) {
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleBuffAtk::create(u, duration, rate)); });
}
void BattleMain::batchUnitsEffectCritical(engine::Array* units, float duration, float rate) {
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleBuffCritical::create(u, duration, rate)); });
}
void BattleMain::batchUnitsEffectShield(engine::Array* units, float duration, float lot, float rate) {
    // The order changes here: this method takes lot before rate, BattleShield::create takes rate
    // before lot. Both are floats, so a mix-up would compile. A lot of 0.3 with a rate of 0.5
    // halves the damage on draws below 0.3.
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleShield::create(u, duration, rate, lot)); });
}
void BattleMain::batchUnitsEffectIntercept(engine::Array* units, float duration, float lot, float rate) {
    // Swaps lot and rate in the same way as the shield.
    eachUnit(units, [&](UnitSprite* u) { u->addUnitEffect(BattleIntercept::create(u, duration, rate, lot)); });
}
void BattleMain::batchUnitsCure(engine::Array* units) {
    eachUnit(units, [&](UnitSprite* u) { u->cureUnitEffects(); });
}

// ---- skills ----

void BattleMain::doPlayerUnitSkill(int deckIndex) {
    UnitData* record = dm()->getUnitDataByPlayerDeckIdx(deckIndex);
    if (!record) return;
    doUnitSkill(kCtrlPlayer, record);
    // beginPlayerSkill has already emptied the gauge; emptying it again drops what it gained
    // between queueing and this point.
    record->gaugeProgress = 0;
    ++record->skillUseCount;
}

void BattleMain::doEnemyUnitSkill(int deckIndex) {
    // No use is counted here, since beginEnemySkill counts a quest enemy's uses when its cycle
    // ends.
    if (UnitData* record = dm()->getUnitDataByEnemyDeckIdx(deckIndex)) doUnitSkill(kCtrlEnemy, record);
}

void BattleMain::doUnitSkill(int side, UnitData* record) {
    if (!record) return;
    // Taken and given back by hand, so a return added between here and destroyInstance at the end
    // would keep the reference.
    UnitSkill* model = UnitSkill::getInstance();
    for (int id : record->unit_skill_id) {
        UnitSkillContainer* s = model->getSkillData(id);
        if (!s) continue;
        // repeat counts the extra passes: 2 gives three passes, 0 or less gives one.
        const int passes = s->repeat > 0 ? s->repeat + 1 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            // Chosen again for each pass, so a repeated skill works on the field as the previous
            // pass left it.
            engine::Array* targets = getTargets(side, s->getBTTargetType(), s->getTargetFilter(), nullptr);
            switch (s->getUnitSkillType()) {
            case 1: {
                int damage = kInstantDeathInt;
                int element = 0;
                // A positive reserve is a fixed damage with element 0 and no use of attack.
                // Otherwise a positive force scales the attack, and with neither the instant death
                // value stands.
                if (s->reserve > 0) {
                    damage = saturate<int>(s->reserve);
                } else if (s->force > 0) {
                    const float atk = static_cast<float>(dm()->calcAtkVariance(record->getAtk()));
                    // With an attack of 200, a force of 1.5, a variance of 0.25 and a draw of 0.5
                    // this is 300 + 25 = 325. It is worked out once per pass, so all targets are
                    // dealt the same amount.
                    damage = saturate<int>(std::floor(static_cast<double>(atk * s->force)) +
                                           std::floor(static_cast<double>(atk * s->variance * dm()->rand_0_1())));
                    // Element -1 stands for the caster's own attack element.
                    element = s->element == -1 ? record->atk_element : s->element;
                }
                // Must come before the damage: batchUnitsDamage gets no attacker sprite here, so
                // this is how the units learn whose record hit them.
                eachUnit(targets, [&](UnitSprite* u) { u->setLastAttackerBaseData(record); });
                batchUnitsDamage(targets, damage, element, nullptr);
                record->damageDealt = saturate<unsigned int>(static_cast<double>(record->damageDealt) + damage);
                break;
            }
            case 2:
                // A positive reserve heals a share of each target's own HP; otherwise force is a
                // flat number of points.
                if (s->reserve > 0)
                    batchUnitsHealMaxHPRate(targets, s->reserve);
                else
                    batchUnitsHeal(targets, saturate<int>(s->force));
                break;
            case 3: batchUnitsKnockback(targets, s->force); break;
            case 4: batchUnitsEffectPoison(targets, s->duration, saturate<int>(s->force)); break;
            case 5: batchUnitsEffectStop(targets, s->duration); break;
            // For confusion reserve is the lot, as it is for the shield and the intercept below.
            case 6: batchUnitsEffectConfusion(targets, s->duration, s->reserve); break;
            case 7: batchUnitsEffectMove(targets, s->duration, s->force); break;
            case 8: batchUnitsEffectAttackSpeed(targets, s->duration, s->force); break;
            case 9: batchUnitsEffectAttackForce(targets, s->duration, s->force); break;
            case 10: batchUnitsEffectShield(targets, s->duration, s->reserve, s->force); break;
            case 11: batchUnitsEffectIntercept(targets, s->duration, s->reserve, 1.0f); break;
            case 12: batchUnitsCure(targets); break;
            case 15: batchUnitsEffectCritical(targets, s->duration, s->force); break;
            // Leaves the chosen targets aside and sets the lock on every record of the player's
            // deck; a lock other than 0 makes callbackLongTouchCards show the skill as not ready.
            case 18:
                for (engine::Object* o : *dm()->getPlayerDeck()) static_cast<UnitData*>(o)->flickLockTime = s->duration;
                break;
            case 19:
                // What is set back depends on what drives the other side: quest enemies run on the
                // span timer of logicEnemySkill, an arena opponent on skill gauges. An enemy
                // caster works on the player's gauges in both modes.
                if (!dm()->isPVP()) {
                    if (side == kCtrlPlayer)
                        dm()->resetAllEnemySkillSpanProgress();
                    else
                        dm()->resetAllSkillGaugeProgress(0);
                } else if (side == kCtrlPlayer) {
                    dm()->resetAllEnemySkillGaugeProgress(0);
                } else {
                    dm()->resetAllSkillGaugeProgress(0);
                }
                break;
            default: break;
            }
        }
    }
    UnitSkill::destroyInstance();
}

// ---- abilities ----

void BattleMain::doAbility(UnitAbilityEffectContainer* effect, engine::Array* targets, UnitSprite* user, int value) {
    if (!effect || !targets || !user) return;
    // The filtered units go into a new array, so the caller's array stays as it was;
    // doAttackAbility and doDieAbility still read theirs afterwards.
    engine::Array* list = engine::Array::create();
    eachUnit(targets, [&](UnitSprite* u) {
        if (passesFilter(u, effect->getTargetFilter())) list->addObject(u);
    });
    if (list->count() == 0) return;
    UnitData* record = user->getBaseData();
    switch (effect->getUnitAbiType()) {
    case 1: {
        int damage = kInstantDeathInt;
        int element = 0;
        if (effect->reserve > 0) {
            damage = saturate<int>(effect->reserve);
        } else if (effect->force > 0) {
            // Same formula as in doUnitSkill, but with the attack of the sprite instead of the
            // record, and the user is passed on as attacker.
            const float atk = static_cast<float>(dm()->calcAtkVariance(user->getAtk()));
            damage = saturate<int>(std::floor(static_cast<double>(atk * effect->force)) +
                                   std::floor(static_cast<double>(atk * effect->variance * dm()->rand_0_1())));
            // Without a record, -1 cannot be replaced and is passed on as it is.
            element = effect->element == -1 && record ? record->atk_element : effect->element;
        }
        batchUnitsDamage(list, damage, element, user);
        break;
    }
    case 2: {
        float amount;
        // With a reserve, every target gets the same share of the user's HP, at most all of it,
        // unlike the skill, which goes by each target's own. Otherwise it is a share of value, the
        // damage of the hit: 240 with a force of 0.25 heals 60.
        if (effect->reserve > 0)
            amount = record ? static_cast<float>(record->getHp()) * std::min(effect->reserve, 1.0f) : 0.0f;
        else
            amount = static_cast<float>(value) * std::min(std::max(effect->force, 0.0f), 1.0f);
        batchUnitsHeal(list, saturate<int>(std::floor(static_cast<double>(amount))));
        break;
    }
    case 3: batchUnitsKnockback(list, effect->force); break;
    case 4: batchUnitsEffectPoison(list, effect->duration, saturate<int>(effect->force)); break;
    case 5: batchUnitsEffectStop(list, effect->duration); break;
    case 6: batchUnitsEffectConfusion(list, effect->duration, effect->reserve); break;
    case 7: batchUnitsEffectMove(list, effect->duration, effect->force); break;
    case 8: batchUnitsEffectAttackSpeed(list, effect->duration, effect->force); break;
    case 9: batchUnitsEffectAttackForce(list, effect->duration, effect->force); break;
    // Type 10 ends here without effect, because calcDamageByAbilities applies it while the damage
    // is worked out. The shield, which is skill type 10, has no ability of that number.
    default: break;
    }
}

// The life flies from the one hit to the one who drained it, to its chest.
void BattleMain::beginDrainEffect(UnitSprite* hit, UnitSprite* attacker) {
    auto* shown = dynamic_cast<engine::Sprite*>(m_game_layer->beginDispUnitEffect(hit->getPosition(), 6));
    if (!shown) return;
    shown->setOpacity(0);
    shown->setScale(0.25f);
    // Between -32 and 32, so the arc bends up or down: a draw of 0.75 gives 16.
    const float height = (2 * dm()->presentationRandom().rand_0_1() - 1) * 32;
    // All run together. The jump has no distance of its own and only adds its arc to the move,
    // which takes the same 0.75 seconds. The sprite grows for 0.5 seconds and shrinks for 0.2, so
    // it is small again just before it arrives.
    shown->runAction(engine::Spawn::create(std::vector<engine::FiniteTimeAction*>{
        engine::EaseBackIn::create(engine::MoveTo::create(0.75f, raisedPosition(attacker))),
        engine::JumpBy::create(0.75f, engine::Point(0, 0), height, 1), engine::FadeIn::create(0.05f),
        engine::Sequence::createWithTwoActions(engine::EaseOut::create(engine::ScaleTo::create(0.5f, 1.25f), 2),
                                               engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0.25f), 2)),
        HSound::createCv(33)}));
}

void BattleMain::doAttackAbility(UnitSprite* attacker, UnitSprite* hit, int damage) {
    if (!attacker) return;
    firingAbilities(attacker->getBaseData(), 1, [&](UnitAbilityContainer* a) {
        eachEffect(a, [&](UnitAbilityEffectContainer* e) {
            // Type 0 means the unit just hit, taken without getTargets; doAbility still applies
            // the effect's filter to it. With no unit hit, getTargets decides for type 0 too.
            engine::Array* list = e->getBTTargetType() == 0 && hit
                                      ? engine::Array::createWithObject(hit)
                                      : getTargets(attacker->getCtrlType(), e->getBTTargetType(), e->getTargetFilter(), attacker);
            if (!list || list->count() == 0) return;
            doAbility(e, list, attacker, damage);
            // Shown only for a heal whose first target is the attacker itself, which is the
            // draining case.
            if (list->objectAtIndex(0) == attacker && e->getUnitAbiType() == 2 && hit) beginDrainEffect(hit, attacker);
        });
    });
}

void BattleMain::doDefendAbility(UnitSprite* hit, UnitSprite* attacker, int damage) {
    if (!hit) return;
    firingAbilities(hit->getBaseData(), 2, [&](UnitAbilityContainer* a) {
        eachEffect(a, [&](UnitAbilityEffectContainer* e) {
            engine::Array* targets = getTargets(hit->getCtrlType(), e->getBTTargetType(), e->getTargetFilter(), hit);
            if (!targets) return;
            // Type 0 with an attacker: the one who hit answers for it.
            if (e->getBTTargetType() == 0 && attacker && !attacker->isMatchless())
                targets = engine::Array::createWithObject(attacker);
            if (targets->count() == 0) return;
            engine::Array* list = engine::Array::create();
            bool counter = false;
            eachUnit(targets, [&](UnitSprite* u) {
                // Damage to the other side is a counter. Units for which getAngry() is true are
                // left out of it; the return skips just that unit, not the rest.
                if (u->getCtrlType() != hit->getCtrlType() && e->getUnitAbiType() == 1) {
                    if (u->getAngry()) return;
                    counter = true;
                }
                list->addObject(u);
            });
            if (list->count() == 0) return;
            // The sign and sound come once per effect, however many units are countered, and not
            // at all when every one was left out.
            if (counter) {
                if (auto* shown = dynamic_cast<engine::Sprite*>(m_game_layer->beginDispUnitEffect(raisedPosition(hit), 7)))
                    shown->setColor(engine::Color3B(175, 239, 255));
                playSe(5);
            }
            // The damage taken is passed as the value, so a heal without reserve gives back a
            // share of it.
            doAbility(e, list, hit, damage);
        });
    });
}

void BattleMain::doSpawnAbility(UnitSprite* unit) {
    if (!unit) return;
    firingAbilities(unit->getBaseData(), 3, [&](UnitAbilityContainer* a) {
        eachEffect(a, [&](UnitAbilityEffectContainer* e) {
            engine::Array* targets = getTargets(unit->getCtrlType(), e->getBTTargetType(), e->getTargetFilter(), unit);
            // No damage comes with a spawn, so the value is 0 and a heal effect needs a reserve to
            // give something.
            if (targets && targets->count() > 0) doAbility(e, targets, unit, 0);
        });
    });
}

void BattleMain::doDieAbility(UnitSprite* unit, UnitSprite* killer) {
    if (!unit) return;
    firingAbilities(unit->getBaseData(), 4, [&](UnitAbilityContainer* a) {
        // Set as soon as an ability fires, before its effects and even if they find no target. A
        // unit whose abilities all fail their draw keeps its die type.
        unit->setDieType(kDieFadeout);
        eachEffect(a, [&](UnitAbilityEffectContainer* e) {
            engine::Array* targets = getTargets(unit->getCtrlType(), e->getBTTargetType(), e->getTargetFilter(), unit);
            if (!targets) return;
            // As in defence, type 0 turns to the killer unless it is matchless.
            if (e->getBTTargetType() == 0 && killer && !killer->isMatchless())
                targets = engine::Array::createWithObject(killer);
            if (targets->count() == 0) return;
            doAbility(e, targets, unit, 0);
            auto* first = dynamic_cast<UnitSprite*>(targets->objectAtIndex(0));
            // The sign and sound at the dying unit are for effects on the other side; the first
            // target alone decides, so a heal for its own side shows neither.
            if (first && first->getCtrlType() != unit->getCtrlType()) {
                m_game_layer->beginDispUnitEffect(unit->getPosition(), 4);
                playSe(79);
            }
        });
    });
}

void BattleMain::calcDamageByAbilities(UnitSprite* unit, float& damage, int& minimum) {
    if (!unit) return;
    // Draws for trigger 2 on its own, apart from doDefendAbility, so the same ability can fire in
    // one and not in the other.
    firingAbilities(unit->getBaseData(), 2, [&](UnitAbilityContainer* a) {
        eachEffect(a, [&](UnitAbilityEffectContainer* e) {
            if (e->getUnitAbiType() != 10) return;
            // Several effects multiply: 0.5 and 0.8 turn a damage of 100 into 40.
            damage *= e->force;
            // A force of 0 takes the damage away entirely, so the caller's minimum is cleared as
            // well, or it could bring some back.
            if (e->force == 0) minimum = 0;
        });
    });
}

// Asks only whether the unit has such an ability. The trigger rate is not looked at and no draw is
// made, so calling it does not disturb the random sequence.
bool BattleMain::checkAquiredAbility(UnitSprite* unit, int trigger, int type) {
    if (!unit || !unit->getBaseData()) return false;
    ModelHold<UnitAbility> abilities;
    ModelHold<UnitAbilityEffect> effects;
    for (int id : unit->getBaseData()->ability) {
        UnitAbilityContainer* a = abilities->getData(id);
        if (!a || a->trigger_type != trigger) continue;
        for (int effectId : a->effect_ids) {
            UnitAbilityEffectContainer* e = effects->getData(effectId);
            if (e && e->getUnitAbiType() == type) return true;
        }
    }
    return false;
}

}  // namespace voskbattle
