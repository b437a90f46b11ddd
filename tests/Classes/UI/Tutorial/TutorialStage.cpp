#include "Classes/UI/Tutorial/TutorialStage.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "UI/BaseScene.h"
#include "UI/Dialog.h"
#include "UI/Tutorial/TutorialBase.h"
#include "audio/AudioLog.h"
#include "battle/BattleDataManager.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Director.h"
#include "model/Tutorial.h"
#include "services/AssetDownLoader.h"
#include "services/DataManager.h"

namespace tutotest {

// The base SetUp() has to come first: masters() writes through db, which is not opened here.
void TutorialStage::SetUp() {
    UnitFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("layouts/Classes/UI/Tutorial/"));
    startServer();
    masters();
    N_UI::TutorialBase::setEmojiCheck(nullptr);
}

// Makes one story layout impossible to find without touching the built resources. A directory of
// links to everything but that file takes the place of the real one in the search paths; story 3
// leaves out TutorialStory_0003.ccbi.
void TutorialStage::removeStory(int story) {
    char name[32];
    std::snprintf(name, sizeof name, "TutorialStory_%04d.ccbi", story);
    const std::string apps = testsupport::binaryDir() + "/resources/apps/";
    // The closing slash is needed, as file names are appended directly.
    const std::string links = m_dir.path() + "apps_without_story/";
    ::mkdir(links.c_str(), 0755);
    if (DIR* dir = ::opendir(apps.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string file = entry->d_name;
            if (file == "." || file == ".." || file == name) continue;
            // symlink() fails on a name that already exists, so this works once per temporary
            // directory.
            ASSERT_EQ(0, ::symlink((apps + file).c_str(), (links + file).c_str())) << file;
        }
        ::closedir(dir);
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The paths are edited in a copy and the entry is swapped in place, which keeps the search
    // order. The comparison is exact, closing slash included.
    std::vector<std::string> paths = files->getSearchPaths();
    for (std::string& path : paths)
        if (path == apps) path = links;
    files->setSearchPaths(paths);
    // A lookup made earlier may have cached the full path of the hidden file, which would keep it
    // findable.
    files->purgeCachedEntries();
    ASSERT_FALSE(files->isFileExist(files->fullPathForFilename(name)));
}

void TutorialStage::TearDown() {
    N_UI::TutorialBase::setEmojiCheck(nullptr);
    AssetDownLoader::getInstance()->setState(kDownloadLogin);
    // The Director outlives a single test, so a changed time scale or content scale would carry
    // over into the next one.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
    UnitFixture::TearDown();
    voskbattle::BattleDataManager::releaseInstance();
}

// Inserts one row per statement, so rows of one call may name different columns. Values are bound,
// while table and column names go into the SQL text as they are: pattern and level give
// "(pattern,level) VALUES (?,?)".
void TutorialStage::put(const std::string& table, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        std::string columns, marks;
        SqlValues values;
        for (const auto& c : row) {
            // An empty values list marks the first column, which takes no comma; the value must
            // therefore be added after both strings have grown.
            columns += (values.empty() ? "" : ",") + c.first;
            marks += values.empty() ? "?" : ",?";
            values.emplace_back(c.second);
        }
        ASSERT_EQ(db->execute(("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")").c_str(), values), 0)
            << table;
    }
}

void TutorialStage::masters() {
    // The cost is "1" followed by the id's third character, so unit 102 costs 12. An id needs at
    // least three characters.
    auto unit = [](const char* id, const char* rarity, const char* race) {
        return Row{{"unit_id", id},          {"unit_type", "1"},        {"name", std::string("ユニット") + id},
                   {"rarity", rarity},       {"race_id", race},         {"cost", std::string("1") + id[2]},
                   {"atk", "100"},           {"atk_max", "200"},        {"hp", "1000"},
                   {"hp_max", "2000"},       {"max_level", "10"},       {"growth_pattern_id", "7"},
                   {"growth_type_id", "1"},  {"leader_skill_id", "5"},  {"unit_skill_ids", ""},
                   {"serif_win", "勝った"},  {"serif_sortie", "出撃"},  {"move_spd", "10"},
                   {"atk_spd", "1.5"},       {"atk_delay", "0.5"},      {"atk_range", "50"},
                   {"unit_size", "1"}};
    };
    put("m_unit", {unit("101", "2", "1"), unit("102", "3", "2"), unit("201", "3", "1"), unit("202", "4", "3"),
                   unit("301", "1", "2"), unit("401", "5", "1"), unit("501", "4", "2")});
    // Pattern 7 is the one the units above name. The material unit's init_exp of 90 falls between
    // the rows for levels 2 and 3.
    put("m_unit_growth_level_pattern", {{{"pattern", "7"}, {"level", "1"}, {"exp", "0"}},
                                        {{"pattern", "7"}, {"level", "2"}, {"exp", "30"}},
                                        {{"pattern", "7"}, {"level", "3"}, {"exp", "100"}},
                                        {{"pattern", "7"}, {"level", "4"}, {"exp", "500"}}});
    // Type 1, level 3 and rarity 5 match the battle helper below: unit 401 at level 3.
    put("m_unit_growth_type", {{{"type", "1"}, {"level", "3"}, {"rarity", "5"}, {"growth_rate", "0.5"}}});
    put("m_unit_leader_skill", {{{"leader_skill_id", "5"}, {"name", "剛力"}, {"description", "攻撃力が上がる"}}});
    put("m_tutorial_unit", {{{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "101"}},
                            {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "102"}},
                            {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "201"}},
                            {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "202"}},
                            {{"tutorial_id", "1"}, {"grant_type", "material"}, {"unit_id", "301"}, {"init_exp", "90"}}});
    auto stage = [](const char* id, const char* drop) {
        return Row{{"tutorial_id", "1"},       {"tutorial_stage_id", id}, {"stage_name", std::string("試練") + id},
                   {"area_name", "はじまりの森"}, {"battle_bg_no", "4"},     {"enemy_tower_no", "2"},
                   {"enemy_tower_hp", "1500"}, {"no_repeat", "1"},        {"limit_time", "180"},
                   {"drop_unit_id", drop},     {"unit_exp", "10"},        {"user_exp", "20"},
                   {"money", "300"},           {"village_point", "40"},   {"stamina", "3"}};
    };
    // Stage 3 alone drops a unit from m_unit, 501; no unit there has the id 0 used by the others.
    put("m_tutorial_quest_stage", {stage("1", "0"), stage("2", "0"), stage("3", "501")});
    put("m_tutorial_battle_helper", {{{"tutorial_id", "1"}, {"unit_id", "401"}, {"unit_level", "3"}}});
    put("m_tutorial_battle_enemy_unit", {{{"enemy_unit_id", "1"}, {"chara_id", "900"}, {"name", "スライム"},
                                          {"hp", "300"}, {"atk", "20"}, {"move_spd", "8"}, {"lv", "1"}}});
    for (const char* s : {"1", "2", "3"}) {
        put("m_tutorial_battle_cost_lv", {{{"stage_id", s}, {"level", "1"}, {"cost", "0"}, {"recovery_per_sec", "2"},
                                           {"capacity", "100"}}});
        put("m_tutorial_battle_stage_appear_time",
            {{{"stage_id", s}, {"battle_seq", "1"}, {"seq", "1"}, {"spawn_time", "2"}, {"enemy_unit_id", "1"}}});
    }
}

