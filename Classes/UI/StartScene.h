#pragma once
// The start (title) screen.
#include "UI/DataLayer.h"

namespace N_UI {

class StartScene : public DataLayer {
public:
    static StartScene* create();
    // A new scene holding the start screen from "Start.ccbi". Headless: the screen stands for
    // its scene. Autoreleased.
    static engine::Object* scene();

private:
    StartScene() = default;
};

}  // namespace N_UI
