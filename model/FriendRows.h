#pragma once
// The joined row of the three friend lists: a list table with the leader unit's master and
// leader skill. A row whose unit is missing from the unit master is not listed.
#include <string>

class FriendRows {
public:
    // The friend list's statement (with new_flg, comment, buffed values and favorite_flg).
    static std::string friendSelect();
    // The statement of the sent or received requests over table (with the constant unit_uid 0).
    static std::string requestSelect(const std::string& table);
};