// Values are stored as strings and saved, then the singleton is dropped, so the next getInstance()
// starts with a new object instead of this one.
void TutorialStage::progress(int checkpoint, const std::string& name, const std::string& drawn) {
    Tutorial* t = Tutorial::getInstance();
    t->setProperty("tutorial_id", engine::String::create("1"));
    t->setProperty("checkpoint", engine::String::create(std::to_string(checkpoint)));
    t->setProperty("username", engine::String::create(name));
    t->setProperty("unit_id", engine::String::create(drawn));
    t->save();
    Tutorial::destroyInstance();
}

N_UI::BaseScene* TutorialStage::enterTutorial(bool header, bool footer) {
    N_UI::BaseScene::sIsShowH = header;
    N_UI::BaseScene::sIsShowF = footer;
    host = enter(0, 1);
    return host;
}

// Gives null when there is no scene, no modal, or a modal of another type.
N_UI::Dialog* TutorialStage::topDialog() const {
    N_UI::BaseScene* h = N_UI::BaseScene::get();
    return h ? dynamic_cast<N_UI::Dialog*>(h->getTopModalDlg()) : nullptr;
}

// Returns the effects started since the last call, as cue ids less 1000: 1012 gives 12, while 1000
// and 2000 are left out. Each call empties the log and moves the clock on by 0.1 seconds.
std::vector<int> TutorialStage::effects() {
    std::vector<int> out;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId > 1000 && e.cueId < 2000) out.push_back(e.cueId - 1000);
    audio::AudioLog::clearLogs();
    clock.advanceSeconds(0.1);
    return out;
}

}  // namespace tutotest
