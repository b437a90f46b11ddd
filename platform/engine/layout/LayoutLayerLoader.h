#pragma once
// Layers ("CCLayer"): touches on or off; the accelerometer, mouse and keyboard switches mean nothing here.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutLayerLoader : public LayoutNodeLoader {
public:
    static LayoutLayerLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) override;
};

}  // namespace engine
