/*
 * Prepares the database rows, model resets and lookup helpers shared by the arena screen tests.
 * SetUp lays down the common rows on top of the screen stage, and a test then adds unit kinds,
 * owned units and decks before it opens a screen. The two cleanup overrides cover the models and
 * the cached readers these screens use. The remaining helpers search the node tree, count started
 * sounds and measure gauges.
 */
#include "Classes/UI/Arena/ArenaFixture.h"

#include "UI/Arena/ColosseumTeamItem.h"
#include "UI/GaugeSprite.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/UnitItem.h"
#include "audio/AudioLog.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "engine/base/Dictionary.h"
#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/Fountain.h"
#include "model/Friend.h"
#include "model/MaterialMaster.h"
#include "model/Mission.h"
#include "model/NaviComment.h"
#include "model/PartsTutorial.h"
#include "model/Player.h"
#include "model/Title.h"
#include "model/Tutorial.h"
#include "model/UnitAbility.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "model/Village.h"

namespace arenatest {

// Does not call the base version, unlike releaseReaders, so this list has to be complete in
// itself.
void ArenaFixture::dropModels() {
    Player::dispose();
    User::exec(3);
    UserLevelMaster::exec(3);
    PartsTutorial::exec(3);
    Tutorial::exec(3);
    NaviComment::exec(3);
    UnitBox::exec(3);
    Deck::exec(3);
    Collection::exec(3);
    Accessory::exec(3);
    UnitMaster::exec(3);
    UnitAbility::exec(3);
    Campaign::exec(3);
    Title::exec(3);
    Friend::exec(3);
    Mission::exec(3);
    Village::exec(3);
    Fountain::exec(3);
    MaterialMaster::exec(3);
}

void ArenaFixture::releaseReaders() {
    ScreenFixture::releaseReaders();
    N_UI::TeamInfo::deleteReader();
    N_UI::ColosseumTeamItem::deleteReader();
    voskbattle::BattleDataManager::releaseInstance();
}

// Searches depth first, testing a node before its children, and root itself can be the match. A
// child that is not a Node becomes null in the cast and is passed over by the null check. Returns
// null when nothing matches.
engine::Node* findIf(engine::Node* root, const std::function<bool(engine::Node*)>& test) {
    if (!root) return nullptr;
    if (test(root)) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* found = findIf(dynamic_cast<engine::Node*>(o), test)) return found;
    return nullptr;
}

void ArenaFixture::SetUp() {
    ScreenFixture::SetUp();
    // The ranking tests depend on these point limits of 0, 100, 300, 600 and 1000: 150 points
    // means title 2, and 350 means title 3. The reward of title 4 names item 10, which is a unit
    // kind that the test has to add itself.
    sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1);"
        "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
        "INSERT INTO m_colosseum_title (title_id, name, colosseum_point, reward_item_type, reward_item_id, "
        "reward_item_num) VALUES (1, '見習い', 0, 0, 0, 0), (2, '戦士', 100, 1, 0, 500), (3, '勇者', 300, 2, 1, 5), "
        "(4, '英雄', 600, 3, 10, 1), (5, '覇者', 1000, 2, 3, 10);"
        "INSERT INTO u_user_info (key, unit_num, money) VALUES (1, '100', '1000');");
    // Starts the log empty, so that cueStarts counts only what the current test played.
    audio::AudioLog::clearLogs();
    voskbattle::BattleEnter::setBattleData(nullptr);  // no hand-off left loaded by an earlier test
}

// Only id, name and race vary; every kind has rarity 3, cost 5, at most level 50 and leader skill
// 1, which SetUp inserts. The name goes between single quotes unchanged, so it must not contain
// one.
void ArenaFixture::kind(int unitId, const std::string& name, int race) {
    const std::string id = std::to_string(unitId);
    sql("INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, hp_max, "
        "max_level, max_skill_level, growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, ability_1, "
        "ability_2, ability_3, skill_name, skill_description, leader_skill_id, rare_coin) VALUES (" +
        id + ", 1, '" + name + "', 'desc', 3, " + std::to_string(race) +
        ", 5, 100, 200, 300, 400, 50, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', 'Skill effect', 1, 0);");
}

// The kind unitId should be added as well, since this row holds only the owned copy. isNew sets
// the favourite and in-use flags along with the new flag.
void ArenaFixture::unit(int uid, int unitId, int level, bool isNew) {
    sql("INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, unit_skill_level, atk, hp, buffed_atk, buffed_atk_spd, "
        "buffed_hp, favorite_flg, is_new, is_using, unit_nickname, friendship, accessory_uid) VALUES ('" +
        std::to_string(uid) + "', '" + std::to_string(unitId) + "', '" + std::to_string(level) + "', '0', '1', '100', "
        "'200', '100', '1.5', '200', '" + std::string(isNew ? "1" : "0") + "', '" + (isNew ? "1" : "0") + "', '" +
        (isNew ? "1" : "0") + "', '', '0', '');");
}

void ArenaFixture::decks(int active, const std::vector<std::vector<int>>& slots, int leader) {
    std::string statements;
    for (int d = 1; d <= 6; ++d) {
        // Decks beyond the given slots get an empty list, so decks(1, {{501}}) puts unit 501 in
        // the first slot of deck 1 and writes 0 in every other slot of the six decks. The same
        // leader position goes into each deck.
        std::vector<int> s = d - 1 < static_cast<int>(slots.size()) ? slots[d - 1] : std::vector<int>{};
        std::string values = "'" + std::to_string(d) + "', '" + (d == active ? "1" : "0") + "', '" +
                             std::to_string(leader) + "'";
        for (int k = 0; k < 5; ++k)
            values += ", '" + (k < static_cast<int>(s.size()) && s[k] ? std::to_string(s[k]) : std::string("0")) + "'";
        statements += "INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2, unit_uid_3, "
                      "unit_uid_4, unit_uid_5) VALUES (" + values + ");";
    }
    sql(statements);
}

// Calling it again can move the checkpoint, as the new row takes the place of the old one where
// the table keeps the id unique.
void ArenaFixture::partsTutorial(int checkpoint) {
    sql("INSERT OR REPLACE INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('3', '" +
        std::to_string(checkpoint) + "');");
}

int ArenaFixture::cueStarts(int cue) {
    int n = 0;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId == cue) ++n;
    return n;
}

// A null node, another class and a hidden gauge all give 0, so check the node separately when a
// missing gauge must fail the test. A width of 60 with full 120 gives 0.5; full must not be 0.
float ArenaFixture::gaugeFraction(engine::Node* gauge, float full) {
    auto* g = dynamic_cast<N_UI::GaugeSprite*>(gauge);
    if (!g || !g->isVisible()) return 0;
    return g->getContentSize().width / full;
}

}  // namespace arenatest
