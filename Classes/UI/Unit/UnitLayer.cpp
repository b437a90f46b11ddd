#include "UI/Unit/UnitLayer.h"


namespace N_UI {

const char* const UnitLayer::kClassName[] = {"UnitLayer"};
const LoadFunc UnitLayer::kLoadFunc[] = {
    &loaderFunc<UnitLayerLoader>,
};
const LoaderInfo UnitLayer::kLoaderInfo = {1, UnitLayer::kClassName, UnitLayer::kLoadFunc, true, true};

UnitLayer* UnitLayer::create() { return createNode<UnitLayer>(); }

}  // namespace N_UI
