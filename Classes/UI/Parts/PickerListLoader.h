#pragma once
// Layouts name the drum roll's content "PickerList".
#include "UI/Parts/PickerList.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class PickerListLoader : public engine::LayoutLayerLoader {
public:
    static PickerListLoader* loader() {
        auto* l = new PickerListLoader();
        l->autorelease();
        return l;
    }

    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return PickerList::create(); }
};

}  // namespace N_UI
