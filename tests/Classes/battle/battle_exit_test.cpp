// The battle's exit against the stand-in server: the report each outcome sends, the server's
// verdict, when the saved battle is emptied and which screen comes next.
#include <algorithm>
#include <cfloat>

#include "UI/BaseScene.h"
#include "UI/Arena/ColosseumResult.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/UnitExp.h"
#include "UI/Tutorial/TutoPlayerExpLayer.h"
#include "UI/Tutorial/TutorialBase.h"
#include "UI/Quest/QuestTipsNode.h"
#include "UI/ModalLayer.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleExit.h"
#include "battle/BattleFunc.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestStage.h"
#include "model/Tutorial.h"
#include "recording/RecordingLog.h"
#include "server/QuestDesk.h"
#include "server/ScriptedAnswer.h"
#include "support/ControllerWorld.h"

using engine::Dictionary;
using N_UI::BaseScene;
using standin::ScriptedAnswer;
using testsupport::text;
using voskbattle::BattleDataManager;
using voskbattle::BattleExit;

namespace {

Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(engine::String::create(c.second), c.first);
    return d;
}

class BattleExitTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        // Dropping the singleton first keeps a battle loaded by an earlier test out of this one.
        BattleDataManager::releaseInstance();
        BattleDataManager::setHarnessSeed(true, 7);
        put("m_quest_area", {{{"area_id", "1"}, {"world_id", "1"}, {"area_name", "はじまりの森"}}});
        put("m_quest_stage", {{{"stage_id", "102"}, {"area_id", "1"}, {"quest_type", "1"}, {"stage_name", "森の奥"}}});
        put("u_quest_stage", {{{"stage_id", "102"}, {"area_id", "1"}, {"stage_clear", "0"}}});
    }
    // The director is reset while the battle data and the base fixture still exist, so scenes that
    // are going away do not outlive what they may refer to.
    void TearDown() override {
        settle();
        engine::Director::getInstance()->reset();
        BattleDataManager::releaseInstance();
        BattleDataManager::setHarnessSeed(false);
        ControllerWorld::TearDown();
    }

    // A loaded quest battle of stage 102 with two deck units, saved as a running battle is.
    voskbattle::ResultData* questBattle() {
        // The deck has two units so that the report's totals have to be summed over units instead
        // of being read from one.
        const std::string deck =
            R"([{"uid":"501","chara_id":"10","hp":"500","atk":"40","cost":"20"},)"
            R"({"uid":"502","chara_id":"11","hp":"400","atk":"30","cost":"10"}])";
        Dictionary* handOff = texts({
            {"user_data", R"({"user_id":"1","tower_hp":"1000"})"},
            {"cost_lv", R"([{"level":"0","cost":"0","recovery_per_sec":"2","capacity":"100"}])"},
            {"player_deck", deck},
            {"stage_data", R"({"battle_uid":"b-778","stage_id":"102","bg_no":"3"})"},
            {"battle_data", R"([{"battle_seq":"1","enemy_tower_hp":"800"}])"},
            {"enemy_deck", R"([{"enemy_unit_id":"100","chara_id":"20","hp":"300"}])"},
            {"appear_time", R"([{"battle_seq":"1","seq":"1","spawn_time":"2","enemy_unit_id":"100"}])"},
        });
        EXPECT_EQ(0, BattleDataManager::getInstance()->loadData(handOff));
        BattleDataManager* manager = BattleDataManager::getInstance();
        // The units get different counts: skill uses 2 and 3, defeats 5 and 6. The report must
        // then show 5 and 11, which neither unit could give alone.
        for (int i = 0; i < 2; ++i) {
            voskbattle::UnitData* unit = manager->getUnitDataByPlayerDeckIdx(i);
            unit->skillUseCount = 2 + i;
            unit->defeatCount = 5 + i;
        }
        // The result belongs to the manager, which the exit releases. Fill it in before leave()
        // and do not use the pointer once the next screen is open.
        voskbattle::ResultData* result = manager->getResultData();
        result->battleSeq = 1;
        result->resultSeqs = {3};
        result->gold = 120;
        return result;
    }
    // The arena hand-off has another shape than the quest one: battle_data is a single object, and
    // each side brings its own user data, deck and cost levels. The failed assertion would leave
    // just this helper, not the test that called it.
    void arenaBattle(int outcome) {
        Dictionary* handOff = texts({
            {"battle_data", R"({"battle_uid":"pvp-1","bg_no":"2"})"},
            {"user", R"({"user_data":{"tower_hp":"900"},"player_deck":[{"uid":"1","chara_id":"10"}],"cost_lv":[{"capacity":"100"}]})"},
            {"opponent", R"({"user_data":{"tower_hp":"700"},"player_deck":[{"uid":"2","chara_id":"11"}],"cost_lv":[{"capacity":"100"}]})"},
        });
        ASSERT_EQ(0, BattleDataManager::getInstance()->loadData(handOff));
        BattleDataManager::getInstance()->getResultData()->result = outcome;
    }
    // Leaves for the exit scene as the battle does, and steps until the next host scene is chosen.
    BattleExit* leave() {
        // The cast relies on BattleExit being the first child of its scene. Tests still read
        // m_exit, for instance its reply, after the next scene has taken over, which is why it is
        // handed to keep().
        engine::Scene* scene = BattleExit::scene();
        m_exit = dynamic_cast<BattleExit*>(scene->getChildren()->objectAtIndex(0));
        keep(m_exit);
        engine::Director::getInstance()->replaceScene(scene);
        engine::Director::getInstance()->runFrames(2, 1.0f / 60);
        return m_exit;
    }
    // Steps until the next host scene has opened its first screen.
    bool waitForHost() {
        return pumpUntil([] { return hostNext() != nullptr && hostNext()->layerCount() > 0; });
    }
    // The host scene the director is about to show or shows, or null.
    static BaseScene* hostNext() {
        // A scene that is waiting to be shown goes before the running one, and a transition is
        // opened up to reach the scene it brings in. While the exit scene itself is showing, its
        // first child is no BaseScene and the answer is null, which is what lets waitForHost()
        // tell the two apart.
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* next = director->getNextScene() ? director->getNextScene() : director->getRunningScene();
        if (auto* t = dynamic_cast<engine::TransitionScene*>(next)) next = t->getInScene();
        if (!next || next->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<BaseScene*>(next->getChildren()->objectAtIndex(0));
    }
    // scene/first screen/header and footer of the next host scene.
    static std::string chosen() {
        // For example, "1/PlayerExp/h-" means active scene 1 with PlayerExp as its first layer,
        // the header shown and the footer hidden. A screen that is missing from the casts below
        // gives "?", so a new one needs a line here.
        BaseScene* host = hostNext();
        if (!host || host->layerCount() == 0) return "<none>";
        N_UI::DataLayer* first = host->layerAt(0);
        std::string screen = dynamic_cast<N_UI::PlayerExp*>(first)            ? "PlayerExp"
                             : dynamic_cast<N_UI::UnitExp*>(first)            ? "UnitExp"
                             : dynamic_cast<N_UI::QuestMap*>(first)           ? "QuestMap"
                             : dynamic_cast<N_UI::ColosseumResult*>(first)    ? "ColosseumResult"
                             : dynamic_cast<N_UI::TutoPlayerExpLayer*>(first) ? "TutoPlayerExpLayer"
                             : dynamic_cast<N_UI::TutorialBase*>(first)       ? "TutorialBase"
                                                                              : "?";
        return std::to_string(host->getActiveScene()) + "/" + screen + "/" + (BaseScene::sIsShowH ? "h" : "-") +
               (BaseScene::sIsShowF ? "f" : "-");
    }
    // Expects exactly one report since the requests were last cleared. Without one it returns
    // null, which number() turns into "<absent>", so the checks that follow fail without crashing.
    Dictionary* reportSent() {
        std::vector<Dictionary*> sentReports = sent("quest/set_battledata");
        EXPECT_EQ(1u, sentReports.size());
        return sentReports.empty() ? nullptr : dynamic_cast<Dictionary*>(sentReports[0]->objectForKey("params"));
    }
    // Puts the value's type in front of its digits, so a number sent as a string does not pass for
    // a real one: the integer 5 gives "int 5", the double 95.5 gives "num 95.500000" and the
    // string "1" gives "text 1".
    static std::string number(Dictionary* d, const char* key) {
        engine::Object* o = d ? d->objectForKey(key) : nullptr;
        if (auto* i = dynamic_cast<engine::Integer*>(o)) return "int " + std::to_string(i->getValue());
        if (auto* f = dynamic_cast<engine::Double*>(o)) return "num " + std::to_string(f->getValue());
        if (o) return "text " + text(d, key);
        return "<absent>";
    }
    static bool saved() { return voskbattle::BattleFunc::loadBattleData() != nullptr; }

    BattleExit* m_exit = nullptr;
};

