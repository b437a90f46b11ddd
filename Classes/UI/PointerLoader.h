#pragma once
// Builds N_UI::Pointer for the layout class "Pointer".
#include "UI/Pointer.h"
#include "engine/layout/LayoutNodeLoader.h"

namespace N_UI {

class PointerLoader : public engine::LayoutNodeLoader {
public:
    static PointerLoader* loader() {
        auto* l = new PointerLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return Pointer::create(); }
};

}  // namespace N_UI
