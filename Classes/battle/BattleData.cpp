/*
 * Creates autoreleased battle records that need no setup beyond the defaults of their fields.
 */
#include "battle/BattleData.h"

namespace voskbattle {

BattleData* BattleData::create() {
    auto* r = new BattleData();
    return engine::autoreleaseIfInit(r, r->init());
}

BattleData::~BattleData() = default;

bool BattleData::init() { return true; }

}  // namespace voskbattle
