#pragma once
// The friend requests the player has received and not answered (u_friend_approval), joined
// with the leader units' masters, and the badge count "approval_count" in its property row.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class FriendApproval : public StorageModel {
    VOSK_MODEL_ACCESSOR(FriendApproval)

public:
    FriendApproval();
    ~FriendApproval() override;

    void setList(engine::Array* rows) override;
    ModelContainer* getList() override;
    void mergeSql(const std::string& prefix, std::string& sql) override;
    // Deletes every row; the SQLite code.
    int removeSql();
};
