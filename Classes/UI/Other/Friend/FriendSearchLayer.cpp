#include "UI/Other/Friend/FriendSearchLayer.h"

#include "UI/LayerLoaderOf.h"
#include "model/Player.h"
#include "services/N_QZ.h"

namespace N_UI {

FriendSearchLayer* FriendSearchLayer::create() { return createNode<FriendSearchLayer>(); }

void FriendSearchLayer::alertDoneCallback(int /*button*/) {
    Player* player = Player::get();
    std::string formatted;
    N_QZ::numberFormat(formatted, player ? player->userId() : "");
    m_idText = formatted;
}

}  // namespace N_UI
