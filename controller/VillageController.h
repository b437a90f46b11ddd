#pragma once
// The village's controller; its requests come with the village screens. Holds the village, fountain,
// village-point and upgrade models.
#include "services/ControllerBase.h"

class VillageController : public ControllerBase {
public:
    VillageController();
    ~VillageController() override;

    // The start-up load: info.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "village" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool info(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
