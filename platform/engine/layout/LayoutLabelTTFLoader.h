/*
 * Declares a node loader whose overrides take the property kinds a TrueType label needs, leaving
 * the other kinds to LayoutNodeLoader.
 */
#pragma once
// TrueType labels ("CCLabelTTF"): font, size, dimensions, alignments and text.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutLabelTTFLoader : public LayoutNodeLoader {
public:
    static LayoutLabelTTFLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // In the base this handler, like those for FloatScale, IntegerLabeled and Text, only logs the
    // property as unexpected.
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name, const char* fontName, LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* name, float value, LayoutReader* reader) override;
    // The base takes contentSize here, so that name has to be passed on to keep working.
    void onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size, LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* name, int value, LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const char* name, const char* text, LayoutReader* reader) override;
};

}  // namespace engine
