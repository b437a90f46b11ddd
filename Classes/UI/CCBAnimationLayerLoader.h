#pragma once
// The layout loader of timeline layers; its only own property is the integer "param_1".
#include <cstring>

#include "UI/CCBAnimationLayer.h"
#include "engine/layout/LayoutLayerLoader.h"

class CCBAnimationLayerLoader : public engine::LayoutLayerLoader {
public:
    static CCBAnimationLayerLoader* loader() {
        auto* l = new CCBAnimationLayerLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return CCBAnimationLayer::create(); }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* name, int value,
                                 engine::LayoutReader* reader) override {
        // The tag is every node's own; any other integer means nothing here.
        if (std::strcmp(name, "tag") == 0) return engine::LayoutLayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
        if (std::strcmp(name, "param_1") != 0) return;
        if (auto* layer = dynamic_cast<CCBAnimationLayer*>(node)) layer->setParam1(value);
    }
};
