#pragma once
// The store's events; each does nothing unless overridden. They arrive on the main thread. Items
// are the store's own objects (valid for the call); text arguments may be null.
namespace engine {
class String;
}

namespace store {

class VirtualItem;
class VirtualCurrency;

class StoreEventHandler {
public:
    virtual ~StoreEventHandler();
    virtual void onBillingNotSupported() {}
    virtual void onBillingSupported() {}
    virtual void onCurrencyBalanceChanged(VirtualCurrency* /*currency*/, int /*balance*/, int /*amountAdded*/) {}
    virtual void onGoodBalanceChanged(VirtualItem* /*good*/, int /*balance*/, int /*amountAdded*/) {}
    virtual void onGoodEquipped(VirtualItem* /*good*/) {}
    virtual void onGoodUnEquipped(VirtualItem* /*good*/) {}
    virtual void onGoodUpgrade(VirtualItem* /*good*/, VirtualItem* /*upgrade*/) {}
    virtual void onItemPurchased(VirtualItem* /*item*/) {}
    virtual void onItemPurchaseStarted(VirtualItem* /*item*/) {}
    virtual void onMarketPurchaseCancelled(VirtualItem* /*item*/) {}
    virtual void onMarketPurchase(VirtualItem* /*item*/, engine::String* /*transactionId*/, engine::String* /*receipt*/) {}
    virtual void onMarketPurchaseStarted(VirtualItem* /*item*/) {}
    virtual void onMarketPurchaseVerification(VirtualItem* /*item*/) {}
    virtual void onRestoreTransactionsFinished(bool /*success*/) {}
    virtual void onRestoreTransactionsStarted() {}
    virtual void onUnexpectedErrorInStore() {}
    virtual void onStoreControllerInitialized() {}
    virtual void onMarketItemsRefreshed() {}
    virtual void onMarketItemsRefreshStarted() {}
    virtual void onMarketRefund(VirtualItem* /*item*/) {}
    virtual void onIabServiceStarted() {}
    virtual void onIabServiceStopped() {}
};

}  // namespace store