TEST_F(BattleExitTest, AWonQuestReportsItsClearTimeAndOpensThePlayerExperience) {
    voskbattle::ResultData* result = questBattle();
    result->result = 1;
    result->clearTime = 95.5f;
    ASSERT_TRUE(saved());
    leave();
    ASSERT_TRUE(pumpUntil([&] { return !sentJson("quest/set_battledata").empty(); }));
    // Emptying the save when the report goes out would lose the battle if no reply came, so it
    // must still be there at this point and be gone once the host scene is open.
    EXPECT_TRUE(saved()) << "the saved battle stays until the reply is in";
    Dictionary* report = reportSent();
    EXPECT_EQ("", text(report, "battle_uid"));
    EXPECT_EQ("int 102", number(report, "stage_id"));
    EXPECT_EQ("int 1", number(report, "battle_seq"));
    EXPECT_EQ("int 1", number(report, "win"));
    // The sum of the skill uses set by questBattle(), 2 + 3; the defeats on the next line are 5 +
    // 6.
    EXPECT_EQ("int 5", number(report, "soulbreak"));
    EXPECT_EQ("int 11", number(report, "defeat"));
    EXPECT_EQ("int 120", number(report, "gold"));
    EXPECT_EQ("num 95.500000", number(report, "clear_time"));
    EXPECT_EQ("<absent>", number(report, "continue_count"));
    EXPECT_EQ("<absent>", number(report, "giveup"));
    // Checked in the raw JSON because it is a list, which number() cannot describe.
    ASSERT_NE(std::string::npos, sentJson("quest/set_battledata")[0].find("\"seq\":[3]"));

    ASSERT_TRUE(waitForHost());
    EXPECT_FALSE(saved());
    EXPECT_EQ("1/PlayerExp/h-", chosen()) << "quest scene, player experience";
    // Compares pointers: the next scene gets the very reply object that the exit holds, not a
    // rebuilt one.
    EXPECT_EQ(m_exit->getReply(), hostNext()->getBattleResult());
    EXPECT_EQ("森の奥", text(dynamic_cast<Dictionary*>(m_exit->getReply()->objectForKey("data"))->objectForKey("stage_data"),
                           "stage_name"));
    // The deck held two units before the exit, so a count of zero shows that the manager no longer
    // has that battle.
    EXPECT_EQ(0u, BattleDataManager::getInstance()->getPlayerDeck()->count()) << "the battle data is released";
}

