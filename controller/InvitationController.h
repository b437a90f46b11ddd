#pragma once
// The friend invitation: entering a friend's invitation code once ("invite/invite", which marks
// the player as invited), the count of players who entered the player's own code ("invite"),
// and the invitation text from the invitation-message master table.
#include <string>

#include "services/ControllerBase.h"

class InvitationController : public ControllerBase {
public:
    enum Kind { kInvitedCount = 1, kInvite = 2 };
    static constexpr const char* kNotificationName = "InvitationNotification";
    static constexpr const char* kTagPrefix = "InvitationComplete";

    InvitationController() = default;
    ~InvitationController() override = default;

    bool inviteFriend(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* code);
    bool getInvitedCount(engine::Object* target, engine::SEL_CallFuncO callback);
    void onCompleted(engine::Object* answer);
    // A message valid now for the share kind, the code in place of "$$_ID_$$" and a line feed in
    // place of the yen sign and "n"; empty when no message is valid now.
    std::string getInviteMessage(const std::string& kind, const std::string& id);

    void errorProc(HttpManagerResponse* answer) override;
    void sendErrDlgScene(int tag) override;
    void warnDlgCallback(int button);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
              engine::Dictionary* params);
};
