#include "UI/Other/Friend/FriendSearchLayer.h"

#include "UI/LayerLoaderOf.h"
#include "model/Player.h"
#include "services/N_QZ.h"

namespace N_UI {

const char* const FriendSearchLayer::kClassName[] = {"FriendSearchLayer"};
const LoadFunc FriendSearchLayer::kLoadFunc[] = {&loaderFunc<FriendSearchLayerLoader>};
const LoaderInfo FriendSearchLayer::kLoaderInfo = {1, FriendSearchLayer::kClassName, FriendSearchLayer::kLoadFunc, true, true};

FriendSearchLayer* FriendSearchLayer::create() { return createNode<FriendSearchLayer>(); }

void FriendSearchLayer::alertDoneCallback(int /*button*/) {
    Player* player = Player::get();
    std::string formatted;
    N_QZ::numberFormat(formatted, player ? player->userId() : "");
    m_idText = formatted;
}

}  // namespace N_UI
