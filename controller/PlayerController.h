#pragma once
// The player's own account requests: the profile (name and comment), the full stamina recovery
// and the arena stamina (BP) recovery for magic stones. Each reply is mirrored into the User
// model and one result goes out under "PlayerNotification" ({"result", "tag"} and, for the
// recoveries, "point_after"). Holds a reference on User for its whole life.
#include "services/ControllerBase.h"

namespace engine {
class Dictionary;
}

class PlayerController : public ControllerBase {
public:
    enum Kind { kProfile = 0, kStamina = 1, kColosseumStamina = 2 };
    static const char* const kNotification;  // "PlayerNotification"
    static const char* const kTagPrefix;      // "PlayerCopmlete"

    PlayerController();
    ~PlayerController() override;

    // profile: {"name", "comment"}, both passed on as they are.
    bool updateProfile(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* profile);
    bool recoverStamina(engine::Object* target, engine::SEL_CallFuncO callback);
    bool recoverColosseumStamina(engine::Object* target, engine::SEL_CallFuncO callback);
    // The user base of the User model; no request.
    engine::Dictionary* getUserProperties();

    void onCompleted(engine::Object* answer);

    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    void sendErrDlgScene(int tag) override;
    void showErrorModalDlg(const char* title, const char* text, engine::SEL_CallFuncI callback);
    // The player stays on the requesting screen, its loading animation ended.
    void warnDlgNameCallback(int tag);
    void warnDlgCommentCallback(int tag);
    // Not enough stones: the top screen becomes the shop.
    void warnDlgRecoveryStaminaSendShop(int tag);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, int kind, const char* func,
              engine::Dictionary* params);
};
