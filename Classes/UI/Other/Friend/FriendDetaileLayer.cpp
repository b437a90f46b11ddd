#include "UI/Other/Friend/FriendDetaileLayer.h"

#include "UI/LayerLoaderOf.h"

namespace N_UI {

FriendDetaileLayer* FriendDetaileLayer::create() { return createNode<FriendDetaileLayer>(); }

}  // namespace N_UI
