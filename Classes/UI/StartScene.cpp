#include "UI/StartScene.h"

namespace N_UI {

StartScene* StartScene::create() {
    auto* layer = new StartScene();
    layer->autorelease();
    return layer;
}

engine::Object* StartScene::scene() {
    StartScene* layer = create();
    layer->setLayoutFile("Start.ccbi");
    return layer;
}

}  // namespace N_UI
