#pragma once
// Nine-slice sprites ("CCScale9Sprite"): the frame, the preferred size (which stands for
// the content size) and the four insets.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutScale9SpriteLoader : public LayoutNodeLoader {
public:
    static LayoutScale9SpriteLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size, LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value, LayoutReader* reader) override;
};

}  // namespace engine
