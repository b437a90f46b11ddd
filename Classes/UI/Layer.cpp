/*
 * Passes the location of every beginning touch to Pointer, for single touches and touch sets
 * alike.
 */
#include "UI/Layer.h"

#include "UI/Pointer.h"
#include "engine/base/Set.h"
#include "engine/scene/Touch.h"

namespace N_UI {

Layer* Layer::create() {
    auto* layer = new Layer();
    return engine::autoreleaseIfInit(layer, layer->init());
}

bool Layer::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch) Pointer::showTapPoint(touch->getLocation());
    // A null touch shows no spark but is claimed all the same.
    return true;
}

void Layer::ccTouchesBegan(engine::Set* touches, engine::Event* /*event*/) {
    if (!touches) return;
    // Set members that are not touches are skipped.
    for (engine::Object* object : *touches)
        if (auto* touch = dynamic_cast<engine::Touch*>(object)) Pointer::showTapPoint(touch->getLocation());
}

}  // namespace N_UI
