/*
 * Keeps one side's energy within the capacity of its current production level and pays for
 * level-ups out of it. Capacity and cost both come from productTable, where the index is the
 * level, so the table has to be filled before energy is reset or stored.
 */
#include "battle/BattleUserData.h"

#include "battle/ProductData.h"
#include "engine/base/Array.h"

namespace voskbattle {

BattleUserData* BattleUserData::create() {
    auto* r = new BattleUserData();
    return engine::autoreleaseIfInit(r, r->init());
}

BattleUserData::BattleUserData() : leaderSkills(new engine::Array()), productTable(new engine::Array()) {}

BattleUserData::~BattleUserData() {
    engine::safeRelease(leaderSkills);
    engine::safeRelease(productTable);
}

bool BattleUserData::init() { return true; }

// An empty table gives -1, which makes levelUp refuse.
int BattleUserData::getMaxLevel() const { return static_cast<int>(productTable->count()) - 1; }

ProductData* BattleUserData::getProductData(int level) const {
    if (level < 0) level = currentLv;
    if (level < 0 || static_cast<unsigned int>(level) >= productTable->count()) return nullptr;
    return static_cast<ProductData*>(productTable->objectAtIndex(static_cast<unsigned int>(level)));
}

int BattleUserData::getCapacity(int level) const {
    ProductData* p = getProductData(level < 0 ? currentLv : level);
    return p ? p->capacity : -1;
}

int BattleUserData::getLevelUpCost(int level) const {
    // At the top level the entry above does not exist, so the answer is -1 and not a price.
    ProductData* p = getProductData(level < 0 ? currentLv + 1 : level);
    return p ? p->cost : -1;
}

void BattleUserData::resetEnergy(float rate) {
    // Only the upper end is limited: with a capacity of 200, a rate of 0.5 gives 100 and a rate of
    // 1.5 gives 200.
    const float capped = rate < 1.0f ? rate : 1.0f;
    energy = static_cast<float>(getCapacity(-1)) * capped;
}

void BattleUserData::storeEnergy(float amount) {
    const float cap = static_cast<float>(getCapacity(-1));
    const float sum = energy + amount;
    energy = sum > cap ? cap : sum;
}

bool BattleUserData::useEnergy(int amount) {
    // Nothing is taken when the energy falls short, so a refused purchase leaves the amount as it
    // was.
    if (energy < static_cast<float>(amount)) return false;
    energy -= static_cast<float>(amount);
    return true;
}

bool BattleUserData::levelUp(bool free) {
    // This test must come before the payment. At the top level getLevelUpCost returns -1, and
    // useEnergy(-1) would succeed and add 1 energy.
    if (currentLv >= getMaxLevel()) return false;
    if (!free && !useEnergy(getLevelUpCost(-1))) return false;
    ++currentLv;
    return true;
}

}  // namespace voskbattle
