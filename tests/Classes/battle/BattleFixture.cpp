/*
 * Sets up the battle singletons, a clean database and sample launch data for each battle test.
 * SetUp fills two maps of JSON texts, input for a stage battle and arena for a player battle.
 * handOff and arenaHandOff turn the maps into dictionaries when called, so a change a test makes
 * to a map beforehand is carried along, and load passes the stage data to a new BattleDataManager.
 */
#include "BattleFixture.h"

#include "battle/BattleDataManager.h"
#include "battle/UserControlManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"

namespace battletest {

// Numbers are written as JSON strings, and more is pasted in unescaped, so it must be ready-made
// pairs without a leading comma. unit(2, 11) gives {"uid":"2","chara_id":"11"}.
std::string unit(int uid, int chara, const std::string& more) {
    return "{\"uid\":\"" + std::to_string(uid) + "\",\"chara_id\":\"" + std::to_string(chara) + "\"" +
           (more.empty() ? "" : "," + more) + "}";
}

std::string enemy(int id, int chara, const std::string& more) {
    return "{\"enemy_unit_id\":\"" + std::to_string(id) + "\",\"chara_id\":\"" + std::to_string(chara) + "\"" +
           (more.empty() ? "" : "," + more) + "}";
}

void BattleTest::SetUp() {
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::UserDefault::purgeSharedUserDefault();
    db = testsupport::DatabaseFixture::openClean();
    voskbattle::BattleDataManager::releaseInstance();
    UserControlManager::releaseInstance();
    // Set on the class and not on an instance, so it is in force for whichever manager load
    // creates; TearDown switches it off.
    voskbattle::BattleDataManager::setHarnessSeed(true, 12345);
    // The sections refer to each other: appear_time names enemy_unit_id 100, which enemy_deck
    // defines, and battle_seq 1 from battle_data.
    input = {
        {"user_data", "{\"user_id\":\"1\",\"tower_hp\":\"1000\"}"},
        {"cost_lv", "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"2\",\"capacity\":\"100\"},"
                    "{\"level\":\"1\",\"cost\":\"50\",\"recovery_per_sec\":\"4\",\"capacity\":\"200\"}]"},
        {"player_deck", "[" + unit(1, 10, "\"hp\":\"500\",\"atk\":\"40\",\"cost\":\"20\",\"move_spd\":\"10\"") + "]"},
        {"stage_data", "{\"battle_uid\":\"b-1\",\"stage_id\":\"7\",\"bg_no\":\"3\"}"},
        {"battle_data", "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\"}]"},
        {"enemy_deck", "[" + enemy(100, 20, "\"hp\":\"300\"") + "]"},
        {"appear_time", "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"2\",\"enemy_unit_id\":\"100\"}]"},
    };
    arena = {
        {"battle_data", "{\"battle_uid\":\"pvp-1\",\"bg_no\":\"2\"}"},
        {"user", "{\"user_data\":{\"tower_hp\":\"900\"},\"player_deck\":[" + unit(1, 10) +
                     "],\"cost_lv\":[{\"capacity\":\"100\"}]}"},
        {"opponent", "{\"user_data\":{\"tower_hp\":\"700\"},\"player_deck\":[" + unit(2, 11) +
                         "],\"cost_lv\":[{\"capacity\":\"100\"}]}"},
    };
}

void BattleTest::TearDown() {
    voskbattle::BattleDataManager::releaseInstance();
    voskbattle::BattleDataManager::setHarnessSeed(false);
    UserControlManager::releaseInstance();
    engine::AutoreleasePool::current()->drain();
    engine::UserDefault::purgeSharedUserDefault();
    engine::FileUtils::getInstance()->setWritablePath("");
}

namespace {
// Values stay unparsed text, and each call builds a new dictionary.
engine::Dictionary* toDictionary(const std::map<std::string, std::string>& texts) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& kv : texts) d->setObject(engine::String::create(kv.second), kv.first);
    return d;
}
}  // namespace

engine::Dictionary* BattleTest::handOff() const { return toDictionary(input); }
engine::Dictionary* BattleTest::arenaHandOff() const { return toDictionary(arena); }

// Releasing first means a second load within one test does not build on the first one's manager.
int BattleTest::load() {
    voskbattle::BattleDataManager::releaseInstance();
    return voskbattle::BattleDataManager::getInstance()->loadData(handOff());
}

// ASSERT_EQ needs a void function and on failure leaves only this one; the calling test runs on,
// marked as failed.
void BattleTest::sql(const std::string& statement) { ASSERT_EQ(0, db->execute(statement.c_str(), {})); }

}  // namespace battletest
