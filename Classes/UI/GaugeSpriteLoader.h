#pragma once
// Layouts name the gauge "GaugeSprite": a nine-slice loader that makes gauges.
#include <string>

#include "UI/GaugeSprite.h"
#include "engine/layout/LayoutScale9SpriteLoader.h"

namespace N_UI {

class GaugeSpriteLoader : public engine::LayoutScale9SpriteLoader {
public:
    static GaugeSpriteLoader* loader() {
        auto* l = new GaugeSpriteLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return GaugeSprite::create(); }

    // A gauge's layout gives its full size as the content size and its smallest as the preferred
    // size; the screens read the two back as the gauge's full and minimum sizes. A nine-slice's
    // preferred size sets its content size too, so the content size is laid over it, whichever
    // comes first (kept meanwhile as the full size).
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* name, const engine::Size& size,
                              engine::LayoutReader* reader) override {
        auto* gauge = dynamic_cast<GaugeSprite*>(node);
        const bool content = name && std::string(name) == "contentSize";
        if (gauge && content) {
            gauge->setFullGaugeSize(size);
            gauge->engine::Node::setContentSize(size);
            return;
        }
        engine::LayoutScale9SpriteLoader::onHandlePropTypeSize(node, parent, name, size, reader);
        keepFullSize(gauge);
    }
    // A picture given after the sizes keeps the preferred size, and with it would take the content size.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* name, engine::SpriteFrame* frame,
                                     engine::LayoutReader* reader) override {
        engine::LayoutScale9SpriteLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
        keepFullSize(dynamic_cast<GaugeSprite*>(node));
    }

private:
    static void keepFullSize(GaugeSprite* gauge) {
        const engine::Size full = gauge ? gauge->getFullGaugeSize() : engine::Size();
        if (full.width > 0 && full.height > 0) gauge->engine::Node::setContentSize(full);
    }
};

}  // namespace N_UI
