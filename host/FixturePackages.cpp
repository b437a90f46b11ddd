#include "FixturePackages.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "SsbaText.h"
#include "SsbaWriter.h"
#include "fixtures/FixtureDatabase.h"
#include "server/PackageBuilder.h"
#include "server/QuestDesk.h"
#include "services/N_QZ.h"
#include "services/StringUtil.h"

namespace {

bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Bytes that stand for a tutorial's sprites and sounds: no two alike, hardly compressible.
std::string noise(const std::string& name, size_t size) {
    std::string bytes;
    bytes.reserve(size);
    unsigned int x = 2166136261u;
    for (char c : name) x = (x ^ static_cast<unsigned char>(c)) * 16777619u;
    while (bytes.size() < size) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 24);
    }
    return bytes;
}

// A stand-in unit's three animations (attack 12, stay 30, walk 24 frames), as the stand-in
// content's units: one part, a body of a unit's size (48 x 64) of the picture image, that bobs as
// it stands and walks and leans forward by up to a quarter of the body as it attacks.
void unitAnimations(standin::PackageBuilder::Entries& entries, const std::string& unit, const std::string& image) {
    const int w = 48, h = 64;
    const std::pair<const char*, int> kinds[] = {{"_01_02_stay", 30}, {"_01_03_walk", 24}, {"_01_01_attack", 12}};
    for (const auto& [kind, frames] : kinds) {
        const bool attack = std::string(kind) == "_01_01_attack";
        std::string text = "flags 8\nfps 30\nimage " + image + "\npart root -1 -1\npart body 0 0\n";
        for (int i = 0; i < frames; ++i) {
            const int lean = attack ? w / 4 * std::min(i, frames - 1 - i) * 2 / std::max(1, frames - 1) : 0;
            text += "frame\nentry part=1 src=0,0," + std::to_string(w) + "," + std::to_string(h) + " pos=" +
                    std::to_string(lean) + "," + std::to_string(attack ? 0 : i % 4) + "\n";
        }
        ssba::Animation parsed;
        std::string bytes;
        if (ssba::parseText(text, parsed, nullptr)) {
            const std::vector<unsigned char> encoded = ssba::encode(parsed);
            bytes.assign(encoded.begin(), encoded.end());
        }
        entries.push_back({"battle/sss/unit_" + unit + kind + ".ssba", bytes});
    }
}

// A tutorial's archive: a zip, as the binder reads it, holding its noise as one stored file; the
// tutorial's own archive also holds the animations every battle character falls back to (a
// returning player has it too), of neither side's look.
std::string archiveBytes(const std::string& name, size_t size) {
    standin::PackageBuilder::Entries entries = {{"battle/etc/" + name + ".bin", noise(name, size)}};
    if (name == "tuto") unitAnimations(entries, "9999", "body_unit.png");
    // The home's stage plays the team's own: those of the screens' sample team (kinds 1 and 2).
    if (name == "home")
        for (const char* kind : {"0001", "0002"}) unitAnimations(entries, kind, "body_player.png");
    return standin::PackageBuilder::build(entries, "", false);
}

typedef FixtureDatabase::Row Row;

Row unitRow(const std::string& id, const char* rarity, const char* race, const char* cost) {
    return Row{{"unit_id", id},         {"unit_type", "1"},       {"name", "ユニット" + id}, {"rarity", rarity},
               {"race_id", race},       {"cost", cost},           {"atk", "120"},            {"atk_max", "240"},
               {"hp", "900"},           {"hp_max", "1800"},       {"max_level", "10"},       {"growth_pattern_id", "7"},
               {"growth_type_id", "1"}, {"leader_skill_id", "5"}, {"unit_skill_ids", ""},    {"serif_win", "勝った"},
               {"serif_sortie", "出撃"}, {"move_spd", "60"},       {"atk_spd", "1.0"},        {"atk_delay", "0.2"},
               {"atk_range", "60"},     {"unit_size", "1"},        {"skill_gauge", "10"}};
}

// The row with some of its fields set otherwise.
Row with(Row row, const std::vector<std::pair<std::string, std::string>>& changes) {
    for (const auto& change : changes)
        for (auto& field : row)
            if (field.first == change.first) field.second = change.second;
    return row;
}

Row stageRow(const char* id, const char* drop) {
    return Row{{"tutorial_id", "1"},      {"tutorial_stage_id", id}, {"stage_name", std::string("試練") + id},
               {"area_name", "はじまりの森"}, {"battle_bg_no", "1"},     {"enemy_tower_no", "1"},
               {"enemy_tower_hp", "3000"}, {"no_repeat", "1"},        {"limit_time", "180"},
               {"drop_unit_id", drop},    {"unit_exp", "40"},        {"user_exp", "25"},
               {"money", "300"},          {"village_point", "40"},   {"stamina", "3"}};
}

