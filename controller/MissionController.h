#pragma once
// Reports a fulfilled mission order ("mission/report") and hands the server's answer (the next
// order and its rewards) to the mission screens, which read it themselves: nothing is mirrored.
#include "services/ControllerBase.h"

class MissionController : public ControllerBase {
public:
    static constexpr int kReport = 2;
    static constexpr const char* kNotificationName = "MissionNotification";
    static constexpr const char* kTagPrefix = "MissionComplete";

    MissionController() = default;
    ~MissionController() override = default;

    // params ({"mission", "order"}) are sent as the screen built them.
    bool reportMission(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    void onCompleted(engine::Object* answer);

    void errorProc(HttpManagerResponse* answer) override;
    void sendErrDlgScene(int tag) override;
    void showErrorModalDlg(const char* title, const char* text);
};
