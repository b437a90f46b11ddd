#pragma once
// The friend requests the player has sent and the other side has not answered
// (u_friend_request), joined with the leader units' masters.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class FriendRequest : public StorageModel {
    VOSK_MODEL_ACCESSOR(FriendRequest)

public:
    FriendRequest();
    ~FriendRequest() override;

    void setList(engine::Array* rows) override;
    ModelContainer* getList() override;
    void mergeSql(const std::string& prefix, std::string& sql) override;
    // Deletes every row; the SQLite code.
    int removeSql();
};
