#pragma once
// Layouts name the gauge "GaugeSprite": a nine-slice loader that makes gauges.
#include "UI/GaugeSprite.h"
#include "engine/layout/LayoutScale9SpriteLoader.h"

namespace N_UI {

class GaugeSpriteLoader : public engine::LayoutScale9SpriteLoader {
public:
    static GaugeSpriteLoader* loader() {
        auto* l = new GaugeSpriteLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return GaugeSprite::create(); }
};

}  // namespace N_UI
