/*
 * Gives the layout code an autoreleased loader whose createCCNode answers with a fresh BatchNode.
 */
#include "UI/BatchNodeLoader.h"

#include "UI/BatchNode.h"

namespace N_UI {

BatchNodeLoader* BatchNodeLoader::loader() {
    auto* l = new BatchNodeLoader();
    l->autorelease();
    return l;
}

engine::Node* BatchNodeLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return BatchNode::create(); }

}  // namespace N_UI
