/*
 * Supplies an autoreleased loader that answers a node request with PartsTouchPointer::create();
 * the parent and reader arguments have no effect on the result.
 */
#pragma once
// Layouts name the pointing finger "PartsTouchPointer".
#include "UI/Parts/PartsTouchPointer.h"
#include "engine/layout/LayoutLayerLoader.h"

namespace N_UI {

class PartsTouchPointerLoader : public engine::LayoutLayerLoader {
public:
    static PartsTouchPointerLoader* loader() {
        auto* l = new PartsTouchPointerLoader();
        l->autorelease();
        return l;
    }

    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return PartsTouchPointer::create(); }
};

}  // namespace N_UI
