/*
 * Builds one SELECT text for two uses: both public methods call joined, whose flag picks the
 * columns that differ. The result stops after the joins, with no WHERE or ORDER BY.
 */
#include "model/FriendRows.h"

namespace {

// t is pasted into the text, since SQL can't bind a table name, so it must be a fixed name from
// code. Each optional piece ends in a comma and a space, so leaving one out keeps the column list
// valid: with friendList false, unit_uid follows minutes directly.
std::string joined(const std::string& t, bool friendList) {
    std::string sql = "SELECT ";
    if (friendList) sql += t + ".new_flg, ";
    sql += t + ".friend_user_id, " + t + ".user_name, " + t + ".user_level, " + t + ".unit_level AS level, " + t +
           ".profile_comment, ";
    if (friendList) sql += t + ".profile_comment AS comment, ";
    sql += t + ".colosseum_point, " + t + ".colosseum_win, " + t + ".colosseum_lose, " + t + ".ability_1, " + t +
           ".ability_2, " + t + ".ability_3, " + t + ".ability_1 AS collection_ability_1, " + t +
           ".ability_2 AS collection_ability_2, " + t + ".ability_3 AS collection_ability_3, " + t + ".minutes, ";
    if (!friendList) sql += "0 AS unit_uid, ";
    sql += t + ".unit_nickname, " + t + ".unit_skill_level, " + t +
           ".friendship, m_unit.unit_id, m_unit.name, m_unit.race_id, m_unit.rarity, m_unit.cost, "
           "m_unit.max_level, m_unit.description, m_unit.skill_name, m_unit.skill_description, m_unit.unit_type, "
           "m_unit.def, m_unit.leader_skill_id, " +
           t + ".hp, " + t + ".atk, ";
    if (friendList) sql += t + ".buffed_atk, " + t + ".buffed_hp, " + t + ".favorite_flg, ";
    // The outer join keeps a unit without a leader skill; its two leader skill columns then come
    // back NULL.
    sql += "m_unit.skill_description AS skill_effect, m_unit_leader_skill.name AS leader_skill_name, "
           "m_unit_leader_skill.description AS leader_skill_effect, " +
           t + ".accessory_id FROM " + t + " INNER JOIN m_unit ON " + t +
           ".unit_id = m_unit.unit_id LEFT OUTER JOIN m_unit_leader_skill ON "
           "m_unit_leader_skill.leader_skill_id = m_unit.leader_skill_id";
    return sql;
}

}  // namespace

std::string FriendRows::friendSelect() { return joined("u_friend", true); }

std::string FriendRows::requestSelect(const std::string& table) { return joined(table, false); }
