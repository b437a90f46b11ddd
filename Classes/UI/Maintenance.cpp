#include "UI/Maintenance.h"

#include "engine/scene/Scene.h"

namespace N_UI {

Maintenance* Maintenance::create() {
    auto* layer = new Maintenance();
    layer->init();
    layer->autorelease();
    return layer;
}

engine::Scene* Maintenance::scene() {
    Maintenance* layer = create();
    layer->setLayoutFile("Maintenance.ccbi");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

}  // namespace N_UI
