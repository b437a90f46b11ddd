#pragma once
// Control buttons ("CCControlButton"): per-state titles, title fonts, colours and backgrounds
// ("title|1" is the normal state, |2 highlighted, |3 disabled, |4 selected), the label anchor,
// the preferred size and the zoom on touch.
#include "engine/layout/LayoutControlLoader.h"

namespace engine {

class LayoutControlButtonLoader : public LayoutControlLoader {
public:
    static LayoutControlButtonLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const char* name, const char* text, LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const char* fontName, LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* name, float value, LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const char* fntFile, LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Point& point, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name, SpriteFrame* frame, LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* name, const Color3B& color, LayoutReader* reader) override;
};

}  // namespace engine
