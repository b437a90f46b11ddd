/*
 * Builds an autoreleased stage that starts as an ordinary battle with music ids preset.
 */
#include "battle/StageData.h"

namespace voskbattle {

StageData* StageData::create() {
    auto* r = new StageData();
    return engine::autoreleaseIfInit(r, r->init());
}

StageData::~StageData() = default;

bool StageData::init() { return true; }

}  // namespace voskbattle
