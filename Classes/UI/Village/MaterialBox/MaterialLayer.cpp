#include "UI/Village/MaterialBox/MaterialLayer.h"

namespace N_UI {

const char* const MaterialLayer::kClassName[] = {"MaterialLayer"};
const LoadFunc MaterialLayer::kLoadFunc[] = {&loaderFunc<MaterialLayerLoader>};
const LoaderInfo MaterialLayer::kLoaderInfo = {1, MaterialLayer::kClassName, MaterialLayer::kLoadFunc, true, true};

MaterialLayer* MaterialLayer::create() { return createNode<MaterialLayer>(); }

}  // namespace N_UI
