#include "UI/Other/Friend/FriendIdInputLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

const char* const FriendIdInputLayer::kClassName[] = {"FriendIdInputLayer"};
const LoadFunc FriendIdInputLayer::kLoadFunc[] = {&loaderFunc<FriendIdInputLayerLoader>};
const LoaderInfo FriendIdInputLayer::kLoaderInfo = {1, FriendIdInputLayer::kClassName, FriendIdInputLayer::kLoadFunc, true, true};

FriendIdInputLayer* FriendIdInputLayer::create() { return createNode<FriendIdInputLayer>(); }

void FriendIdInputLayer::dlgResult(int /*button*/) {}

}  // namespace N_UI
