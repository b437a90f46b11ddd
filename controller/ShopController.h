#pragma once
// The shop's requests: the product list with the stone balances and the monthly allowance
// ("shop"), the buyer's birth year and month ("shop/ageregist") and the registration of a
// completed store purchase ("shop/buy").
//
// Results go out under "GetShopNotification". The product list also sets the store up and
// mirrors the balances into the user model. One answered after a purchase registration that
// changed the stones since it was asked for is older than that registration (its balances and
// its monthly allowance both): it is asked for again, and only the newer answer is taken. A
// purchase registration posts nothing: its answer
// (accepted or not) goes to the buy receiver, which the store's event handler sets.
//
// A purchase registration's tag carries a number of its own behind the kind, so that two
// purchases in flight never share a pending request.
#include <string>

#include "services/ControllerBase.h"

class Shop;

namespace engine {
class Array;
}

class ShopController : public ControllerBase {
public:
    enum Kind { kList = 0, kBuy = 1, kAgeRegist = 2, kBalances = 3 };
    static const char* const kNotification;  // "GetShopNotification"
    static const char* const kTagPrefix;      // "ShopComplete"

    ShopController();
    ~ShopController() override;

    // The product list (getShopItemList).
    bool load(engine::Object* target, engine::SEL_CallFuncO callback) override;
    bool getShopItemList(engine::Object* target, engine::SEL_CallFuncO callback);
    // params: {"ym": six digits}, sent unchanged.
    bool registAge(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    bool buyItem(const std::string& productId, const std::string& transactionId, const std::string& receipt);
    // "shop" for the balances alone: posts its data dictionary ("total_balance", "pay_stone",
    // "free_stone"), leaving the store, the product list and the user model alone; an empty one
    // when a registration changed the stones since it was asked for.
    bool getBalances(engine::Object* target, engine::SEL_CallFuncO callback);

    // The model's product rows (the array the product list result hands out).
    engine::Array* getShopItems();

    void reset() override;
    void setSelectedItem(engine::Object* item) override;
    engine::Object* getSelectedItem() override;
    using ControllerBase::getSelectedItem;
    using ControllerBase::setSelectedItem;

    void onCompleted(engine::Object* answer);

    // Receives the answer record (HttpManagerResponse) of each purchase registration (null for an
    // answer that cannot be read): accepted, or failed once its dialog is shown (a failure that
    // offers a retry is not passed on).
    void setBuyReceiver(engine::Object* target, engine::SEL_CallFuncO callback);
    // Registrations sent at a start: a failure shows no dialog, ends nothing and goes only to the
    // buy receiver (which keeps the purchase for the next try).
    void setQuiet(bool quiet) { m_quiet = quiet; }

    void onControllerError(HttpManagerResponse* answer) override;
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    std::string getSystemErrorMessage(const char* code) override;
    // A purchase registration has no requester and may end inside a battle: its dialogs only close.
    void systemErrorCallback(int tag) override;
    void sendErrDlgScene(int tag) override;
    void showErrorModalDlg(const char* title, const char* text);

    // The kind named in a tag of this controller ("ShopComplete_<kind>..."); -1 for another tag.
    static int kindOfTag(const char* tag);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, int kind, const char* func,
              engine::Dictionary* params, const char* notification, const std::string& tag);
    // balancesCurrent: no registration changed the stones since the list was asked for.
    void onListAnswered(engine::Dictionary* data, engine::Object* time, bool balancesCurrent);
    void onBalancesAnswered(engine::Dictionary* data);
    void passToBuyReceiver(engine::Object* answer);

    Shop* m_shop;
    engine::Object* m_buyTarget = nullptr;  // not retained: the owner outlives the controller
    engine::SEL_CallFuncO m_buyCallback = nullptr;
    bool m_quiet = false;
    int m_balancesAskedAt = 0;  // BillingEventHandler::balanceGeneration() when "shop" went out
};
