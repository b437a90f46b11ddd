#pragma once
// The warehouse's material box. Least form: the screen the village opens; its own issue completes it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class MaterialLayer : public AnimDataLayer {
public:
    static MaterialLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class MaterialLayerLoader : public LayerLoaderOf<MaterialLayerLoader, MaterialLayer> {};

}  // namespace N_UI
