/*
 * Hands the layout reader an autoreleased loader whose createCCNode makes a new PartsNavi and uses
 * neither the parent nor the reader passed in.
 */
#pragma once
// Layouts name the tutorial guide "PartsNavi".
#include "UI/Parts/PartsNavi.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class PartsNaviLoader : public engine::LayoutLayerLoader {
public:
    static PartsNaviLoader* loader() {
        auto* l = new PartsNaviLoader();
        l->autorelease();
        return l;
    }

    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return PartsNavi::create(); }
};

}  // namespace N_UI