// The opening tutorial's masters: six lent units (the battle scripts' six cards), four initial units (the
// drawn unit makes the team screen's five), a material, three stages (the third drops a unit), one helper,
// the enemies, the player's levels and the rare draw's unit.
std::vector<std::pair<std::string, std::vector<Row>>> tutorialTables() {
    std::vector<std::pair<std::string, std::vector<Row>>> tables = {
        {"m_unit",
         {unitRow("101", "2", "1", "10"), unitRow("102", "3", "2", "12"), unitRow("103", "2", "3", "10"),
          unitRow("104", "2", "1", "12"), unitRow("105", "3", "2", "14"), unitRow("106", "3", "3", "16"),
          // The heavy unit, the third stage's card 3: it costs more than the first energy level holds
          // and beats the golem that the cheaper units fall to.
          with(unitRow("201", "3", "1", "120"),
               {{"atk", "900"}, {"atk_max", "1800"}, {"hp", "3000"}, {"hp_max", "6000"}}),
          unitRow("202", "4", "3", "14"), unitRow("203", "3", "2", "12"), unitRow("204", "2", "1", "12"),
          unitRow("301", "1", "2", "5"), unitRow("401", "5", "1", "20"),
          unitRow("501", "4", "2", "15"), unitRow(FixturePackages::kDrawnUnit, "5", "3", "25")}},
        {"m_unit_growth_level_pattern",
         {{{"pattern", "7"}, {"level", "1"}, {"exp", "0"}},
          {{"pattern", "7"}, {"level", "2"}, {"exp", "30"}},
          {{"pattern", "7"}, {"level", "3"}, {"exp", "100"}},
          {{"pattern", "7"}, {"level", "4"}, {"exp", "500"}}}},
        {"m_unit_growth_type", {{{"type", "1"}, {"level", "3"}, {"rarity", "5"}, {"growth_rate", "0.5"}}}},
        {"m_unit_leader_skill", {{{"leader_skill_id", "5"}, {"name", "剛力"}, {"description", "攻撃力が上がる"}}}},
        {"m_user_levelup_param",
         {{{"level", "1"}, {"exp", "0"}, {"stamina", "20"}, {"friend_num", "10"}},
          {{"level", "2"}, {"exp", "10"}, {"stamina", "22"}, {"friend_num", "10"}},
          {{"level", "3"}, {"exp", "40"}, {"stamina", "24"}, {"friend_num", "15"}},
          {{"level", "4"}, {"exp", "1000"}, {"stamina", "26"}, {"friend_num", "15"}}}},
        {"m_tutorial_unit",
         {{{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "101"}},
          {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "102"}},
          {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "103"}},
          {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "104"}},
          {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "105"}},
          {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "106"}},
          {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "201"}},
          {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "202"}},
          {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "203"}},
          {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "204"}},
          {{"tutorial_id", "1"}, {"grant_type", "material"}, {"unit_id", "301"}, {"init_exp", "90"}}}},
        {"m_tutorial_quest_stage", {stageRow("1", "0"), stageRow("2", "0"), stageRow("3", "501")}},
        {"m_tutorial_battle_helper", {{{"tutorial_id", "1"}, {"unit_id", "401"}, {"unit_level", "3"}}}},
        // A weak enemy for every stage, the second stage's boss, which leads its script on to its
        // boss chapters, and the third stage's golem, which fells a unit at a blow; only a hit of
        // its whole hp knocks it back, so it strikes.
        {"m_tutorial_battle_enemy_unit",
         {{{"enemy_unit_id", "1"}, {"chara_id", "900"}, {"name", "スライム"}, {"hp", "60"}, {"atk", "5"},
           {"move_spd", "20"}, {"lv", "1"}, {"atk_spd", "2.0"}, {"atk_range", "40"}, {"unit_size", "1"}},
          {{"enemy_unit_id", "2"}, {"chara_id", "900"}, {"name", "大スライム"}, {"hp", "2000"}, {"atk", "20"},
           {"move_spd", "10"}, {"lv", "5"}, {"atk_spd", "2.0"}, {"atk_range", "40"}, {"unit_size", "2"},
           {"boss_flg", "1"}},
          {{"enemy_unit_id", "3"}, {"chara_id", "900"}, {"name", "ゴーレム"}, {"hp", "2500"}, {"knockback_hp", "1"},
           {"atk", "1200"}, {"move_spd", "20"}, {"lv", "5"}, {"atk_spd", "2.0"}, {"atk_range", "80"},
           {"unit_size", "2"}}}},
    };
    std::vector<Row> costs, appearances;
    for (const char* s : {"1", "2", "3"}) {
        costs.push_back({{"stage_id", s}, {"level", "1"}, {"cost", "0"}, {"recovery_per_sec", "20"}, {"capacity", "100"}});
        appearances.push_back(
            {{"stage_id", s}, {"battle_seq", "1"}, {"seq", "1"}, {"spawn_time", "3"}, {"enemy_unit_id", "1"}});
    }
    // The boss comes once the player's units have worn the enemy tower down to nine tenths, which
    // they first do after the script's all-cards summon, so its entrance leads the script on.
    appearances.push_back({{"stage_id", "2"}, {"battle_seq", "1"}, {"seq", "2"}, {"spawn_time", "0"},
                           {"enemy_unit_id", "2"}, {"cond_spawn_type", "2"}, {"cond_spawn_param", "0.9"}});
    // The third stage: a second energy level that pays for the heavy unit, and the golem some
    // seconds after the slime, reaching the units once the script has locked the cards.
    costs.push_back({{"stage_id", "3"}, {"level", "2"}, {"cost", "50"}, {"recovery_per_sec", "25"}, {"capacity", "150"}});
    appearances.push_back(
        {{"stage_id", "3"}, {"battle_seq", "1"}, {"seq", "2"}, {"spawn_time", "12"}, {"enemy_unit_id", "3"}});
    tables.emplace_back("m_tutorial_battle_cost_lv", costs);
    tables.emplace_back("m_tutorial_battle_stage_appear_time", appearances);
    return tables;
}

