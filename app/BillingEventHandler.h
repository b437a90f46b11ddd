#pragma once
// The store's events as the game hears them. A completed market purchase goes to the server
// ("shop/buy"); only the server's answer credits the stones and tells the purchase's listener of
// the success. The store's own balance is a cache: its balance events change nothing here.
//
// Each market purchase is registered by a controller of its own, which keeps its own request
// (a retry sends its own receipt again) and takes the waiting listener along. The balances come
// from the server: the registration's answer when it carries "total_balance", else a "shop"
// asked for them.
//
// Registrations go to the server one at a time, in the order taken on: the next is sent once the
// one before has its outcome. Each answer then carries every credit before it, so the stones
// last applied are those of the server's last credit, whatever the network does to the order.
//
// The store holds a charged purchase until it is consumed, and it is consumed only once the
// server has registered it ("shop/buy" answered "OK") or refused it for good (150201, 150202,
// 150203). Any other outcome leaves it with the store: registerPending sends it again, with the
// same transaction id and receipt, after the next login and whenever the shop's product list
// arrives. The server registers a transaction once, so a repeat credits nothing twice.
//
// Listener kinds: 0 credited (balance = new balance, amount added > 0), 1 cancelled, 2 error (the
// store's or the server's), the last two with 0, 0. Every call to the listener forgets it.
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "store/StoreEventHandler.h"

class PointMagicStone;
class ShopController;

typedef void (engine::Object::*SEL_BillingListener)(int kind, int balance, int amountAdded);
#define billing_selector(_SELECTOR) static_cast<SEL_BillingListener>(&_SELECTOR)

class BillingEventHandler : public engine::Object, public store::StoreEventHandler {
public:
    BillingEventHandler();
    ~BillingEventHandler() override;

    void onBillingNotSupported() override;
    void onBillingSupported() override;
    void onCurrencyBalanceChanged(store::VirtualCurrency* currency, int balance, int amountAdded) override;
    void onGoodBalanceChanged(store::VirtualItem* good, int balance, int amountAdded) override;
    void onGoodEquipped(store::VirtualItem* good) override;
    void onGoodUnEquipped(store::VirtualItem* good) override;
    void onGoodUpgrade(store::VirtualItem* good, store::VirtualItem* upgrade) override;
    void onItemPurchased(store::VirtualItem* item) override;
    void onItemPurchaseStarted(store::VirtualItem* item) override;
    void onMarketPurchaseCancelled(store::VirtualItem* item) override;
    void onMarketPurchase(store::VirtualItem* item, engine::String* transactionId, engine::String* receipt) override;
    void onMarketPurchaseStarted(store::VirtualItem* item) override;
    void onMarketPurchaseVerification(store::VirtualItem* item) override;
    void onRestoreTransactionsFinished(bool success) override;
    void onRestoreTransactionsStarted() override;
    void onUnexpectedErrorInStore() override;
    void onStoreControllerInitialized() override;
    void onMarketItemsRefreshed() override;
    void onMarketItemsRefreshStarted() override;
    void onMarketRefund(store::VirtualItem* item) override;
    void onIabServiceStarted() override;
    void onIabServiceStopped() override;

    // Nulls clear the listener waiting for the store.
    void setBillingLestener(engine::Object* target, SEL_BillingListener operation);
    bool hasListener() const { return m_target && m_operation; }
    // Whether target's purchase still waits for the store to report.
    bool isWaitingForStore(const engine::Object* target) const { return m_target && m_target == target; }
    // Forgets target as the listener, also of the registrations under way (it is going away).
    void forgetListener(const engine::Object* target);
    // Purchase registrations under way: the one on its way to the server and those waiting
    // their turn.
    size_t registrationCount() const { return m_registrations.size(); }
    // Registers again every purchase the store still holds unconsumed that is not under way.
    // Returns how many it took on (sent, or waiting their turn). At a start (atStart) a failure shows nothing and leaves the start
    // alone: the purchase waits for the next try.
    int registerPending(bool atStart = false, const std::vector<std::string>* only = nullptr);
    // The same at a start, once the start's own loading is over (done or failed, as the
    // application object posts it), so that nothing it does (a silent new login, a failure)
    // reaches the start. Balances still owed by an earlier registration are asked for then too.
    void registerPendingAfterStart();
    // Whether a registered purchase's stones have not reached the device yet (kept in the
    // settings, so that the next start asks for them); a product list or balances answer asked
    // for since the last registration clears it.
    static bool balancesOwed();
    static void setBalancesOwed(bool owed);
    bool isWaitingForStart() const { return m_waitingForStart; }
    // Registrations that changed the stones on the server (credited, or registered with the
    // stones owed), counted for the process. A balances answer asked for at an earlier count
    // predates the last of them: its balances must not overwrite what that one brought.
    static int balanceGeneration();
    // Whether the purchase of that transaction id is being registered (or waits its turn).
    bool isRegistering(const std::string& transactionId) const;
    // The stones' count (the data model).
    void setBalance(int n);

    ShopController* getShopController() const { return m_shop; }

private:
    class Registration;

    enum Outcome {
        kCredited,    // registered, with the server's balances
        kRegistered,  // registered, the balances not known
        kRefused,     // refused for good: consumed, nothing credited
        kPending,     // anything else: kept for a later registration
    };
    // Takes a registration on, sent at once when none is under way; null when it could not be
    // handed over (the store keeps the purchase).
    Registration* startRegistration(const std::string& productId, const std::string& transactionId,
                                    const std::string& receipt, engine::Object* target,
                                    SEL_BillingListener operation, bool quiet);
    // Consumes the registration's purchase in the store, once.
    void consume(Registration* registration);
    // Credits balance (when credited), tells the registration's listener and drops it.
    void finish(Registration* registration, Outcome outcome, int balance, engine::Dictionary* balances);
    // Sends the first registration waiting its turn.
    void sendNext();
    // Brings the store's cached balance to the server's.
    void syncCache(int balance);
    void onStartupLoadingEnded(engine::Object*);
    void afterStart(float);
    void onOwedBalances(engine::Object* data);
    // Calls the listener, if any, and forgets it.
    void report(int kind, int balance, int amountAdded);

    ShopController* m_shop;
    PointMagicStone* m_stones;
    std::vector<Registration*> m_registrations;  // retained; the first one on the wire
    engine::Object* m_target = nullptr;  // not retained: the shop's item clears it when it goes
    SEL_BillingListener m_operation = nullptr;
    bool m_waitingForStart = false;
    std::vector<std::string> m_heldAtStart;  // transaction ids
};