TEST_F(BattleExitTest, TheServersLossOverridesALocalWin) {
    voskbattle::ResultData* result = questBattle();
    result->result = 1;
    result->continueCount = 2;
    result->clearTime = 80.0f;
    // Scripted before leave(), as the report goes out while the exit runs.
    m_server->script("quest/set_battledata", ScriptedAnswer::raw(standin::QuestDesk::fixture("quest_set_battledata_lost.json")));
    // In memory the count is a Float, yet the report read back below shows "int 2". The two checks
    // together pin both the type that is built and the form in which it travels.
    EXPECT_NE(nullptr, dynamic_cast<engine::Float*>(BattleExit::buildQuestReport()->objectForKey("continue_count")));
    leave();
    ASSERT_TRUE(waitForHost());
    Dictionary* report = reportSent();
    EXPECT_EQ("int 2", number(report, "continue_count")) << "a whole float is written as its digits";
    // A clear time of 80 was set, but the continue count of 2 keeps it out of the report.
    EXPECT_EQ("<absent>", number(report, "clear_time")) << "no clear time after a continue";
    EXPECT_EQ("1/UnitExp/h-", chosen()) << "quest scene, unit experience";
    // After a loss the host scene finds stage_data at the top level of what it is given, whereas
    // the won battle's reply carries it under "data".
    Dictionary* handed = hostNext()->getBattleResult();
    ASSERT_NE(nullptr, handed);
    Dictionary* stage = dynamic_cast<Dictionary*>(handed->objectForKey("stage_data"));
    EXPECT_EQ("森の奥", text(stage, "stage_name"));
    EXPECT_EQ("0", text(stage, "is_new_clear"));
    EXPECT_EQ("102", text(stage, "stage_id"));
}

