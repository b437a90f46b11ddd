// The whole quest road headless: from the quest map through an area, a stage, a helper and a
// team to the start request, a battle the bot plays through the battle's own HUD, the battle's
// report, every result screen and back to the map, against the stand-in server.
#include <cjson/cJSON.h>

#include <cfloat>
#include <map>
#include <sstream>
#include <typeinfo>

#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "SsbaAnimation.h"
#include "SsbaText.h"
#include "SsbaWriter.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/Quest/HelperItem.h"
#include "UI/Quest/ClearRewardLayer.h"
#include "UI/Quest/FirstClearLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestMapItem.h"
#include "UI/Quest/QuestMapWorldItem.h"
#include "UI/Quest/StartConf.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Quest/UnitExp.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "battle/UserControlManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Scene.h"
#include "model/RowValue.h"
#include "server/ScriptedAnswer.h"
#include "support/TestSupport.h"

namespace unittest {
namespace {

using voskbattle::BattleMain;

const char* const kHandOff = "/tools/battle/fixtures/quest_simple.json";
const char* const kExpected = "/tools/battle/fixtures/quest_simple.expected";
constexpr uint64_t kSeed = 5;  // the seed of that recorded run

// A hand-off file of the battle program as the server sends it, each member a JSON text, with
// some members replaced.
std::string handOffAsSent(const char* file, const std::map<std::string, std::string>& replaced) {
    cJSON* parsed = cJSON_Parse(testsupport::readFile(testsupport::sourceDir() + file).c_str());
    if (!parsed) return "";
    cJSON* texts = cJSON_CreateObject();
    for (cJSON* member = parsed->child; member; member = member->next) {
        char* text = cJSON_IsString(member) ? nullptr : cJSON_PrintUnformatted(member);
        auto it = replaced.find(member->string);
        cJSON_AddStringToObject(texts, member->string,
                                it != replaced.end() ? it->second.c_str() : (text ? text : member->valuestring));
        cJSON_free(text);
    }
    char* printed = cJSON_PrintUnformatted(texts);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(texts);
    cJSON_Delete(parsed);
    return out;
}

// The result record of a recorded run of the battle program, by its first word ("unit 0" for
// the units' lines).
std::map<std::string, std::string> recordedResult(const char* file) {
    std::map<std::string, std::string> out;
    std::istringstream lines(testsupport::readFile(testsupport::sourceDir() + file));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("second ", 0) == 0) continue;
        const size_t cut = line.rfind("unit ", 0) == 0 ? line.find(' ', 5) : line.find(' ');
        if (cut != std::string::npos) out[line.substr(0, cut)] = line.substr(cut + 1);
    }
    return out;
}

// The same record of the battle just played, in the program's words.
std::map<std::string, std::string> resultOf(voskbattle::BattleDataManager* dm) {
    voskbattle::ResultData* r = dm->getResultData();
    auto text = [](auto v) {
        std::ostringstream o;
        o << v;
        return o.str();
    };
    std::map<std::string, std::string> out = {
        {"result", text(r->result)},
        {"battle_seq", text(r->battleSeq)},
        {"continue_count", text(r->continueCount)},
        {"clear_time", text(r->clearTime == FLT_MAX ? -1.0f : r->clearTime)},
        {"gold", text(r->gold)},
        {"got_treasureboxes", text(dm->getGotTreasureboxes()->count())},
        {"got_units", text(dm->getGotUnits()->count())},
        {"tower_hp", text(dm->getTowerHp())},
        {"enemy_tower_hp", text(dm->getEnemyTowerHp())},
    };
    int i = 0;
    for (engine::Object* o : *dm->getPlayerDeck()) {
        auto* d = static_cast<voskbattle::UnitData*>(o);
        out["unit " + text(i++)] = "summoned " + text(d->summonCount) + " dealt " + text(d->damageDealt) + " taken " +
                                   text(d->damageTaken) + " defeated " + text(d->defeatCount) + " skills " +
                                   text(d->skillUseCount);
    }
    return out;
}

void writeAnimation(const std::string& path, int frames) {
    std::string t = "flags 8\nfps 30\nimage body.png\npart root -1 -1\npart body 0 0\n";
    for (int i = 0; i < frames; ++i) t += "frame\nentry part=1 src=0,0,16,16 pos=0," + std::to_string(i % 4) + "\n";
    ssba::Animation a;
    std::string why;
    ASSERT_TRUE(ssba::parseText(t, a, &why)) << why;
    ASSERT_TRUE(ssba::writeFile(a, path));
}

