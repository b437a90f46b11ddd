#pragma once
// The start (title) screen.
#include "UI/DataLayer.h"

namespace engine {
class Scene;
}

namespace N_UI {

class StartScene : public DataLayer {
public:
    static StartScene* create();
    // A new scene holding the start screen from "Start.ccbi". Autoreleased.
    static engine::Scene* scene();

private:
    StartScene() = default;
};

}  // namespace N_UI
