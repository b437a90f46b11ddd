#pragma once
// Image menu items ("CCMenuItemImage"): normal, selected and disabled frames.
#include "engine/layout/LayoutMenuItemLoader.h"

namespace engine {

class LayoutMenuItemImageLoader : public LayoutMenuItemLoader {
public:
    static LayoutMenuItemImageLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame, LayoutReader* reader) override;
};

}  // namespace engine
