/*
 * Creates the splash layer, gives it its layout file and returns it as the child of a new scene,
 * ready to run.
 */
#include "UI/SplashScene.h"

#include "engine/scene/Scene.h"

namespace N_UI {

SplashScene* SplashScene::create() {
    auto* layer = new SplashScene();
    layer->init();
    layer->autorelease();
    return layer;
}

engine::Scene* SplashScene::scene() {
    SplashScene* layer = create();
    layer->setLayoutFile("Splash.ccbi");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

}  // namespace N_UI
