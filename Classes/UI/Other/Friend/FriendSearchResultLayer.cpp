#include "UI/Other/Friend/FriendSearchResultLayer.h"

#include "UI/BatchNodeLoader.h"
#include "UI/LayerLoaderOf.h"
#include "UI/Unit/UnitItem.h"

#include "UI/LayerLoaderOf.h"
#include "UI/BaseScene.h"

namespace N_UI {

const char* const FriendSearchResultLayer::kClassName[] = {"FriendDetaileLayer", "UnitItem", "BatchNode"};
const LoadFunc FriendSearchResultLayer::kLoadFunc[] = {&loaderFunc<FriendSearchResultLayerLoader>, &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>};
const LoaderInfo FriendSearchResultLayer::kLoaderInfo = {3, FriendSearchResultLayer::kClassName, FriendSearchResultLayer::kLoadFunc, true, true};

FriendSearchResultLayer* FriendSearchResultLayer::create() { return createNode<FriendSearchResultLayer>(); }

void FriendSearchResultLayer::alertDoneCallback() {
    if (BaseScene* host = BaseScene::get()) host->popLayer(true, true);
}

void FriendSearchResultLayer::alertNoneCallback() { m_longPressEnabled = true; }

}  // namespace N_UI
