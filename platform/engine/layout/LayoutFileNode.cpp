/*
 * Creates autoreleased placeholder nodes and gives up the retained sub-file root on destruction.
 */
#include "engine/layout/LayoutFileNode.h"

namespace engine {

LayoutFileNode::~LayoutFileNode() { safeRelease(m_fileRoot); }

LayoutFileNode* LayoutFileNode::create() {
    auto* n = new LayoutFileNode();
    n->autorelease();
    return n;
}

}  // namespace engine
