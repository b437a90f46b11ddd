#pragma once
// Bitmap-font labels ("CCLabelBMFont"): the font file (a missing one leaves the label without) and the text.
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {

class LayoutLabelBMFontLoader : public LayoutNodeLoader {
public:
    static LayoutLabelBMFontLoader* loader();
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const char* name, const char* fntFile, LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const char* name, const char* text, LayoutReader* reader) override;
};

}  // namespace engine
