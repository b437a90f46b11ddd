/*
 * Adds a factory and node creation of its own; property handling is inherited from
 * LayoutLayerLoader.
 */
#pragma once
// Menus ("CCMenu").
#include "engine/layout/LayoutLayerLoader.h"

namespace engine {

class LayoutMenuLoader : public LayoutLayerLoader {
public:
    static LayoutMenuLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
