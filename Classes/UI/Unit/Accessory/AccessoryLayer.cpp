#include "UI/Unit/Accessory/AccessoryLayer.h"

namespace N_UI {

const char* const AccessoryLayer::kClassName[] = {"AccessoryLayer"};
const LoadFunc AccessoryLayer::kLoadFunc[] = {&loaderFunc<AccessoryLayerLoader>};
const LoaderInfo AccessoryLayer::kLoaderInfo = {1, AccessoryLayer::kClassName, AccessoryLayer::kLoadFunc, true, true};

AccessoryLayer* AccessoryLayer::create() { return createNode<AccessoryLayer>(); }

}  // namespace N_UI
