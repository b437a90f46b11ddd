#pragma once
// Starts the store with what the game sells and its settings (for instance {"androidPublicKey": ...}).
// Starting again replaces the assets; balances of currencies that stay are kept. Assets without
// an item id, or with one used twice, are left out with an exception-log line.
#include "engine/base/Dictionary.h"

namespace store {

class StoreAssets;

class StoreController {
public:
    // False (and nothing changes) for null assets.
    static bool initialize(StoreAssets* assets, engine::Dictionary* settings);
    static bool isInitialized();
    static engine::Dictionary* getSettings();
    static int getAssetsVersion();
};

}  // namespace store
