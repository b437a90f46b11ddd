#pragma once
// Scroll views ("CCScrollView"): the content size is the view size; the container is a
// sub-file; direction, bouncing, clipping and the view's own scale.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutScrollViewLoader : public LayoutNodeLoader {
public:
    static LayoutScrollViewLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size, LayoutReader* reader) override;
    void onHandlePropTypeCCBFile(Node* node, Node* parent, const char* name, Node* root, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value, LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value, LayoutReader* reader) override;
};

}  // namespace engine
