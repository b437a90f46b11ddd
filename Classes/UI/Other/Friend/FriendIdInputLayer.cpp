#include "UI/Other/Friend/FriendIdInputLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

FriendIdInputLayer* FriendIdInputLayer::create() { return createNode<FriendIdInputLayer>(); }

void FriendIdInputLayer::dlgResult(int /*button*/) {}

}  // namespace N_UI
