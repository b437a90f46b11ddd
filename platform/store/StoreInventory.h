#pragma once
// Balances and purchases. Errors are reported at once through `error` (may be null); an item id
// the store does not know is an error, never a new item.
#include <string>

#include "store/StoreError.h"

namespace store {

class StoreInventory {
public:
    // 0 with an error for an unknown currency.
    static int getItemBalance(const std::string& itemId, StoreError* error);
    // Adds amount (negative takes away) and tells the handlers the new balance.
    static void giveItem(const std::string& itemId, int amount, StoreError* error);
    // Starts the market purchase of a pack; its outcome comes as an event (StoreMarket scripts it).
    static void buyItem(const std::string& itemId, StoreError* error);
};

}  // namespace store
