#pragma once
// The unit box's controller: the unit box and accessory models, and the unit requests of the unit
// screens. This part holds the nickname request ("unit/nickname") with its refusals and the
// unit menu as the screen to fall back to after a fatal error.
#include "services/ControllerBase.h"

class Accessory;
class UnitBox;

class UnitBoxController : public ControllerBase {
public:
    static constexpr const char* kNotificationName = "ubGetUnitBoxNotification";
    static constexpr const char* kTagPrefix = "ubUnitBoxComplete";
    enum Kind { kNickname = 5 };

    UnitBoxController();
    ~UnitBoxController() override;

    // Sends the caller's {"unit_uid", "nickname"}; on the answer the unit's row takes the stored
    // nickname and {"unit_nickname"} is delivered.
    virtual bool updateUnitNickName(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    void setSelectedItem(engine::Object* item) override;
    engine::Object* getSelectedItem() override;

    // 180501 and 180502 (the nickname refused) get their own message; other codes the base's.
    void errorProc(HttpManagerResponse* answer) override;
    // Closing that message: the requester's loading ends and a unit detail asks again.
    void warnDlgCallback(int tag);
    // After the generic error: every layer gives way to the unit menu.
    void sendErrDlgScene(int tag) override;

    void onCompleted(engine::Object* answer);

private:
    UnitBox* m_unitBox = nullptr;
    Accessory* m_accessory = nullptr;
};
