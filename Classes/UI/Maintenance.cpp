#include "UI/Maintenance.h"

namespace N_UI {

Maintenance* Maintenance::create() {
    auto* layer = new Maintenance();
    layer->autorelease();
    return layer;
}

engine::Object* Maintenance::scene() {
    Maintenance* layer = create();
    layer->setLayoutFile("Maintenance.ccbi");
    return layer;
}

}  // namespace N_UI
