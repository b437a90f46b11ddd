/*
 * Works out a unit's effective stats, price, timers and list order from its base values and effect
 * rates. The getters apply the rates on every read and leave the base values alone, so
 * clearEffects() is enough to bring the plain stats back. progress() must run with the elapsed
 * time to move respawn, locks and gauge, and isSkillReady() reads what it left. The sort functions
 * order arrays of these objects.
 */
#include "battle/UnitData.h"

#include <cmath>

#include "battle/BattleMath.h"

namespace voskbattle {

using battlemath::applyRate;
using battlemath::floorRate;
using battlemath::saturate;

UnitData* UnitData::create() {
    auto* d = new UnitData();
    return engine::autoreleaseIfInit(d, d->init());
}

UnitData::~UnitData() = default;

bool UnitData::init() { return true; }

void UnitData::setOpponentDefault() {
    unitKind = 3;
    skill_rate = 0.2f;
    unit_skill_span = 0;
}

void UnitData::clearEffects() {
    hpEffectRate = atkEffectRate = defEffectRate = 0;
    moveSpdEffectRate = atkSpdEffectRate = criticalEffectRate = 0;
    gaugeSpdEffectRate = respawnSpdEffectRate = towerAtkEffectRate = 0;
    energyDrainEffectRate = costEffectRate = 0;
}

int64_t UnitData::getHp() const { return applyRate<int64_t>(hp, hpEffectRate); }
// Uses the same rate as getHp(), so the knockback amount keeps its proportion to the hit points.
int64_t UnitData::getKnockbackHp() const { return applyRate<int64_t>(knockback_hp, hpEffectRate); }
int UnitData::getAtk() const { return applyRate<int>(atk, atkEffectRate); }
int UnitData::getDef() const { return applyRate<int>(def, defEffectRate); }
int UnitData::calcTowerAtkDamage(int damage) const { return applyRate<int>(damage, towerAtkEffectRate); }
int UnitData::calcEnergyDrain(int energy) const { return applyRate<int>(energy, energyDrainEffectRate); }

// Asked for every unit every frame: without a modifier the rate is exactly 1 and the division is skipped.
float UnitData::getSpdRate() const {
    if (moveSpdEffectRate == 0) return 1.0f;
    // The rate multiplies a duration, so a positive modifier shortens it: 1.0 gives 0.5, -0.5
    // gives 2. From -0.75 down it stays at 4, which the formula reaches there anyway, and the
    // divisor never gets to zero.
    return moveSpdEffectRate > -0.75f ? 1.0f / (1.0f + moveSpdEffectRate) : 4.0f;
}

float UnitData::getAtkSpdRate() const {
    if (atkSpdEffectRate == 0) return 1.0f;
    return atkSpdEffectRate > -0.75f ? 1.0f / (1.0f + atkSpdEffectRate) : 4.0f;
}

float UnitData::getAtkSpd() const { return atk_spd * getAtkSpdRate(); }
float UnitData::getAtkDelay() const { return atk_delay * getAtkSpdRate(); }

int UnitData::getSpd() const {
    const float v = static_cast<float>(move_spd) * getSpdRate();
    // Rounds up, so a fraction never shortens the value: 7 at rate 0.5 is 3.5 and gives 4.
    return saturate<int>(std::ceil(static_cast<double>(v)));
}

float UnitData::getCriticalRate() const {
    const float c = critical_base_rate + criticalEffectRate;
    return c > 0 ? c : 0.0f;
}

float UnitData::getGaugeSpdDelta(float dt) const { return dt * floorRate(gaugeSpdEffectRate) + dt; }
float UnitData::getRespawnSpdDelta(float dt) const { return dt * floorRate(respawnSpdEffectRate) + dt; }

int UnitData::getCost(float extraRate) const {
    // The cost rate has no floor: a discount of any size applies as given.
    auto priced = [this](int base) {
        // The change is floored before it is added, so discounts round in the buyer's favour: 75
        // at -0.5 gives -37.5, floored to -38, and costs 37.
        const float product = static_cast<float>(base) * costEffectRate;
        return saturate<int>(static_cast<double>(base) + std::floor(static_cast<double>(product)));
    };
    const int price = isFirstCost() ? priced(firstCost) : priced(cost);
    return saturate<int>(static_cast<double>(static_cast<float>(price) * (extraRate + 1.0f)));
}

void UnitData::progress(float dt) {
    const float d = getRespawnSpdDelta(dt);
    if (respawn_delay > respawnProgress + d)
        respawnProgress += d;
    else
        respawnProgress = respawn_delay;

    auto countDown = [dt](float& t) {
        // Stops at exactly 0, which isSkillReady() relies on when it compares the timers with ==.
        const float left = t - dt;
        t = left > 0 ? left : 0.0f;
    };
    if (tapLockTime > 0) countDown(tapLockTime);
    // The gauge charges only while the unit is on the field and this lock is already over; the
    // frame that ends the lock adds nothing.
    if (flickLockTime > 0)
        countDown(flickLockTime);
    else if (onFieldCount != 0)
        addGauge(getGaugeSpdDelta(dt));
    if (corvaneTime > 0) countDown(corvaneTime);
}

void UnitData::addGauge(float amount) {
    // A gauge size of 0 means there is nothing to charge, and a full gauge ignores further
    // amounts.
    if (unit_skill_gauge == 0 || !(gaugeProgress < unit_skill_gauge)) return;
    gaugeProgress = gaugeProgress + amount > unit_skill_gauge ? unit_skill_gauge : gaugeProgress + amount;
}

bool UnitData::isSkillReady() const {
    return unit_skill_gauge != 0 && !(gaugeProgress < unit_skill_gauge) && flickLockTime == 0 &&
           corvaneTime == 0;
}

bool UnitData::sortDispOrderASC(engine::Object* a, engine::Object* b) {
    auto* ua = dynamic_cast<UnitData*>(a);
    auto* ub = dynamic_cast<UnitData*>(b);
    // Objects of another class go last. Testing a first makes two such objects compare as equal,
    // which a sort needs.
    if (!ua) return false;
    if (!ub) return true;
    // An order of 0 counts as unset and sorts behind the set ones; ties fall to size, then
    // character id.
    const int ka = ua->disp_order == 0 ? 2147483646 : ua->disp_order;
    const int kb = ub->disp_order == 0 ? 2147483646 : ub->disp_order;
    if (ka != kb) return ka < kb;
    if (ua->unit_size != ub->unit_size) return ua->unit_size < ub->unit_size;
    return ua->chara_id < ub->chara_id;
}

namespace {
int typeRank(int type, const int (&order)[4]) {
    for (int i = 0; i < 4; ++i)
        if (order[i] == type) return i;
    // Unlisted types share the rank after the listed ones.
    return 4;
}
}  // namespace

bool UnitData::sortTypeA(engine::Object* a, engine::Object* b) {
    auto* ua = dynamic_cast<UnitData*>(a);
    auto* ub = dynamic_cast<UnitData*>(b);
    if (!ua) return false;
    if (!ub) return true;
    static const int order[4] = {3, 5, 1, 4};
    return typeRank(ua->unit_type, order) < typeRank(ub->unit_type, order);
}

bool UnitData::sortTypeB(engine::Object* a, engine::Object* b) {
    auto* ua = dynamic_cast<UnitData*>(a);
    auto* ub = dynamic_cast<UnitData*>(b);
    if (!ua) return false;
    if (!ub) return true;
    // Compares current prices, first-use price and cost modifier included, so the order can change
    // during a battle. At equal price the type decides; type 5 is not listed here and comes last.
    const int ca = ua->getCost(0), cb = ub->getCost(0);
    if (ca != cb) return ca < cb;
    static const int order[4] = {2, 4, 1, 3};
    return typeRank(ua->unit_type, order) < typeRank(ub->unit_type, order);
}

}  // namespace voskbattle
