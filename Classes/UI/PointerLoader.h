#pragma once
// Builds N_UI::Pointer for the layout class "Pointer".
#include "engine/layout/LayoutNodeLoader.h"

namespace N_UI {

class PointerLoader : public engine::LayoutNodeLoader {
public:
    static PointerLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace N_UI
