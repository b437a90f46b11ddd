/*
 * Ties the received friend requests to their table and lets FriendRows build the joined select
 * from the table name. removeSql sends its DELETE directly to DataManager and does not go through
 * the list.
 */
#include "model/FriendApproval.h"

#include "model/FriendRows.h"
#include "services/DataManager.h"

FriendApproval::FriendApproval() { load("friend_approval", "friend_user_id", "u_friend_approval.friend_user_id"); }

FriendApproval::~FriendApproval() = default;

void FriendApproval::setList(engine::Array* rows) { StorageModel::setList(rows); }

ModelContainer* FriendApproval::getList() { return StorageModel::getList(); }

void FriendApproval::mergeSql(const std::string&, std::string& sql) {
    sql = FriendRows::requestSelect("u_friend_approval");
}

int FriendApproval::removeSql() { return DataManager::getInstance()->remove("DELETE FROM u_friend_approval"); }
