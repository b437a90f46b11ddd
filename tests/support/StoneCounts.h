#pragma once
// The magic stones as the store handler's model and as the store's own cache hold them.
#include "model/PointMagicStone.h"
#include "store/StoreInventory.h"

namespace testsupport {

class StoneCounts {
public:
    static int model() {
        PointMagicStone* stones = PointMagicStone::getInstance();
        const int n = stones->getPoint();
        PointMagicStone::destroyInstance();
        return n;
    }
    static int cache() { return store::StoreInventory::getItemBalance("magic_stone", nullptr); }
};

}  // namespace testsupport
