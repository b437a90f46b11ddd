#pragma once
// The server side of shake-to-match and of the stamina fruit a match gives: matching with a
// picked nearby player (repeated by the screen until the other side answers), cancelling it,
// closing a match, and using a fruit. Mirrors the fruit count and expiry into StaminaFruit and
// the refilled stamina into User. The kind comes back in the reply's tag, so a late matching
// reply after a cancel is still read as a matching reply.
#include "services/ControllerBase.h"

class StaminaFruit;

class FruitController : public ControllerBase {
public:
    enum Kind { kMatching = 0, kCancel = 1, kFinish = 2, kUse = 4 };
    static constexpr const char* kTagPrefix = "FruitConmplete";

    FruitController();
    ~FruitController() override;

    // params: {"friend_user_id"} of the picked player.
    bool requestFruit(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    bool cancelRequestFruit(engine::Object* target, engine::SEL_CallFuncO callback);
    bool finishRequestFruit(engine::Object* target, engine::SEL_CallFuncO callback);
    bool useFruit(engine::Object* target, engine::SEL_CallFuncO callback);
    void onCompleted(engine::Object* answer);
    // "num" from the data's "item_num", "expire_datetime" from its "expire_date"; saved.
    void saveFruit(engine::Dictionary* data);

    void errorProc(HttpManagerResponse* answer) override;
    void sendErrDlgScene(int tag) override;

    static const char* notificationName(int kind);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
              engine::Dictionary* params);

    StaminaFruit* m_fruit;
};
