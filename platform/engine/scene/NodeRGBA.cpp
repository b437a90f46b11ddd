/*
 * Creates NodeRGBA objects, returned autoreleased, or null when init() fails.
 */
#include "engine/scene/NodeRGBA.h"

namespace engine {

NodeRGBA* NodeRGBA::create() {
    NodeRGBA* n = new NodeRGBA();
    if (!n->init()) { delete n; return nullptr; }
    n->autorelease();
    return n;
}

}  // namespace engine
