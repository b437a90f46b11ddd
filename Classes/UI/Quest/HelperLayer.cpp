#include "UI/Quest/HelperLayer.h"

#include "UI/ItemScrollView.h"

namespace N_UI {

const char* const HelperLayer::kClassName[] = {"HelperLayer", "ItemScrollView"};
const LoadFunc HelperLayer::kLoadFunc[] = {&loaderFunc<HelperLayerLoader>, &loaderFunc<ItemScrollViewLoader>};
const TransInfo HelperLayer::kTransInfo = {2, kClassName, kLoadFunc, true, true};

HelperLayer* HelperLayer::create() { return createNode<HelperLayer>(); }

}  // namespace N_UI
