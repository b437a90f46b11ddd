#pragma once
// The home screen's controller; its requests come with the home screen.
#include "services/ControllerBase.h"

class MypageController : public ControllerBase {
public:
    MypageController() = default;
    ~MypageController() override = default;
};
