#pragma once
// Claims the reward of a campaign link once: the link's id and serial wait in two stored
// settings, which are emptied before the claim goes out (the server judges a serial), then the
// server's message is shown and the requester hears that the claim is done.
#include "services/ControllerBase.h"

class OxalController : public ControllerBase {
public:
    static constexpr int kClaim = 1;
    static constexpr const char* kNotificationName = "OxalRewardNotification";
    static constexpr const char* kTagPrefix = "OxalRewardComplete";
    static constexpr const char* kCidKey = "oxal_cid";
    static constexpr const char* kSerialKey = "oxal_serial";

    OxalController() = default;
    ~OxalController() override = default;

    // False, with nothing sent or cleared, while either setting is empty.
    bool getOxalReward(engine::Object* target, engine::SEL_CallFuncO callback);
    void onCompleted(engine::Object* answer);
    // Tells the requester that the claim is done (no object).
    void dialogCallback(int button);
};
