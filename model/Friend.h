#pragma once
// The friend list (u_friend) joined with the leader units' masters, and the badge count
// "friend_new_count" in its property row.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Friend : public StorageModel {
    VOSK_MODEL_ACCESSOR(Friend)

public:
    Friend();
    ~Friend() override;

    ModelContainer* getList() override;
    void addItem(engine::Dictionary* row) override;
    void removeItem(const std::string& key, const std::string& value) override;
    using StorageModel::removeItem;
    void mergeSql(const std::string& prefix, std::string& sql) override;

    // Orders the list by one column of the join (qualified where needed).
    void setSortKey(std::string& key, bool descending);
    ModelContainer* getSortedList(std::string& key, bool descending);
    // {"data-type": "dictionary", "data": the row at index}; the caller releases it. Null when the
    // list is empty or has no row there.
    engine::Dictionary* getItem(int index) override;
    using StorageModel::getItem;
    void addFriend(engine::Dictionary* row);
    void addFriendList(engine::Array* rows);
    void removeFriend(engine::Dictionary* row);
    void removeFriendList(engine::Array* rows);
    // Replaces the rows without writing the property row.
    void setFriend(engine::Array* rows);
    // Deletes every row; the SQLite code.
    int removeSql();
};
