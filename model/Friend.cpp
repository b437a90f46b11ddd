/*
 * Keeps the friend list and reads it through a join that FriendRows supplies. Many methods only
 * forward to the base classes under friend-specific names; the behaviour of its own lies in
 * sorting, in the wrapper that getItem builds around a row, and in a delete sent straight to the
 * database. The key is qualified as u_friend.friend_user_id for sorting.
 */
#include "model/Friend.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/FriendRows.h"
#include "services/DataManager.h"

using engine::Array;
using engine::Dictionary;

Friend::Friend() { load("friend", "friend_user_id", "u_friend.friend_user_id"); }

Friend::~Friend() = default;

ModelContainer* Friend::getList() { return StorageModel::getList(); }

void Friend::addItem(Dictionary* row) { StorageModel::addItem(row); }

void Friend::removeItem(const std::string& key, const std::string& value) { StorageModel::removeItem(key, value); }

void Friend::mergeSql(const std::string&, std::string& sql) { sql = FriendRows::friendSelect(); }

void Friend::setSortKey(std::string& key, bool descending) { m_list->sort(key, descending); }

// Sorts m_list itself and not a copy, so the chosen order also applies to later reads by index.
ModelContainer* Friend::getSortedList(std::string& key, bool descending) {
    setSortKey(key, descending);
    return getList();
}

Dictionary* Friend::getItem(int index) {
    if (m_list->count() == 0 || index < 0) return nullptr;
    auto* row = dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index), true));
    if (!row) return nullptr;
    // Made with new and not autoreleased, so each successful call gives the caller one reference
    // to release.
    auto* item = new Dictionary();
    item->setObject(engine::String::create("dictionary"), "data-type");
    item->setObject(row, "data");
    return item;
}

void Friend::addFriend(Dictionary* row) { addItem(row); }

void Friend::addFriendList(Array* rows) { addItems(rows); }

void Friend::removeFriend(Dictionary* row) { StorageModel::removeItem(row); }

void Friend::removeFriendList(Array* rows) { removeItems(rows); }

// Names Model::setList explicitly to pass over the StorageModel version.
void Friend::setFriend(Array* rows) { Model::setList(rows); }

int Friend::removeSql() { return DataManager::getInstance()->remove("DELETE FROM u_friend"); }
