#pragma once
// The reward campaign's controller. Least form for the title: the claim of the campaign stored
// from a launch link.
#include "services/ControllerBase.h"

class OxalController : public ControllerBase {
public:
    OxalController() = default;
    ~OxalController() override = default;

    // Sends "oxal/campaign" with the stored "oxal_cid" and "oxal_serial" and empties both; false
    // (nothing sent) when either is empty or the request was not queued.
    bool getOxalReward(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
