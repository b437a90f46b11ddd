#pragma once
// The game's side of the in-app store: starts the store package, describes what it sells and
// starts purchases; the outcome reaches the purchase's listener through the event handler.
// Process singleton, dropped at every login and at process end.
#include <string>

#include "app/BillingEventHandler.h"

class BillingAssets;

class BillingManager {
public:
    static BillingManager* getInstance();
    // Takes the handler off the store's event dispatcher and drops it.
    static void destroyInstance();

    // Hands the store its custom secret and registers the event handler; then registers again
    // the purchases the store still holds unconsumed.
    void init();
    // Starts the store with the assets and brings the stones in line with the server's balance;
    // then registers again the purchases the store still holds unconsumed.
    void setupItems(BillingAssets* assets, int balance);
    // The same for a product list whose balances a later registration replaced: the store is
    // started with the assets, the stones stay as they are.
    void setupPacks(BillingAssets* assets);
    // Buys the currency pack at index of the store's pack list. An index past the list does
    // nothing; an error of the store reports kind 2 at once.
    void buyItem(int index, engine::Object* target, SEL_BillingListener operation);
    // Buys the pack whose item id is productId; a pack the store does not hold reports kind 2.
    void buyItem(const std::string& productId, engine::Object* target, SEL_BillingListener operation);
    // Forgets the purchases' listener, also of the purchases the server is registering.
    void finishBuy();

    BillingEventHandler* getEventHandler() const { return m_handler; }

    // The app's billing public key (Base64 of a DER RSA public key), handed to the store.
    static const char* const kPublicKey;

private:
    BillingManager();
    ~BillingManager();
    BillingManager(const BillingManager&) = delete;
    BillingManager& operator=(const BillingManager&) = delete;
    // balance: the server's, or null to leave the stones alone.
    void setup(BillingAssets* assets, const int* balance);

    BillingEventHandler* m_handler;
};
