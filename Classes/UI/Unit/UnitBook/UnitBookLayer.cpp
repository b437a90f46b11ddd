#include "UI/Unit/UnitBook/UnitBookLayer.h"

namespace N_UI {

const char* const UnitBookLayer::kClassName[] = {"UnitBookLayer"};
const LoadFunc UnitBookLayer::kLoadFunc[] = {&loaderFunc<UnitBookLayerLoader>};
const LoaderInfo UnitBookLayer::kLoaderInfo = {1, UnitBookLayer::kClassName, UnitBookLayer::kLoadFunc, true, true};

UnitBookLayer* UnitBookLayer::create() { return createNode<UnitBookLayer>(); }

}  // namespace N_UI
