#pragma once
// What the shop screens ask of the app shell: the store's purchases and the device's browser.
// The screens reach the app shell only through here.
#include <string>

#include "engine/base/Object.h"

// The purchase listener: (0 credited | 1 cancelled | 2 failed, new balance, stones added).
typedef void (engine::Object::*SEL_ShopBuyListener)(int kind, int balance, int amountAdded);

class ShopPlatform {
public:
    // Asks the store to buy the pack of that product; the listener hears the outcome once.
    static void buyItem(const std::string& productId, engine::Object* target, SEL_ShopBuyListener listener);
    // Forgets the purchases' listener.
    static void finishBuy();
    // Whether target's purchase still waits for the store to report anything.
    static bool isWaitingForStore(const engine::Object* target);
    // Opens the address outside the app.
    static void openURL(const std::string& url);
};
