/*
 * Builds an autoreleased result that starts undecided, its clear time at FLT_MAX until set.
 */
#include "battle/ResultData.h"

namespace voskbattle {

ResultData* ResultData::create() {
    auto* r = new ResultData();
    return engine::autoreleaseIfInit(r, r->init());
}

ResultData::~ResultData() = default;

bool ResultData::init() { return true; }

}  // namespace voskbattle
