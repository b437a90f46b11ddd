#pragma once
// The market side of the headless store, for tests and the host: the purchases asked for, and
// the outcomes a real market would send back. Each outcome posts its events to the main thread.
#include <string>
#include <vector>

namespace store {

class StoreMarket {
public:
    // Item ids that buyItem sent to the market, in order.
    static const std::vector<std::string>& purchases();
    // The next buyItem is refused at once with this message.
    static void refuseNextPurchase(const std::string& message);

    // A purchase went through: it is recorded as owned (StoreInventory), then onMarketPurchase for
    // the pack and the pack's amount credited (onCurrencyBalanceChanged). Null texts go to the
    // handlers as null. False, with an exception-log line and no event, for a product the store
    // does not sell; false with onUnexpectedErrorInStore, and nothing charged, when the owned
    // record cannot be written or the transaction id is null or empty.
    static bool completePurchase(const std::string& productId, const char* transactionId, const char* receipt);
    // onMarketPurchaseCancelled for the pack; false for an unknown product.
    static bool cancelPurchase(const std::string& productId);
    static void unexpectedError();
    // The events without arguments by name ("BillingSupported", "IabServiceStarted", ...);
    // false for any other name.
    static bool sendEvent(const std::string& name);

    // Where the owned purchases are kept: "store_purchases.plist" in dir; empty (the default) is
    // the engine's writable directory.
    static void setStorageDirectory(const std::string& dir);
    static std::string storageFile();

    // Forgets what the store holds in memory: assets, balances, settings, handlers, logs, the
    // purchases asked for. The owned purchases stay on the device, as after a stop of the app.
    static void reset();
};

}  // namespace store
