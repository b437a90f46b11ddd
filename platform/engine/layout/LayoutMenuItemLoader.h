#pragma once
// The base of menu item loaders: the selector and the enabled flag. It makes no node itself.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutMenuItemLoader : public LayoutNodeLoader {
public:
    static LayoutMenuItemLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeBlock(Node* node, Node* parent, const char* name, Object* target, SEL_MenuHandler selector, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) override;
};

}  // namespace engine
