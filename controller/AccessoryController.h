#pragma once
// The accessory box's controller; its requests come with the accessory screens.
#include "services/ControllerBase.h"

class AccessoryController : public ControllerBase {
public:
    AccessoryController();
    ~AccessoryController() override;

    // The start-up load: getAccessoryList.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "accessory/index" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool getAccessoryList(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
