/*
 * Reads the sent requests through the joined statement shared with the other friend lists:
 * mergeSql supplies FriendRows' text, while list storage stays with StorageModel. removeSql writes
 * straight to the database instead.
 */
#include "model/FriendRequest.h"

#include "model/FriendRows.h"
#include "services/DataManager.h"

FriendRequest::FriendRequest() { load("friend_request", "friend_user_id", "u_friend_request.friend_user_id"); }

FriendRequest::~FriendRequest() = default;

void FriendRequest::setList(engine::Array* rows) { StorageModel::setList(rows); }

ModelContainer* FriendRequest::getList() { return StorageModel::getList(); }

// Replaces sql outright and ignores the prefix, so text the caller had put in sql is lost.
void FriendRequest::mergeSql(const std::string&, std::string& sql) {
    sql = FriendRows::requestSelect("u_friend_request");
}

int FriendRequest::removeSql() { return DataManager::getInstance()->remove("DELETE FROM u_friend_request"); }