class QuestRoadTest : public QuestSelFixture {
protected:
    void SetUp() override {
        QuestSelFixture::SetUp();
        kind(12, "Twelve");
        kind(13, "Thirteen");
        unit(501, 12, 5, 300);
        unit(502, 13, 3, 200);
        decks(1, {{501}, {501, 502}});
        world(1, "First");
        // Past the first area: a first area's uncleared stage plays the first quest's guide script,
        // which waits for its own taps and changes the battle the recorded run plays.
        area(2, 1, "Forest", true, 0, 1, 60, 60);
        stage(102, 2, 1, 0, 5);
        player(50);
        // A returning player: the first-visit notes were read.
        for (const char* key : {"fHelper_ave", "fHelper"}) engine::UserDefault::getInstance()->setBoolForKey(key, true);

        // The battle's packaged HUD, sheets and pictures, and stand-in animations every character falls back to.
        const std::string dir = engine::FileUtils::getInstance()->getWritablePath();
        const std::string sss = dir + "battle/sss/";
        engine::FileUtils::createDirectory(sss);
        testsupport::writeBlankPng(sss + "body.png", 16, 16);
        writeAnimation(sss + "unit_9999_01_02_stay.ssba", 30);
        writeAnimation(sss + "unit_9999_01_03_walk.ssba", 24);
        writeAnimation(sss + "unit_9999_01_01_attack.ssba", 12);
        const std::string apps = testsupport::builtPath("resources/apps/");
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), {apps + "battle/ccb/ccbi/", apps + "battle/ccb/ccbResources/",
                                     apps + "battle/lh/sh/", apps + "battle/ui/"});
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        voskbattle::BattleAssetManifest::reload();
        voskbattle::BattleDataManager::setHarnessSeed(true, kSeed);
    }
    void TearDown() override {
        voskbattle::BattleMain::releaseLoadedSpriteSheets();
        voskbattle::BattleDataManager::releaseInstance();
        voskbattle::BattleDataManager::setHarnessSeed(false);
        UserControlManager::releaseInstance();
        QuestSelFixture::TearDown();
        voskbattle::BattleAssetManifest::reload();
    }
    static BattleMain* battle() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (engine::Object* o : *s->getChildren())
            if (auto* b = dynamic_cast<BattleMain*>(o)) return b;
        return nullptr;
    }
    template <class T>
    T* topAs() { return dynamic_cast<T*>(top()); }
};

