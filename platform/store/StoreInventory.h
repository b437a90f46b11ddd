#pragma once
// Balances and purchases. Errors are reported at once through `error` (may be null); an item id
// the store does not know is an error, never a new item.
//
// A purchase the market charged stays owned, in the store's file on the device, until the app
// consumes it: it outlives a stop of the app, and a start asks for it again.
//
// A file that cannot be read whole is never written over nor removed: it is moved aside as
// "store_purchases.plist.unreadable-N" and the records still readable in it are kept. When it
// cannot be moved, nothing is charged or consumed until it can. The first access after a start
// removes the temporaries an interrupted write left.
#include <string>

#include "engine/base/Array.h"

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

    // The owned purchases not yet consumed (StorePurchase), oldest first; they need no started
    // store. Autoreleased.
    static engine::Array* getUnconsumedPurchases();
    // Consumes the owned purchase of that transaction id. An unknown or empty id, or a file that
    // cannot be written (the purchase then stays owned), is an error.
    static void consumePurchase(const std::string& transactionId, StoreError* error);
};

}  // namespace store
