#pragma once
// The shop's controller. So far only the confirmation of a completed store purchase: "shop/buy"
// with the product, the market's transaction id and its receipt; the server credits the stones
// and answers with the new "total_balance".
#include <string>

#include "services/ControllerBase.h"

class ShopController : public ControllerBase {
public:
    ShopController() = default;
    ~ShopController() override = default;

    // Receives the answer record (HttpManagerResponse) of every "shop/buy", accepted or not (an
    // error result, an HTTP failure or no answer).
    void setBuyReceiver(engine::Object* target, engine::SEL_CallFuncO callback);
    void buyItem(const std::string& productId, const std::string& transactionId, const std::string& receipt);

    // A refused or failed "shop/buy" goes to the receiver, without the generic dialogs: the
    // purchase's screen tells the player.
    void onControllerError(HttpManagerResponse* answer) override;

    static const char* const kBuyTag;

private:
    void onBuyCompleted(engine::Object* answer);

    engine::Object* m_buyTarget = nullptr;  // not retained: the owner outlives the controller
    engine::SEL_CallFuncO m_buyCallback = nullptr;
};
