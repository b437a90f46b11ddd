#pragma once
// Sub-file nodes ("CCBFile"): a placeholder whose sub-file root takes its place in the tree.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutFileLoader : public LayoutNodeLoader {
public:
    static LayoutFileLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCCBFile(Node* node, Node* parent, const char* name, Node* root, LayoutReader* reader) override;
};

}  // namespace engine
