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
    // Purchase registrations under way.
    size_t registrationCount() const { return m_registrations.size(); }
    // The stones' count (the data model).
    void setBalance(int n);

    ShopController* getShopController() const { return m_shop; }

private:
    class Registration;

    // Credits balance (when accepted), tells the registration's listener and drops it.
    void finish(Registration* registration, bool accepted, int balance, engine::Dictionary* balances);
    // Brings the store's cached balance to the server's.
    void syncCache(int balance);
    // Calls the listener, if any, and forgets it.
    void report(int kind, int balance, int amountAdded);

    ShopController* m_shop;
    PointMagicStone* m_stones;
    std::vector<Registration*> m_registrations;  // retained
    engine::Object* m_target = nullptr;  // not retained: the shop's item clears it when it goes
    SEL_BillingListener m_operation = nullptr;
};
