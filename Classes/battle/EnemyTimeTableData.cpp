/*
 * Creates time-table records and maps a drop's rarity to its picture number.
 */
#include "battle/EnemyTimeTableData.h"

namespace voskbattle {

EnemyTimeTableData* EnemyTimeTableData::create() {
    auto* r = new EnemyTimeTableData();
    return engine::autoreleaseIfInit(r, r->init());
}

EnemyTimeTableData::~EnemyTimeTableData() = default;

bool EnemyTimeTableData::init() { return true; }

namespace {
// Rarities count from 1 and the table from 0: getDropUnitType(4) reads index 3 and gives 3, while
// getTreasureType(4) gives 2.
int byRarity(int rarity, const int (&table)[5]) { return rarity >= 1 && rarity <= 5 ? table[rarity - 1] : -1; }
}  // namespace

int EnemyTimeTableData::getTreasureType(int rarity) { return byRarity(rarity, {1, 1, 2, 2, 3}); }
int EnemyTimeTableData::getDropUnitType(int rarity) { return byRarity(rarity, {1, 1, 2, 3, 4}); }
int EnemyTimeTableData::getTreasureGetType(int rarity) { return byRarity(rarity, {1, 1, 2, 3, 4}); }

}  // namespace voskbattle
