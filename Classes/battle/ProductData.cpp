/*
 * Builds an autoreleased production level with zeroed figures; a caller keeping it must retain it.
 */
#include "battle/ProductData.h"

namespace voskbattle {

ProductData* ProductData::create() {
    auto* r = new ProductData();
    return engine::autoreleaseIfInit(r, r->init());
}

ProductData::~ProductData() = default;

bool ProductData::init() { return true; }

}  // namespace voskbattle
