#pragma once
// Layouts name the game's label "LabelEx": a TrueType-label loader that makes LabelEx.
#include "UI/LabelEx.h"
#include "engine/layout/LayoutLabelTTFLoader.h"

namespace N_UI {

class LabelExLoader : public engine::LayoutLabelTTFLoader {
public:
    static LabelExLoader* loader() {
        auto* l = new LabelExLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return LabelEx::create(); }
};

}  // namespace N_UI
