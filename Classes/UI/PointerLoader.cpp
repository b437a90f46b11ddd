/*
 * Hands the layout reader an autoreleased loader whose node factory is plain Pointer::create().
 */
#include "UI/PointerLoader.h"

#include "UI/Pointer.h"

namespace N_UI {

PointerLoader* PointerLoader::loader() {
    auto* l = new PointerLoader();
    l->autorelease();
    return l;
}

engine::Node* PointerLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return Pointer::create(); }

}  // namespace N_UI
