#pragma once
// A layer filled with one colour (headless: the colour and size are state only).
#include "engine/scene/LayerRGBA.h"

namespace engine {

class LayerColor : public LayerRGBA {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    // Non-positive sizes become 0.
    static LayerColor* create(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool init() override { return initWithColor(Color4B(0, 0, 0, 0)); }

    void changeWidth(float w) { setContentSize(Size(w, m_contentSize.height)); }
    void changeHeight(float h) { setContentSize(Size(m_contentSize.width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
    // One draw of its rectangle.
    void draw() override;
};

}  // namespace engine
