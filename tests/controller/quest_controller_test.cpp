// The quest controller against the stand-in server: each request's wire form, tag and
// notification; each reply mirrored into the tables; the quest error dialogs.
#include <functional>

#include "QuestWorld.h"
#include "UI/BaseScene.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Shop/Shop.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "model/User.h"
#include "server/ScriptedAnswer.h"
#include "services/HttpManagerResponse.h"

using engine::Array;
using engine::Dictionary;
using standin::ScriptedAnswer;
using testsupport::ResultScreen;
using testsupport::text;

namespace {

class QuestControllerTest : public QuestWorldTest {
protected:
    // Created on first use and then shared by the whole test, because tag, notification name and
    // flags are state of this one instance.
    QuestController* controller() {
        if (!m_controller) m_controller = new QuestController();
        return m_controller;
    }
    // The order matters: settle() runs while the controller still exists, so work that finishes
    // late can still reach it. The base teardown comes last, after the controller is gone.
    void TearDown() override {
        settle();
        if (m_controller) m_controller->release();
        m_controller = nullptr;
        QuestWorldTest::TearDown();
    }
    // Each call gives a new receiver with no results, so a wait on it counts from one again.
    ResultScreen* screen() { return keep(ResultScreen::create()); }
    static engine::SEL_CallFuncO onResult() { return callfuncO_selector(ResultScreen::onResult); }
    // The value is copied into a std::string before the User instance is destroyed. Destroying it
    // makes the next getInstance() start from a new object instead of one that an earlier read
    // left behind.
    std::string userProperty(const char* key) {
        User* user = User::getInstance();
        std::string value = text(user->getProperties(), key);
        User::destroyInstance();
        return value;
    }
    static std::vector<std::string> strings(engine::Object* list) {
        std::vector<std::string> out;
        if (auto* a = dynamic_cast<Array*>(list))
            for (engine::Object* o : a->objects())
                out.push_back(o && dynamic_cast<engine::String*>(o) ? static_cast<engine::String*>(o)->str() : "?");
        return out;
    }
    // Collects one column over all rows, in the order the query returns them, so a query that can
    // give several rows needs ORDER BY to be comparable. No result at all gives an empty vector,
    // the same as no rows.
    std::vector<std::string> column(const std::string& sql, const char* key) {
        std::vector<std::string> out;
        if (Array* rows = select(sql))
            for (engine::Object* o : rows->objects()) out.push_back(text(o, key));
        return out;
    }
    // The one report of a battle, as the battle exit builds it.
    static Dictionary* report(int win) {
        // The uid is filled in on purpose: "b-778" goes in, and the tests look for "" on the wire
        // and in the dictionary afterwards.
        Dictionary* d = texts({{"battle_uid", "b-778"}});
        // Integer objects reach the JSON as bare numbers, "stage_id":102, whereas values made with
        // texts() are quoted, "stage_id":"102".
        d->setObject(engine::Integer::create(102), "stage_id");
        d->setObject(engine::Integer::create(1), "battle_seq");
        Array* seq = Array::create();
        seq->addObject(engine::Integer::create(3));
        d->setObject(seq, "seq");
        d->setObject(engine::Integer::create(win), "win");
        return d;
    }