bool tutorialMasters(const std::string& path, const std::string& key, std::string& error) {
    for (const auto& t : tutorialTables())
        if (!FixtureDatabase::insertRows(path, key, t.first, t.second, &error)) return false;
    return true;
}

// A SQL text literal of text.
std::string literal(const std::string& text) { return "'" + StringUtil::replaceSql(text) + "'"; }

}  // namespace

std::string FixturePackages::tutorialMasterRows() {
    std::string sql;
    for (const auto& [table, rows] : tutorialTables()) {
        for (const Row& row : rows) {
            std::string columns, values, same;
            for (const auto& [column, value] : row) {
                columns += (columns.empty() ? "" : ", ") + column;
                values += (values.empty() ? "" : ", ") + literal(value);
                same += (same.empty() ? "" : " AND ") + column + " = " + literal(value);
            }
            sql += "DELETE FROM " + table + " WHERE " + same + ";INSERT OR REPLACE INTO " + table + " (" + columns +
                   ") VALUES (" + values + ");";
        }
    }
    return sql;
}

bool FixturePackages::build(const std::string& dir, const std::string& password, const std::string& databaseKey,
                            std::vector<Package>& out, std::string& error, Masters masters,
                            const std::string& moreMasterRows) {
    out.clear();
    if (!FixtureDatabase::createPair(dir, databaseKey, &error)) return false;
    if (masters == Masters::kTutorial && !tutorialMasters(dir + "master.db", databaseKey, error)) return false;
    if (masters == Masters::kQuestRoad) {
        const std::string rows = standin::QuestDesk::fixture(std::string(kQuestRoadSet) + "master.sql");
        if (rows.empty()) {
            error = "no master rows in " + standin::QuestDesk::fixtureDir() + kQuestRoadSet + "master.sql";
            return false;
        }
        if (!FixtureDatabase::execute(dir + "master.db", databaseKey, rows, &error)) return false;
    }
    if (!moreMasterRows.empty() && !FixtureDatabase::execute(dir + "master.db", databaseKey, moreMasterRows, &error))
        return false;
    std::string master, user;
    if (!readAll(dir + "master.db", master) || !readAll(dir + "user.db", user)) {
        error = "cannot read the fixture databases in " + dir;
        return false;
    }
    struct Content {
        const char* name;
        const char* about;
        const char* resolution;
        standin::PackageBuilder::Entries entries;
    };
    const Content contents[] = {
        {"database-master.zip", "the master database", "", {{"master.db", master}}},
        {"database-user.zip", "the user database", "", {{"user.db", user}}},
        {"resources-tuto.zip", "the tutorial's archive", "", {{"resources-tuto.cpk", archiveBytes("tuto", 3u << 20)}}},
        {"resources-tutoHD.zip", "the tutorial's HD screen archive", "HD",
         {{"resources-tutoHD.cpk", archiveBytes("tutoHD", 6u << 20)}}},
        {"resources-tutoSD.zip", "the tutorial's SD screen archive", "SD",
         {{"resources-tutoSD.cpk", archiveBytes("tutoSD", 2u << 20)}}},
        {"resources-home.zip", "the home screen's archive (fetched at a login after the tutorial)", "",
         {{"resources-home.cpk", archiveBytes("home", 1u << 20)}}},
    };
    for (const Content& item : contents) {
        Package p;
        p.name = item.name;
        p.about = item.about;
        p.resolution = item.resolution;
        // An encrypted database does not compress: stored, so that its package's size does not
        // follow the database's random salt (deflate now and then finds a few bytes in it).
        const bool database = p.name.rfind("database-", 0) == 0;
        p.bytes = standin::PackageBuilder::build(item.entries, password, !database, &error);
        if (p.bytes.empty()) {
            error = p.name + ": " + error;
            return false;
        }
        N_QZ::md5(p.hash, p.bytes);
        out.push_back(std::move(p));
    }
    return true;
}
