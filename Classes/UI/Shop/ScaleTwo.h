#pragma once
// The content scale factor at 2 while a layout is read or a dialog opens, then 1: how the shop
// and its stone rows load what they show.
#include "engine/scene/Director.h"

namespace N_UI {

class ScaleTwo {
public:
    ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(2.0f); }
    ~ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(1.0f); }
    ScaleTwo(const ScaleTwo&) = delete;
    ScaleTwo& operator=(const ScaleTwo&) = delete;
};

}  // namespace N_UI