    // Null until controller() is first called. The fixture owns the reference from new and gives
    // it up in TearDown.
    QuestController* m_controller = nullptr;
};

// Walks through all eight request kinds with the same controller. The kind is visible only as the
// number at the end of the tag and the notification name, so kind 3 must give
// "qcQuestCompleteTag_3" and "qcQuestNotification_3".
TEST_F(QuestControllerTest, EachKindGoesOutWithItsPathTagAndNotification) {
    struct Case {
        int kind;
        const char* func;
        std::function<bool(QuestController*, ResultScreen*)> call;
        const char* params;  // the "params" JSON text, "" for none
        // What the posted result carries under "data-type"; "<absent>" stands for a result without
        // that key, as for quest/set_savedata.
        const char* dataType;
    };
    // Kind 0 reaches the server only because the quest tables hold no rows yet; with rows in all
    // three the controller would answer locally and the wire check would find nothing.
    const std::vector<Case> cases = {
        {0, "quest", [](QuestController* c, ResultScreen* s) { return c->getQuestTopParam(s, onResult()); }, "",
         "array"},
        {1, "quest/event", [](QuestController* c, ResultScreen* s) { return c->getQuestEventList(s, onResult()); }, "",
         "string"},
        {2, "quest/get_helperlist",
         [](QuestController* c, ResultScreen* s) { return c->getHelperList(s, onResult()); }, "", "array"},
        {3, "quest/set_savedata",
         [](QuestController* c, ResultScreen* s) {
             return c->setBattleConfig(s, onResult(), texts({{"deck_num", "3"}, {"stage_id", "102"}}));
         },
         R"({"deck_num":"3","stage_id":"102"})", "<absent>"},
        {4, "quest/set_battledata",
         [](QuestController* c, ResultScreen* s) { return c->setBattleResult(s, onResult(), report(1)); },
         R"({"battle_uid":"","stage_id":102,"battle_seq":1,"seq":[3],"win":1})", "dictionary"},
        {5, "quest/story",
         [](QuestController* c, ResultScreen* s) { return c->setQuestProgress(s, onResult(), texts({{"area_id", "1"}})); },
         R"({"area_id":"1"})", "dictionary"},
        {6, "quest/continue", [](QuestController* c, ResultScreen* s) { return c->continueBattle(s, onResult()); }, "",
         "dictionary"},
        {7, "quest/canretrybattle",
         [](QuestController* c, ResultScreen* s) {
             return c->retryBattle(s, onResult(), texts({{"battle_uid", "b-778"}}));
         },
         R"({"battle_uid":"b-778"})", "dictionary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.func);
        ResultScreen* s = screen();
        ASSERT_TRUE(c.call(controller(), s));
        // Read straight after the call, since the next request of the same controller replaces
        // both names.
        EXPECT_EQ("qcQuestCompleteTag_" + std::to_string(c.kind), controller()->getTag());
        EXPECT_EQ("qcQuestNotification_" + std::to_string(c.kind), controller()->getNotificationName());
        // The request is looked up only after its result has arrived, so it is certain to have
        // been recorded by then.
        ASSERT_TRUE(waitResults(s, 1));
        EXPECT_EQ(c.dataType, s->last("data-type"));
        EXPECT_EQ("<absent>", s->last("result")) << "the quest controller adds no result";
        std::vector<std::string> wire = sentJson(c.func);
        ASSERT_EQ(1u, wire.size());
        // The closing quote is part of the search text: without it "quest" would also match
        // "quest/event".
        std::string expected = std::string("\"func\":\"") + c.func + "\"";
        EXPECT_NE(std::string::npos, wire[0].find(expected)) << wire[0];
        // An empty params text starts with its terminator, so this is false for kinds that send
        // none.
        if (*c.params) {
            // The whole object is compared as text, so the order of the keys counts as well as
            // their values: deck_num has to come before stage_id.
            EXPECT_NE(std::string::npos, wire[0].find(std::string("\"params\":") + c.params)) << wire[0];
        } else {
            // A request without parameters leaves the key out; an empty object would fail here.
            EXPECT_EQ(std::string::npos, wire[0].find("\"params\"")) << wire[0];
        }
    }
}

// Guards a side effect that callers must know: setBattleResult writes "" into the dictionary it is
// given, so whoever needs the uid later has to copy it first.
TEST_F(QuestControllerTest, TheBattleResultBlanksTheCallersUid) {
    Dictionary* mine = report(1);
    // Holds the dictionary across the call so that it can still be read afterwards; the release
    // below balances it.
    mine->retain();
    ASSERT_TRUE(controller()->setBattleResult(screen(), onResult(), mine));
    // No reply is awaited, so the uid must already be blank when the call returns.
    EXPECT_EQ("", text(mine, "battle_uid")) << "the caller's own dictionary is changed";
    mine->release();
}

// Follows the three quest tables through a first fetch, a local answer, a forced reload and a
// reload with an empty stage list. Each phase builds on the rows and the request count of the one
// before, so the phases can't be reordered.
TEST_F(QuestControllerTest, QuestTablesComeFromTheServerOnceAndThenFromTheTables) {
    // With the flag set the request carries "dl_check_skip"; without it the same request has no
    // params at all, as the test of all kinds shows.
    controller()->setDownloadCheckSkipFlg(true);
    ResultScreen* s = screen();
    ASSERT_TRUE(controller()->getQuestTopParam(s, onResult()));
    ASSERT_TRUE(waitResults(s, 1));
    EXPECT_NE(std::string::npos, sentJson("quest")[0].find(R"("params":{"dl_check_skip":"1"})"));
    EXPECT_EQ(column("SELECT * FROM u_quest_stage ORDER BY stage_id", "stage_id"),
              (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ("95.5", cell("SELECT * FROM u_quest_stage WHERE stage_id = '101'", "timeattack_record"));
    EXPECT_EQ("2", cell("SELECT * FROM u_quest_area WHERE area_id = '1'", "progress"));
    EXPECT_EQ("1", cell("SELECT * FROM u_quest_world", "world_id"));

    // All three tables hold rows: the answer comes before the call returns, nothing is sent.
    ResultScreen* cached = screen();
    ASSERT_TRUE(controller()->getQuestTopParam(cached, onResult()));
    // Checked without pumping first, which is what proves that the result was posted inside the
    // call.
    ASSERT_EQ(1u, cached->results.size());
    EXPECT_EQ("array", cached->last("data-type"));
    // Gives a request that was wrongly sent the time to show up, so that the count of one below
    // means something.
    settle();
    EXPECT_EQ(1u, sentJson("quest").size());

    // load empties the tables first and so always asks.
    ResultScreen* loaded = screen();
    ASSERT_TRUE(controller()->load(loaded, onResult()));
    // Looked at before the reply is awaited: load has emptied the table by the time it returns, so
    // a screen reading it in between finds no stages.
    EXPECT_EQ("<no row>", cell("SELECT * FROM u_quest_stage", "stage_id"));
    ASSERT_TRUE(waitResults(loaded, 1));
    // One request from the first fetch and one from load; the local answer added none.
    EXPECT_EQ(2u, sentJson("quest").size());
    EXPECT_EQ("102", cell("SELECT * FROM u_quest_stage WHERE stage_id = '102'", "stage_id"));

    // An empty stage list keeps the stage rows while the others are replaced.
    m_server->script("quest", ScriptedAnswer::ok(R"({"quest_world_data":[{"world_id":"2","world_clear":"0"}],)"
                                                 R"("quest_area_data":[{"area_id":"3","area_clear":"0","progress":"0"}],)"
                                                 R"("quest_stage_data":[]})"));
    ResultScreen* again = screen();
    ASSERT_TRUE(controller()->load(again, onResult()));
    ASSERT_TRUE(waitResults(again, 1));
    EXPECT_EQ("<no row>", cell("SELECT * FROM u_quest_stage", "stage_id"))
        << "load emptied the stages and an empty list leaves the table as it is";
    // Area 3 and world 2 come from the same reply, so the empty stage list did not stop the other
    // lists from being written.
    EXPECT_EQ("3", cell("SELECT * FROM u_quest_area", "area_id"));
    EXPECT_EQ("2", cell("SELECT * FROM u_quest_world", "world_id"));
}

// The two lists of one reply are stored differently: events replace what was there, stages are
// added to it.
TEST_F(QuestControllerTest, EventListReplacesEventsAndAddsStages) {
    // Event 5 is there to disappear: after the reply only event 7 may be left.
    put("u_quest_event", {{{"event_id", "5"}, {"event_clear", "1"}}});
    // Stage 101 is there to survive: the reply brings 701, and both must be found.
    put("u_quest_stage", {{{"stage_id", "101"}, {"area_id", "1"}, {"stage_clear", "1"}}});
    ResultScreen* s = screen();
    ASSERT_TRUE(controller()->getQuestEventList(s, onResult()));
    ASSERT_TRUE(waitResults(s, 1));
    EXPECT_EQ("1718422200", s->last("data"));
    EXPECT_EQ(column("SELECT * FROM u_quest_event", "event_id"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(column("SELECT * FROM u_quest_stage ORDER BY stage_id", "stage_id"),
              (std::vector<std::string>{"101", "701"}));

    // No events and no time: the events stay, the time reads "0".
    m_server->script("quest/event", ScriptedAnswer::ok(R"({"event":[],"stage":[]})"));
    ASSERT_TRUE(controller()->getQuestEventList(s, onResult()));
    // The screen is reused, so the second reply is its second result.
    ASSERT_TRUE(waitResults(s, 2));
    EXPECT_EQ("0", s->last("data"));
    EXPECT_EQ(column("SELECT * FROM u_quest_event", "event_id"), (std::vector<std::string>{"7"}));
}

// Checks the order of the helper list and the fields the controller fills in for each helper, read
// as parallel columns: position 0 in each vector is the same person.
TEST_F(QuestControllerTest, HelpersComeFriendsFirstWithTheirMarksAndTimes) {
    ResultScreen* s = screen();
    ASSERT_TRUE(controller()->getHelperList(s, onResult()));
    ASSERT_TRUE(waitResults(s, 1));
    auto* list = dynamic_cast<Array*>(s->lastResult()->objectForKey("data"));
    // The cast gives null for anything but an array, so this stops the test before the list is
    // used.
    ASSERT_NE(nullptr, list);
    std::vector<std::string> names, friends, status, units;
    for (engine::Object* o : list->objects()) {
        names.push_back(text(o, "user_name"));
        friends.push_back(text(o, "is_friend"));
        status.push_back(text(o, "helper_status"));
        units.push_back(text(o, "unit_id"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ミナ", "ソラ", "カイ", "リン", "トワ"}));
    EXPECT_EQ(friends, (std::vector<std::string>{"1", "1", "0", "0", "0"}));
    // For these five helpers helper_status equals is_friend: "1" for the two friends in front, "0"
    // for the rest.
    EXPECT_EQ(status, friends);
    // Units 11 and 12 each occur twice, so a unit id can't serve as the key of a helper.
    EXPECT_EQ(units, (std::vector<std::string>{"11", "12", "13", "11", "12"}));
    EXPECT_EQ(std::to_string(testsupport::localMoment(2024, 6, 15, 10, 0, 0)), text(list->objectAtIndex(0), "up_unixtime"));
    EXPECT_EQ("なし", text(list->objectAtIndex(0), "leader_skill_effect")) << "merged with the unit master";
}

TEST_F(QuestControllerTest, StoryContinueAndResumeReplies) {
    // Progress starts at 1 so that each outcome can be told apart: 9 would mean the failed reply
    // was stored, 3 that the successful one was.
    put("u_quest_area", {{{"area_id", "1"}, {"area_clear", "0"}, {"progress", "1"}}});
    ResultScreen* s = screen();
    m_server->script("quest/story", ScriptedAnswer::ok(R"({"success":"0","area_id":"1","progress":"9"})"));
    ASSERT_TRUE(controller()->setQuestProgress(s, onResult(), texts({{"area_id", "1"}})));
    ASSERT_TRUE(waitResults(s, 1));
    EXPECT_EQ("1", cell("SELECT * FROM u_quest_area", "progress")) << "an unsuccessful story changes nothing";
    ASSERT_TRUE(controller()->setQuestProgress(s, onResult(), texts({{"area_id", "1"}})));
    ASSERT_TRUE(waitResults(s, 2));
    EXPECT_EQ("3", cell("SELECT * FROM u_quest_area", "progress"));
    EXPECT_EQ("dictionary", s->last("data-type"));

    ASSERT_TRUE(controller()->continueBattle(s, onResult()));
    ASSERT_TRUE(waitResults(s, 3));
    // The reply to a continue updates the stored user, not a quest table, so it is read back
    // through a new User instance.
    EXPECT_EQ("12", userProperty("magic_stone_num"));

    ASSERT_TRUE(controller()->retryBattle(s, onResult(), texts({{"battle_uid", "b-778"}})));
    ASSERT_TRUE(waitResults(s, 4));
    // A retry result carries a "tag" of its own, by which a receiver can recognise it among the
    // others.
    EXPECT_EQ("battle_retry", s->last("tag"));
    EXPECT_EQ("dictionary", s->last("data-type"));
    EXPECT_EQ("102", text(s->lastResult()->objectForKey("data"), "stage_id"));
}

// An error reply must show the dialog for its code and post nothing to the caller. A code with no
// text of its own, like 123456, falls back to the general title with the code in brackets.
TEST_F(QuestControllerTest, RepliesThatAreNotOkRunNoHandlerAndShowTheirDialog) {
    struct Case {
        const char* code;
        const char* title;
        const char* comment;
    };
    const Case cases[] = {
        {"170501", "スタミナが足りません(170501)", "ショップへ移動します"},
        {"170201", "", "実施中のイベントクエストはありません"},
        {"123456", "エラーが発生しました(123456)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A dialog left from the previous case would satisfy the wait below at once, and its texts
        // would be compared with the wrong code.
        for (N_UI::NetworkModalDlg* d : dialogs()) d->close();
        m_server->script("quest/event", ScriptedAnswer::error(c.code, "no"));
        ResultScreen* s = screen();
        // True means only that the request went out; the error comes later and does not change
        // this value.
        ASSERT_TRUE(controller()->getQuestEventList(s, onResult()));
        ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
        EXPECT_EQ(c.title, titleOf(topDialog()));
        // An empty comment in the table means it is not checked, not that the dialog has to show
        // none.
        if (*c.comment) {
            EXPECT_EQ(c.comment, commentOf(topDialog()));
        }
        EXPECT_TRUE(s->results.empty());
    }
    // A reply whose result is not "OK" reaching the completion does nothing.
    for (N_UI::NetworkModalDlg* d : dialogs()) d->close();
    // Built by hand with the event list's tag, so the completion would pick the event handler if
    // it went by the tag alone.
    HttpManagerResponse* ng = HttpManagerResponse::create("qcQuestCompleteTag_1", controller(), nullptr);
    // The data is a well-formed event list; only "NG" can keep event 9 out of the table.
    engine::JsonNode* root = engine::JsonReader::parse(R"({"result":"NG","data":{"event":[{"event_id":"9"}]}})");
    ng->setJson(root);
    ng->setJsonRoot(root);
    controller()->onCompleted(ng);
    EXPECT_EQ("<no row>", cell("SELECT * FROM u_quest_event WHERE event_id = '9'", "event_id"));
}

TEST_F(QuestControllerTest, NotEnoughStaminaLeadsToTheShop) {
    // The host scene is entered before the error arrives, because the shop opens as a layer of it.
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    m_server->script("quest/set_savedata", ScriptedAnswer::error("170501", "stamina"));
    ResultScreen* s = screen();
    ASSERT_TRUE(controller()->setBattleConfig(s, onResult(), texts({{"deck_num", "1"}})));
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    press(topDialog(), N_UI::NetworkModalDlg::kFirstButton);
    // Waits for the end of the transition as well as for the shop layer, so the selected button is
    // read from a scene that has come to rest.
    ASSERT_TRUE(pumpUntil([&] { return !host->getIsTransition() && dynamic_cast<N_UI::Shop*>(host->_topLayer()); }));
    EXPECT_EQ(N_UI::BaseScene::kSceneShop, host->getSelectedButton());
    EXPECT_TRUE(s->results.empty());
}

TEST_F(QuestControllerTest, SubQuestNoticeAndCurrentWorld) {
    Dictionary* info = controller()->getSubStageInfo(201);
    EXPECT_EQ("サブクエストが出現しました！", text(info, "comment"));
    EXPECT_EQ("霧の谷", text(info, "area_name"));
    EXPECT_EQ("谷の入口", text(info, "quest_name"));
    // Stage 201 lies in area 2, which has no row in u_quest_area yet, so the area counts as new.
    EXPECT_EQ("1", text(info, "new_area"));
    // The row alone makes the difference: neither cleared nor progressed, the area still stops
    // being new.
    put("u_quest_area", {{{"area_id", "2"}, {"area_clear", "0"}, {"progress", "0"}}});
    EXPECT_EQ("0", text(controller()->getSubStageInfo(201), "new_area"));

    controller()->setCurrentWorldId(2);
    EXPECT_EQ(2, controller()->getCurrentWorldId());
}

}  // namespace
