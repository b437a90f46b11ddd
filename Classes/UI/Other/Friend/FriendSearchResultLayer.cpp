#include "UI/Other/Friend/FriendSearchResultLayer.h"

#include "UI/LayerLoaderOf.h"
#include "UI/BaseScene.h"

namespace N_UI {

FriendSearchResultLayer* FriendSearchResultLayer::create() { return createNode<FriendSearchResultLayer>(); }

void FriendSearchResultLayer::alertDoneCallback() {
    if (BaseScene* host = BaseScene::get()) host->popLayer(true, true);
}

void FriendSearchResultLayer::alertNoneCallback() { m_longPressEnabled = true; }

}  // namespace N_UI
