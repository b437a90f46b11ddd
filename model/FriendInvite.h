#pragma once
// The invitation messages (m_friend_invite_message): one message valid now, drawn at random.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class FriendInvite : public StorageModel {
public:
    static FriendInvite* exec(int op) { return ::ModelAccessor<FriendInvite>::exec(op); }
    static FriendInvite* getInstance() { return exec(0); }

    FriendInvite();
    ~FriendInvite() override;

    // At most one message valid now for this device, of the kind or of every kind (0).
    engine::Array* getFriendInviteMessage(const std::string& inviteType);
};
