#pragma once
// The unit box's controller; its requests come with the unit screens. Holds the unit box and accessory
// models.
#include "services/ControllerBase.h"

class UnitBoxController : public ControllerBase {
public:
    UnitBoxController();
    ~UnitBoxController() override;

    // "unit/extends_unitbox": the result is the answer's "data" ("unit_num" the new box size).
    bool extendsUnitBox(engine::Object* target, engine::SEL_CallFuncO callback);
    void onCompleted(engine::Object* answer);
    // 180201 (box at its limit) and 180202 (not enough stones) warn; the rest is the base's.
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    // Ends the requester's loading animation; the shop menu also closes its dialog.
    void warnDlgCallback(int tag);
};
