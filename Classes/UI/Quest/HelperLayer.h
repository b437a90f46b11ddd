#pragma once
// The helper choice screen. Least form: the screen the stage lists push; its own issue completes it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class HelperLayer : public AnimDataLayer {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const TransInfo kTransInfo;

    static HelperLayer* create();
};

class HelperLayerLoader : public LayerLoaderOf<HelperLayerLoader, HelperLayer> {};

}  // namespace N_UI
