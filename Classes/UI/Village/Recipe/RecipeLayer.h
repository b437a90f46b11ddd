#pragma once
// The workshop's recipe list. Least form: the screen the village opens; its own issue completes it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class RecipeLayer : public AnimDataLayer {
public:
    static RecipeLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class RecipeLayerLoader : public LayerLoaderOf<RecipeLayerLoader, RecipeLayer> {};

}  // namespace N_UI