TEST_F(BattleExitTest, ADeclinedContinueAndAGiveUp) {
    struct Case {
        const char* name;
        int result;
        bool gaveUp;
        const char* win;
        const char* next;
        const char* mark;
    };
    // The mark in QuestStage's selected item decides the giveup field: "2" sends it, while "1" or
    // no mark leaves it out. The first and last rows have the same result of -1 and must end on
    // the same screen, so a mark of "1" changes nothing but still has to be cleared.
    const Case cases[] = {
        {"declined continue", -1, false, "int -1", "1/UnitExp/h-", nullptr},
        {"given up", 0, true, "int 0", "1/QuestMap/-f", "2"},
        {"a give-up backed out of", -1, false, "int -1", "1/UnitExp/h-", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // reportSent() expects a single report, so those of the previous case have to go first.
        m_server->clearRequests();
        voskbattle::ResultData* result = questBattle();
        result->result = c.result;
        QuestStage* stages = QuestStage::getInstance();
        if (c.mark) stages->setSelectedItem(engine::String::create(c.mark));
        leave();
        ASSERT_TRUE(waitForHost());
        Dictionary* report = reportSent();
        EXPECT_EQ(c.win, number(report, "win"));
        EXPECT_EQ("<absent>", number(report, "clear_time"));
        EXPECT_EQ(c.gaveUp ? "text 1" : "<absent>", number(report, "giveup"));
        EXPECT_EQ(nullptr, stages->getSelectedItem()) << "the give-up mark is used once";
        // Destroyed after its last check, so the next case starts with a new instance and no mark.
        QuestStage::destroyInstance();
        EXPECT_EQ(c.next, chosen());
        EXPECT_FALSE(saved());
        // Ninety frames are one and a half seconds, time for the scene change to finish before the
        // next case replaces the scene again.
        engine::Director::getInstance()->runFrames(90, 1.0f / 60);
    }
}

TEST_F(BattleExitTest, AnArenaBattleSendsOnlyItsOutcome) {
    arenaBattle(1);
    ASSERT_TRUE(saved());
    engine::UserDefault::getInstance()->setBoolForKey("is_lobiRec_enable", true);
    recording::RecordingLog::clear();
    QuestStage* stages = QuestStage::getInstance();
    // The "2" is what a quest exit reads as a give-up. An arena exit has no use for it but must
    // clear it, or the next quest could be reported as given up.
    stages->setSelectedItem(engine::String::create("2"));  // left over from an earlier quest
    leave();
    EXPECT_EQ(nullptr, stages->getSelectedItem()) << "cleared at the arena's exit too";
    QuestStage::destroyInstance();
    const std::vector<std::string>& calls = recording::RecordingLog::lines();
    // The log was cleared just before leave(), so the call found here was made during this exit.
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "stopCapturing")) << "the recording stops";
    ASSERT_TRUE(waitForHost());
    EXPECT_TRUE(sentJson("quest/set_battledata").empty());
    std::vector<std::string> wire = sentJson("colosseum/result");
    ASSERT_EQ(1u, wire.size());
    // The closing brace is part of the search, so the check also fails if the report carries a
    // further field after win.
    EXPECT_NE(std::string::npos, wire[0].find(R"("params":{"win":"1"})"));
    EXPECT_EQ("0/ColosseumResult/h-", chosen()) << "home scene, arena result";
    EXPECT_EQ("colosseum_result", text(hostNext()->getBattleResult(), "tag"));
    EXPECT_FALSE(saved());
}

