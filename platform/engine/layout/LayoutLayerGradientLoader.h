/*
 * Extends the colour layer loader with its own handling of points, bytes and colours.
 */
#pragma once
// Gradient layers ("CCLayerGradient"): start and end colours and opacities, direction.
#include "engine/layout/LayoutLayerColorLoader.h"

namespace engine {

class LayoutLayerGradientLoader : public LayoutLayerColorLoader {
public:
    static LayoutLayerGradientLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // The base takes anchorPoint here, opacity in the Byte handler and color in the Color3 one, so
    // those names have to be passed on to keep working.
    void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point, LayoutReader* reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const char* name, unsigned char value, LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color, LayoutReader* reader) override;
};

}  // namespace engine
