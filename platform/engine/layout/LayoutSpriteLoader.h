/*
 * Declares the loader that creates an empty sprite and fills it in as properties arrive, passing
 * names it does not know to the LayoutNodeLoader handlers.
 */
#pragma once
// Sprites ("CCSprite"): the displayed frame and the flips.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutSpriteLoader : public LayoutNodeLoader {
public:
    static LayoutSpriteLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame, LayoutReader* reader) override;
    void onHandlePropTypeFlip(Node* node, Node* parent, const char* name, bool flipX, bool flipY, LayoutReader* reader) override;
};

}  // namespace engine
