#pragma once
// The server side of the present box: the presents waiting for the player ("presentbox/list",
// handed to the screen as it came) and receiving one of them or all ("presentbox/receive"),
// whose granted items are applied to the local model before the screen hears of them. The
// result's "tag" tells the cases apart: "0" list, "1" one received, "2" all received.
#include "services/ControllerBase.h"

namespace engine {
class String;
}

class PresentBoxController : public ControllerBase {
public:
    enum Kind { kList = 0, kReceive = 1 };
    static constexpr const char* kNotificationName = "PresentNotification";
    static constexpr const char* kTagPrefix = "PresentComplete";

    PresentBoxController() = default;
    ~PresentBoxController() override = default;

    bool getPresentList(engine::Object* target, engine::SEL_CallFuncO callback);
    // A null uid receives every present in the box.
    bool receivePresent(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* presentUid);
    void onCompleted(engine::Object* answer);

    void errorProc(HttpManagerResponse* answer) override;
    void sendErrDlgScene(int tag) override;
    void showErrorModalDlg(const char* title, const char* text);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
              engine::Dictionary* params);
};
