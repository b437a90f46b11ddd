#pragma once
// The unit box's controller; its requests come with the unit screens. Holds the unit box and accessory
// models.
#include "services/ControllerBase.h"

class UnitBoxController : public ControllerBase {
public:
    UnitBoxController();
    ~UnitBoxController() override;

    // The start-up load: getUnitBox.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "unit" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool getUnitBox(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
