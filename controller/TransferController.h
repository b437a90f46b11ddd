#pragma once
// The account transfer's controller. Least form for the title's takeover: migrate and its
// answers; issuing a transfer password comes with the other-menu screens.
#include "engine/base/Dictionary.h"
#include "services/ControllerBase.h"

class TransferController : public ControllerBase {
public:
    static constexpr const char* kCodeWrongInput = "1170101";
    static constexpr const char* kCodeDone = "1170102";

    TransferController() = default;
    ~TransferController() override = default;

    // "migrate" with the dictionary's "code" and "pass", the device id, "type" "Android" and the
    // app version. True when it was queued.
    bool migrate(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    // A done transfer wipes what the device kept for the old account and drops the login
    // cookie, then hands {"tag": 1} to the listener.
    void onCompleted(engine::Object* answer);
    // The two takeover codes switch the title's dialogs; others take the common road.
    void errorProc(HttpManagerResponse* answer) override;
    void cleanUserDefault();
};