TEST_F(BattleExitTest, DuringTheTutorialTheStepIsSavedInsteadOfTheReport) {
    struct Case {
        const char* checkpoint;
        const char* saved;  // the step sent, "" for none
        const char* next;
    };
    // At checkpoint 4 nothing is saved and the tutorial's experience screen opens. At checkpoint 2
    // the next step, 3, is saved and TutorialBase opens. In both cases the won battle's report
    // stays unsent and the saved battle is emptied.
    const Case cases[] = {{"4", "", "0/TutoPlayerExpLayer/h-"}, {"2", "3", "0/TutorialBase/h-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        m_server->clearRequests();
        Tutorial* tutorial = Tutorial::getInstance();
        tutorial->setProperties(texts({{"tutorial_id", "1"}, {"checkpoint", c.checkpoint}, {"finish", "0"}}));
        tutorial->save();
        questBattle()->result = 1;
        leave();
        ASSERT_TRUE(waitForHost());
        EXPECT_TRUE(sentJson("quest/set_battledata").empty()) << "the report is not sent";
        std::vector<std::string> saves = sentJson("tutorial/save");
        // Tests the first character: for "" that is the terminating zero, so the branch that
        // expects no save is taken.
        if (*c.saved) {
            ASSERT_EQ(1u, saves.size());
            EXPECT_NE(std::string::npos, saves[0].find(std::string(R"("checkpoint":")") + c.saved + "\""));
        } else {
            EXPECT_TRUE(saves.empty());
        }
        EXPECT_EQ(c.next, chosen());
        EXPECT_FALSE(saved());
        // The tutorial is a singleton, so it is dropped here to keep this checkpoint out of the
        // next case.
        Tutorial::destroyInstance();
        engine::Director::getInstance()->runFrames(90, 1.0f / 60);
    }
}

TEST_F(BattleExitTest, ATipWaitsForATouch) {
    // The row matches the battle on stage 102 and result 1, and its period is wide enough to hold
    // on the day the test runs.
    put("m_quest_tips", {{{"tips_id", "1"}, {"tips_type", "1"}, {"tips_sub_id", "1"}, {"stage_id", "102"},
                          {"result", "1"}, {"title", "森"}, {"tips", "回復を使おう"}, {"device_type", "0"},
                          {"start_datetime", "2000-01-01 00:00:00"}, {"end_datetime", "2099-12-31 00:00:00"}}});
    questBattle()->result = 1;
    BattleExit* exit = leave();
    ASSERT_NE(nullptr, exit->getTipsNode());
    engine::Node* tips = exit->getTipsNode();
    auto* hint = dynamic_cast<engine::LabelTTF*>(tips->getChildByTag(N_UI::QuestTipsNode::kTipsTag));
    ASSERT_NE(nullptr, hint);
    EXPECT_STREQ("回復を使おう", hint->getString());
    ASSERT_TRUE(pumpUntil([&] { return exit->getReply() != nullptr; }));
    engine::Director::getInstance()->runFrames(5, 1.0f / 60);
    // The reply is in and five more frames have passed, so the exit is held back by the tip and
    // not by the network.
    EXPECT_EQ(nullptr, hostNext()) << "the player reads the tip first";
    EXPECT_NE(nullptr, tips->getChildByTag(N_UI::QuestTipsNode::kTouchPromptTag));
    EXPECT_FALSE(saved()) << "emptied with the reply";
    ASSERT_NE(nullptr, exit->getLoadingLayer());
    // Called directly in place of a touch event. The loading layer is checked first because it is
    // what would receive that touch.
    exit->battleFinishedNextScene();  // the touch on the loading layer
    ASSERT_TRUE(waitForHost());
    EXPECT_EQ("1/PlayerExp/h-", chosen());
}

TEST_F(BattleExitTest, AFailedReportLeavesTheSavedBattleAndASafeWayOut) {
    questBattle()->result = 1;
    m_server->setStandingAnswer("quest/set_battledata", ScriptedAnswer::error("123456", "down"));
    leave();
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    EXPECT_EQ("エラーが発生しました(123456)", titleOf(topDialog()));
    // An error answer must not empty the save, unlike the successful reply in the tests above.
    EXPECT_TRUE(saved()) << "the battle can be offered again at the next start";

    // A report that could not even be sent: a dialog, then the quest map; no loading animation stays.
    for (N_UI::NetworkModalDlg* d : dialogs()) d->close();
    // The same exit object is used again. The loading animation is started by hand so that
    // reportNotSent() has one to remove; without it the null check below would prove nothing.
    BattleExit* probe = m_exit;
    probe->startLoadingAnime(false);
    probe->reportNotSent();
    EXPECT_EQ(nullptr, probe->getLoadingLayer());
    ASSERT_NE(nullptr, topDialog());
    // The quest map opens after the dialog's button is pressed, and the saved battle must survive
    // this way out as well, since no result has reached the server.
    press(topDialog(), N_UI::NetworkModalDlg::kFirstButton);
    ASSERT_TRUE(waitForHost());
    EXPECT_EQ("1/QuestMap/-f", chosen());
    EXPECT_TRUE(saved());
}

}  // namespace
