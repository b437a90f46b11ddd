#pragma once
// The store's common parameters (for instance {"customSecret": ...}), kept for the service.
#include "engine/base/Dictionary.h"

namespace store {

class StoreServiceManager {
public:
    // Retained; null clears them.
    static void setCommonParams(engine::Dictionary* params);
    static engine::Dictionary* getCommonParams();
    static void reset();
};

}  // namespace store
