#include "UI/Other/Friend/FriendListLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

FriendListLayer* FriendListLayer::create() { return createNode<FriendListLayer>(); }

}  // namespace N_UI
