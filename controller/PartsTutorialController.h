#pragma once
// The partial tutorials' controller; its requests come with the tutorials. Holds the partial-tutorial
// model.
#include "services/ControllerBase.h"

class PartsTutorialController : public ControllerBase {
public:
    PartsTutorialController();
    ~PartsTutorialController() override;

    // The start-up load: info.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "partstutorial" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool info(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
