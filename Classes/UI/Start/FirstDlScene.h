#pragma once
// The download screen of a first start: it drives nothing itself, mirrors the application's
// start-up chain as its progress view, polls the download state every 2.5 s and, when the chain
// is done, goes on to the opening tutorial or, when the tutorial is finished, to the login-time
// download screen.
#include "UI/DlScene.h"

namespace engine {
class Scene;
}

namespace N_UI {

class FirstDlScene : public DlScene {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr float kPollInterval = 2.5f;

    FirstDlScene();
    ~FirstDlScene() override;
    static FirstDlScene* create();
    // A new scene holding the screen from "DlScene.ccbi". Autoreleased.
    static engine::Scene* scene();

    void onEnterTransitionDidFinish() override;
    void onSuccess(CacheManagerResult result, const char* text) override;
    void replaceScene() override;
    void dialogCallback(int button) override;

    void downloadCheck(float dt);
    void nextFrame(float dt);
};

class FirstDlSceneLoader : public LayerLoaderOf<FirstDlSceneLoader, FirstDlScene> {};

}  // namespace N_UI
