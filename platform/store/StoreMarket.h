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

    // A purchase went through: onMarketPurchase for the pack, then the pack's amount is credited
    // (onCurrencyBalanceChanged). Null texts go to the handlers as null. False, with an exception-log
    // line and no event, for a product the store does not sell.
    static bool completePurchase(const std::string& productId, const char* transactionId, const char* receipt);
    // onMarketPurchaseCancelled for the pack; false for an unknown product.
    static bool cancelPurchase(const std::string& productId);
    static void unexpectedError();
    // The events without arguments by name ("BillingSupported", "IabServiceStarted", ...);
    // false for any other name.
    static bool sendEvent(const std::string& name);

    // Forgets everything: assets, balances, settings, handlers, logs, purchases.
    static void reset();
};

}  // namespace store
