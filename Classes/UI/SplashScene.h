#pragma once
// The first scene after launch (the logo splash before the title). The least of it: the scene
// and the layout file it is built from; the start-up scenes' work completes the class.
#include "UI/DataLayer.h"

namespace engine {
class Scene;
}

namespace N_UI {

class SplashScene : public DataLayer {
public:
    static SplashScene* create();
    // A new scene holding the splash from "Splash.ccbi". Autoreleased.
    static engine::Scene* scene();

private:
    SplashScene() = default;
};

}  // namespace N_UI
