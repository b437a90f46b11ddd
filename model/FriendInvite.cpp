/*
 * Draws one invitation message at random from those that are valid now for device 0 or 2. Messages
 * of type 0 compete whatever type is asked for.
 */
#include "model/FriendInvite.h"

#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "model/ModelQuery.h"

FriendInvite::FriendInvite() = default;

FriendInvite::~FriendInvite() = default;

engine::Array* FriendInvite::getFriendInviteMessage(const std::string& inviteType) {
    std::string now = ModelQuery::localNow();
    engine::Array* rows = ModelQuery::rows(
        "SELECT invite_message_id, message, invite_type, device_type, start_datetime, end_datetime "
        "FROM m_friend_invite_message WHERE invite_type IN (0, ?) AND device_type IN (0, 2) "
        "AND start_datetime <= ? AND end_datetime >= ?",
        {inviteType, now, now});
    // With no matching message the result is an empty array, not null, and the count test keeps
    // the random draw from running over zero rows.
    engine::Array* pick = engine::Array::create();
    if (rows->count() > 0)
        pick->addObject(rows->Array::objectAtIndex(static_cast<unsigned int>(engine::Random::below(rows->count()))));
    return pick;
}
