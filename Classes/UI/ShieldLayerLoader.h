#pragma once
// Builds N_UI::ShieldLayer for the layout class "ShieldLayer" (a colour layer's properties).
#include "UI/ShieldLayer.h"
#include "engine/layout/LayoutLayerColorLoader.h"

namespace N_UI {

class ShieldLayerLoader : public engine::LayoutLayerColorLoader {
public:
    static ShieldLayerLoader* loader() {
        auto* l = new ShieldLayerLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ShieldLayer::create(); }
};

}  // namespace N_UI
