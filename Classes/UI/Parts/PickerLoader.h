#pragma once
// Layouts name the drum-roll picker "Picker".
#include "UI/Parts/Picker.h"
#include "engine/layout/LayoutNodeLoader.h"

namespace N_UI {

class PickerLoader : public engine::LayoutNodeLoader {
public:
    static PickerLoader* loader() {
        auto* l = new PickerLoader();
        l->autorelease();
        return l;
    }

    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return Picker::create(); }
};

}  // namespace N_UI
