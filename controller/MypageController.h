#pragma once
// The home screen's controller; its requests come with the home screen.
#include "services/ControllerBase.h"

class MypageController : public ControllerBase {
public:
    MypageController() = default;
    ~MypageController() override = default;

    // The start-up load: getHeaderParam.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "mypage/get_header" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool getHeaderParam(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
