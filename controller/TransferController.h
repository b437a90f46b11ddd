#pragma once
// Moves a player account between devices: the old device has the server issue a transfer
// password ("transfer/prepare"); the title scene of the new device sends the user ID and that
// password ("migrate"). After an accepted migrate the local state of the account that was on
// the device is wiped (settings, the package hash list, the saved battle) and the login cookie
// emptied, so that the next request logs in afresh as the taken-over account.
#include <string>

#include "services/ControllerBase.h"

class TransferController : public ControllerBase {
public:
    enum Kind { kPrepare = 0, kMigrate = 1 };
    static constexpr const char* kPrepareNotification = "TransferPrepareNotification";
    static constexpr const char* kExecuteNotification = "TransferExecuteNotification";

    TransferController();
    ~TransferController() override;

    bool transferPrepare(engine::Object* target, engine::SEL_CallFuncO callback);
    // params: {"code": user ID, "pass": password}.
    bool migrate(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    void onCompleted(engine::Object* answer);
    // The local wipe after an accepted migrate.
    void cleanUserDefault();

    void errorProc(HttpManagerResponse* answer) override;
    std::string getSystemErrorMessage(const char* code) override;
    void sendErrDlgScene(int tag) override;

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* name, const char* func,
              engine::Dictionary* params);
    // The title scene's answer to a refused transfer (type 4) or one done before (type 5); any
    // other requester receives the refusal with the server's code.
    void toTitleDialog(int type, const std::string& code);
};
