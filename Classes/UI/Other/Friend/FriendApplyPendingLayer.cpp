#include "UI/Other/Friend/FriendApplyPendingLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

const char* const FriendApplyPendingLayer::kClassName[] = {"FriendApplyPendingLayer"};
const LoadFunc FriendApplyPendingLayer::kLoadFunc[] = {&loaderFunc<FriendApplyPendingLayerLoader>};
const LoaderInfo FriendApplyPendingLayer::kLoaderInfo = {1, FriendApplyPendingLayer::kClassName, FriendApplyPendingLayer::kLoadFunc, true, true};

FriendApplyPendingLayer* FriendApplyPendingLayer::create() { return createNode<FriendApplyPendingLayer>(); }

void FriendApplyPendingLayer::alertDoneCallback() {}

}  // namespace N_UI
