#include "UI/Village/Recipe/RecipeLayer.h"

namespace N_UI {

const char* const RecipeLayer::kClassName[] = {"RecipeLayer"};
const LoadFunc RecipeLayer::kLoadFunc[] = {&loaderFunc<RecipeLayerLoader>};
const LoaderInfo RecipeLayer::kLoaderInfo = {1, RecipeLayer::kClassName, RecipeLayer::kLoadFunc, true, true};

RecipeLayer* RecipeLayer::create() { return createNode<RecipeLayer>(); }

}  // namespace N_UI
