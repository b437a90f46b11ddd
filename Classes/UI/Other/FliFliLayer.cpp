#include "UI/Other/FliFliLayer.h"

namespace N_UI {

const char* const FliFliLayer::kClassName[] = {"FliFliLayer"};
const LoadFunc FliFliLayer::kLoadFunc[] = {&loaderFunc<FliFliLayerLoader>};
const LoaderInfo FliFliLayer::kLoaderInfo = {1, FliFliLayer::kClassName, FliFliLayer::kLoadFunc, true, true};

FliFliLayer* FliFliLayer::create() { return createNode<FliFliLayer>(); }

}  // namespace N_UI
