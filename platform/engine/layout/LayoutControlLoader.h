#pragma once
// The base of control loaders: enabled, selected and the control selector with its events.
// It makes no node itself.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutControlLoader : public LayoutNodeLoader {
public:
    static LayoutControlLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) override;
    void onHandlePropTypeBlockCCControl(Node* node, Node* parent, const char* name, Object* target, SEL_CCControlHandler selector, unsigned int controlEvents, LayoutReader* reader) override;
};

}  // namespace engine
