/*
 * Wraps a new StartScene layer, pointed at its layout file, in a fresh scene; the layer is
 * autoreleased, so the scene's child list keeps it alive.
 */
#include "UI/StartScene.h"

#include "engine/scene/Scene.h"

namespace N_UI {

StartScene* StartScene::create() {
    auto* layer = new StartScene();
    layer->init();
    layer->autorelease();
    return layer;
}

engine::Scene* StartScene::scene() {
    StartScene* layer = create();
    layer->setLayoutFile("Start.ccbi");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

}  // namespace N_UI
