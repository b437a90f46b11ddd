#include "UI/Other/Friend/FriendApplyPendingLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

FriendApplyPendingLayer* FriendApplyPendingLayer::create() { return createNode<FriendApplyPendingLayer>(); }

void FriendApplyPendingLayer::alertDoneCallback() {}

}  // namespace N_UI
