/*
 * Fills the quest master tables and the player's own tables, then brings up a host scene that
 * opens on the quest screen. SetUp() runs the base world's SetUp() first and inserts linked rows
 * after it: stages point to areas, areas to worlds, and owned units to unit kinds. enterHost() is
 * a separate step that a test calls when it needs a live scene; it sets the user base before the
 * player and the scene are built.
 */
#include "QuestWorld.h"

#include "UI/BaseScene.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/User.h"

void QuestWorldTest::SetUp() {
    ControllerWorld::SetUp();
    put("m_quest_world", {{{"world_id", "1"}, {"world_name", "東の大陸"}}, {{"world_id", "2"}, {"world_name", "西の大陸"}}});
    put("m_quest_area", {{{"area_id", "1"}, {"world_id", "1"}, {"area_name", "はじまりの森"}},
                         {{"area_id", "2"}, {"world_id", "1"}, {"area_name", "霧の谷"}},
                         {{"area_id", "3"}, {"world_id", "2"}, {"area_name", "火山"}}});
    put("m_quest_event", {{{"event_id", "7"}, {"event_name", "夜祭り"}}});
    // Areas 1 and 2 have stages while area 3 has none, so world 2 is a world without stages. Stage
    // 701 belongs to no listed area: its area_id is 0 and event_id 7 ties it to the event instead.
    put("m_quest_stage", {{{"stage_id", "101"}, {"area_id", "1"}, {"quest_type", "1"}, {"stage_name", "森の入口"}},
                          {{"stage_id", "102"}, {"area_id", "1"}, {"quest_type", "1"}, {"stage_name", "森の奥"}},
                          {{"stage_id", "103"}, {"area_id", "1"}, {"quest_type", "2"}, {"stage_name", "森の小道"}},
                          {{"stage_id", "104"}, {"area_id", "1"}, {"quest_type", "2"}, {"stage_name", "森の泉"}},
                          {{"stage_id", "201"}, {"area_id", "2"}, {"quest_type", "1"}, {"stage_name", "谷の入口"}},
                          {{"stage_id", "701"}, {"area_id", "0"}, {"event_id", "7"}, {"quest_type", "3"},
                           {"stage_name", "祭りの広場"}}});
    // Kind 13 exists in the master only; the unit box and the unit book below hold just kinds 11
    // and 12.
    for (const char* id : {"11", "12", "13"})
        put("m_unit", {{{"unit_id", id}, {"name", std::string("ユニット") + id}, {"rarity", "3"}, {"atk", "100"},
                        {"hp", "500"}, {"atk_max", "300"}, {"hp_max", "1500"}, {"growth_pattern_id", "1"},
                        {"growth_type_id", "1"}}});
    // Levels 2 to 10 need 100 times the level, so 200 up to 1000. Level 1 has no row.
    for (int level = 2; level <= 10; ++level)
        put("m_unit_growth_level_pattern",
            {{{"pattern", "1"}, {"level", std::to_string(level)}, {"exp", std::to_string(100 * level)}}});
    // The owned units sit exactly on their level's threshold: level 5 with 500 exp and level 3
    // with 300.
    put("u_unitbox", {{{"unit_uid", "501"}, {"unit_id", "11"}, {"level", "5"}, {"exp", "500"}, {"friendship", "0"},
                       {"is_new", "1"}, {"is_using", "1"}, {"favorite_flg", "0"}},
                      {{"unit_uid", "502"}, {"unit_id", "12"}, {"level", "3"}, {"exp", "300"}, {"friendship", "0"},
                       {"is_new", "1"}, {"is_using", "1"}, {"favorite_flg", "0"}}});
    put("u_collection", {{{"unit_id", "11"}, {"level", "5"}}, {{"unit_id", "12"}, {"level", "3"}}});
}

N_UI::BaseScene* QuestWorldTest::enterHost() {
    engine::Dictionary* base = texts({{"level", "8"},
                                      {"exp", "1000"},
                                      {"name", "テスト"},
                                      {"stamina", "50"},
                                      {"max_stamina", "60"},
                                      {"stamina_plus_time", "5"},
                                      {"magic_stone_num", "30"},
                                      {"stamina_all_recovery_time", std::to_string(engine::Clock::now())}});
    User* user = User::getInstance();
    user->setUserBase(base);
    User::destroyInstance();
    Player::setup();
    // These statics are set before scene() is called, because the call takes no arguments that
    // could name the start screen.
    N_UI::BaseScene::sInitScene = N_UI::BaseScene::kSceneQuest;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    engine::Director::getInstance()->replaceScene(N_UI::BaseScene::scene());
    // Two steps of a sixtieth of a second pass before the host is looked up, giving the
    // replacement scene time to be entered.
    engine::Director::getInstance()->runFrames(2, 1.0f / 60);
    return N_UI::BaseScene::get();
}

engine::Dictionary* QuestWorldTest::texts(std::initializer_list<std::pair<const char*, std::string>> cells) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& c : cells) d->setObject(engine::String::create(c.second), c.first);
    return d;
}
