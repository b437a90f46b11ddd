#pragma once
// Colour layers ("CCLayerColor"); colour and opacity come from the base.
#include "engine/layout/LayoutLayerLoader.h"

namespace engine {

class LayoutLayerColorLoader : public LayoutLayerLoader {
public:
    static LayoutLayerColorLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
