#include "UI/Other/Friend/FriendDetaileLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

const char* const FriendDetaileLayer::kClassName[] = {"FriendDetaileLayer"};
const LoadFunc FriendDetaileLayer::kLoadFunc[] = {&loaderFunc<FriendDetaileLayerLoader>};
const LoaderInfo FriendDetaileLayer::kLoaderInfo = {1, FriendDetaileLayer::kClassName, FriendDetaileLayer::kLoadFunc, true, true};

FriendDetaileLayer* FriendDetaileLayer::create() { return createNode<FriendDetaileLayer>(); }

}  // namespace N_UI
