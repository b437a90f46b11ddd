#include "UI/Gacha/GachaFriendLayer.h"

namespace N_UI {

const char* const GachaFriendLayer::kClassName[] = {"GachaFriendLayer"};
const LoadFunc GachaFriendLayer::kLoadFunc[] = {&loaderFunc<GachaFriendLayerLoader>};
const LoaderInfo GachaFriendLayer::kLoaderInfo = {1, GachaFriendLayer::kClassName, GachaFriendLayer::kLoadFunc, true, true};

GachaFriendLayer* GachaFriendLayer::create() { return createNode<GachaFriendLayer>(); }

}  // namespace N_UI