TEST_F(QuestRoadTest, FromTheMapThroughABotPlayedBattleAndItsResultsBackToTheMap) {
    startServer();
    // The battle program's recorded hand-off, for the stage the player departs for, as the start answer.
    const std::string handOff = handOffAsSent(kHandOff, {{"stage_data", R"({"battle_uid":"q-1","stage_id":"102","bg_no":"3"})"}});
    ASSERT_FALSE(handOff.empty());
    m_server->script("quest/set_savedata",
                     standin::ScriptedAnswer::ok(R"({"is_success":"1","spend_stamina":"5","deck_id":"1","stamina":"45",)"
                                                 R"("stamina_updated_at":"1700000000","battle_data":)" + handOff + "}"));

    // The footer's quest button opens the map, the area's icon the area, its stage row the helper
    // choice (the server's list), a helper row the departure, and its start button the battle.
    N_UI::BaseScene* host = enter(N_UI::BaseScene::kSceneUnit, 0);
    ASSERT_NE(nullptr, host);
    tap(centre(host->button(N_UI::BaseScene::kSceneQuest)));
    settleHost();
    auto* map = topAs<N_UI::QuestMap>();
    ASSERT_NE(nullptr, map);
    ASSERT_NE(nullptr, map->page(0));
    ASSERT_EQ(1u, map->page(0)->icons().size());
    tap(centre(map->page(0)->icons()[0]));
    settleHost();
    auto* area = topAs<N_UI::QuestArea>();
    ASSERT_NE(nullptr, area);
    ASSERT_EQ(1, area->normalView()->numItem());
    tap(centre(area->normalView()->getItem(0)));
    settleHost();
    auto* helpers = topAs<N_UI::HelperLayer>();
    ASSERT_NE(nullptr, helpers);
    ASSERT_TRUE(waitFor([&] { return helpers->isListShown(); }));
    frames(10);
    ASSERT_GT(helpers->getScroll()->numItem(), 0);
    const int helper = static_cast<N_UI::HelperItem*>(helpers->getScroll()->getItem(0))->userID();
    tap(centre(helpers->getScroll()->getItem(0)));
    settleHost();
    auto* start = topAs<N_UI::StartConf>();
    ASSERT_NE(nullptr, start);
    frames(30);
    // The second team: a drag past 30 % of the width pages to it.
    ASSERT_EQ(0, start->getCurrentIndex());
    const float w = start->getContentSize().width;
    press(engine::Point(w * 0.7f, 300));
    for (int i = 1; i <= 4; ++i) move(engine::Point(w * (0.7f - 0.1f * i), 300));
    release(engine::Point(w * 0.3f, 300));
    seconds(0.5f);
    ASSERT_EQ(1, start->getCurrentIndex());
    tap(centre(start->member("startBtn")));
    ASSERT_TRUE(waitFor([] { return battle() && battle()->getUILayer(); })) << "no battle";
    EXPECT_EQ(1u, requestsTo("quest/get_helperlist").size());
    const auto starts = requestsTo("quest/set_savedata");
    ASSERT_EQ(1u, starts.size());
    engine::Dictionary* sent = paramsOf(starts[0]);
    EXPECT_EQ("102", RowValue::text(sent, "stage_id"));
    EXPECT_EQ("2", RowValue::text(sent, "deck_num"));
    EXPECT_EQ(std::to_string(helper), RowValue::text(sent, "helper_id"));

    // The bot plays through the HUD as the battle program's bot does: while the HUD is unlocked,
    // the level-up sphere, a flick on each card whose skill is ready, a tap on each it can pay for.
    BattleMain* b = battle();
    ASSERT_EQ(nullptr, b->getChildByTag(voskbattle::kTagTutorial)) << "a guide script in a stage past the first area";
    voskbattle::BattleUILayer* hud = b->getUILayer();
    voskbattle::BattleDataManager* dm = voskbattle::BattleDataManager::getInstance();
    for (long frame = 0; frame < 60L * 120 && !b->isClosed(); ++frame) {
        UserControlManager* q = UserControlManager::getInstance();
        if (!q->getRestCmd() && !q->isPausedGame() && !hud->isUserControllsLocked() && !hud->getDisUI()) {
            hud->onTapLevelUp(nullptr);
            engine::Array* cards = hud->getCardNodes();
            for (unsigned int i = 0; i < cards->count(); ++i) {
                voskbattle::UnitData* u = dm->getUnitDataByPlayerDeckIdx(static_cast<int>(i));
                auto* card = static_cast<engine::Node*>(cards->objectAtIndex(i));
                if (!u) continue;
                if (u->isSkillReady()) {
                    hud->onFlickCard(card);
                    if (q->isPausedGame() || hud->getDisUI()) break;
                    continue;
                }
                if (u->isCooling() || static_cast<float>(u->getCost(0)) > dm->getPlayerUserData()->energy) continue;
                hud->onTapCard(card);
            }
        }
        frames(1);
    }
    ASSERT_TRUE(b->isClosed()) << "the battle did not end in 120 s; enemy tower " << dm->getEnemyTowerHp();
    // The same battle as the battle program's bot plays from the same hand-off and seed.
    const std::map<std::string, std::string> expected = recordedResult(kExpected);
    ASSERT_EQ("1", expected.at("result"));
    const std::map<std::string, std::string> played = resultOf(dm);
    for (const auto& line : played) {
        SCOPED_TRACE(line.first);
        auto it = expected.find(line.first);
        if (it != expected.end()) {
            EXPECT_EQ(it->second, line.second);
        }
    }

    // The report goes out and the won answer leads through the result screens back to the map.
    ASSERT_TRUE(waitFor([&] { return topAs<N_UI::PlayerExp>() != nullptr; })) << "no result screen";
    const auto reports = requestsTo("quest/set_battledata");
    ASSERT_EQ(1u, reports.size());
    engine::Dictionary* report = paramsOf(reports[0]);
    EXPECT_EQ("1", RowValue::text(report, "win"));
    EXPECT_EQ("102", RowValue::text(report, "stage_id"));
    EXPECT_NEAR(std::stof(expected.at("clear_time")), std::stof(RowValue::text(report, "clear_time")), 1e-3);
    host = N_UI::BaseScene::get();
    std::vector<std::string> seen;
    for (int step = 0; step < 16 && !topAs<N_UI::QuestMap>(); ++step) {
        N_UI::DataLayer* now = top();
        if (now && (seen.empty() || seen.back() != typeid(*now).name())) seen.push_back(typeid(*now).name());
        if (auto* layer = dynamic_cast<engine::Layer*>(now))
            for (int i = 0; i < 600 && !layer->isTouchEnabled(); ++i) frames(1);
        if (auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg()))
            tap(centre(notice->getBtnOK()));  // a sub quest the first clear opened
        else if (auto* appli = dynamic_cast<N_UI::FriendAppli*>(now))
            tap(centre(findTag(appli, 0)));  // the helper's owner is no friend: decline
        else
            tap(engine::Point(160, 240));
        frames(30);
        settleHost();
    }
    std::string names;
    for (const std::string& n : seen) names += n + " ";
    auto* back = topAs<N_UI::QuestMap>();
    ASSERT_NE(nullptr, back) << names;
    const std::vector<std::string> road = {typeid(N_UI::PlayerExp).name(),        typeid(N_UI::UnitExp).name(),
                                           typeid(N_UI::ClearRewardLayer).name(), typeid(N_UI::FirstClearLayer).name(),
                                           typeid(N_UI::FriendAppli).name()};
    EXPECT_EQ(road, seen) << names;
    EXPECT_EQ(3, back->getKind()) << "the area was cleared";
    EXPECT_TRUE(requestsTo("friend/request").empty()) << "declined: nothing sent";
}

}  // namespace
}  // namespace unittest
