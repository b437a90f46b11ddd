/*
 * Turns plain rows of strings into the JSON text of a friend list reply. A test passes
 * threeFriends or its own FriendRow values to friendListJson, which adds fixed values for the
 * fields a row lacks. Strings go in unescaped, so a quote or backslash in a name would break the
 * JSON.
 */
#pragma once
// Friend rows as the server sends them, for the friend screens' tests.
#include <string>
#include <vector>

namespace othertest {

struct FriendRow {
    // Rows are filled by position and every field is a string, so a field inserted in the middle
    // shifts the values without a compile error.
    std::string id, name, userLevel, minutes, unitId, unitLevel, atk, hp, favorite = "0", point = "0";
};

// Three friends whose every sort column differs: ranks 9, 10 and 100 (text order would differ).
inline std::vector<FriendRow> threeFriends() {
    return {{"301", "アキ", "9", "30", "10", "5", "500", "900"},
            {"302", "ユウ", "100", "2000", "11", "20", "300", "1200", "1", "150"},
            {"303", "ミナ", "10", "90", "12", "7", "700", "600"}};
}

inline std::string friendListJson(const std::vector<FriendRow>& rows, const std::string& max = "50") {
    std::string list;
    for (const FriendRow& r : rows) {
        // The list is empty only before the first row, so no comma leads; without rows the reply
        // has friend_num 0 and an empty array.
        if (!list.empty()) list += ",";
        list += "{\"friend_user_id\":\"" + r.id + "\",\"new_flg\":\"0\",\"user_name\":\"" + r.name +
                "\",\"user_level\":\"" + r.userLevel + "\",\"profile_comment\":\"\",\"colosseum_point\":\"" + r.point +
                "\",\"colosseum_win\":\"0\",\"colosseum_lose\":\"0\",\"minutes\":\"" + r.minutes +
                "\",\"unit_id\":\"" + r.unitId + "\",\"unit_level\":\"" + r.unitLevel +
                "\",\"unit_nickname\":\"\",\"unit_skill_level\":\"1\",\"friendship\":\"0\",\"hp\":\"" + r.hp +
                "\",\"atk\":\"" + r.atk + "\",\"accessory_id\":\"\",\"ability_1\":\"0\",\"ability_2\":\"0\","
                "\"ability_3\":\"0\",\"favorite_flg\":\"" + r.favorite + "\"}";
    }
    return "{\"friend_num\":\"" + std::to_string(rows.size()) + "\",\"friend_max\":\"" + max + "\",\"list\":[" + list +
           "]}";
}

}  // namespace othertest
