#pragma once
// Layouts name the game's button "ControlButton": a control-button loader that makes N_UI buttons.
#include "UI/ControlButton.h"
#include "engine/layout/LayoutControlButtonLoader.h"

namespace N_UI {

class ControlButtonLoader : public engine::LayoutControlButtonLoader {
public:
    static ControlButtonLoader* loader() {
        auto* l = new ControlButtonLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ControlButton::create(); }
};

}  // namespace N_UI
