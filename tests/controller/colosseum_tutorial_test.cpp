// The arena and opening-tutorial controllers against the stand-in server.
#include <functional>

#include "UI/Tutorial/TutorialBase.h"
#include "controller/ColosseumController.h"
#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/Deck.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "server/ScriptedAnswer.h"
#include "support/ControllerWorld.h"

using engine::Dictionary;
using standin::ScriptedAnswer;
using testsupport::ResultScreen;
using testsupport::text;

namespace {

engine::SEL_CallFuncO onResult() { return callfuncO_selector(ResultScreen::onResult); }

// Values are std::string so that computed text can be passed. The dictionary is handed back
// without a reference for the caller, who must retain it to use it across frames.
Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(engine::String::create(c.second), c.first);
    return d;
}

class ColosseumTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        // The fixture owns the reference from new and gives it back in TearDown(), after settle()
        // has let open requests finish and before the base world is taken down.
        m_controller = new ColosseumController();
    }
    void TearDown() override {
        settle();
        m_controller->release();
        ControllerWorld::TearDown();
    }
    std::string user(const char* key) {
        User* u = User::getInstance();
        // The value is copied into a string while the user is held, because the properties may go
        // away with destroyInstance().
        std::string value = text(u->getProperties(), key);
        User::destroyInstance();
        return value;
    }
    ColosseumController* m_controller = nullptr;
};

TEST_F(ColosseumTest, EachKindGoesOutAndComesBackTagged) {
    // One row per request kind. The number in kind is the one expected at the end of the
    // controller's tag, while tag is the separate name delivered with the result. An empty params
    // means that the request must carry no params member whatever.
    struct Case {
        int kind;
        const char* func;
        std::function<bool(ColosseumController*, ResultScreen*)> call;
        const char* params;
        const char* tag;
    };
    // The result tags do not follow one pattern: kind 4 delivers battle_retry, without the
    // colosseum prefix, so a tag cannot be worked out from the function name.
    const std::vector<Case> cases = {
        {0, "colosseum/ranking", [](ColosseumController* c, ResultScreen* s) { return c->rank(s, onResult()); }, "",
         "colosseum_rank"},
        {1, "colosseum/matching", [](ColosseumController* c, ResultScreen* s) { return c->match(s, onResult()); }, "",
         "colosseum_match"},
        {2, "colosseum/fight",
         [](ColosseumController* c, ResultScreen* s) {
             return c->fight(s, onResult(), texts({{"team", "2"}, {"index", "1"}}));
         },
         R"({"team":"2","index":"1"})", "colosseum_fight"},
        {3, "colosseum/result",
         [](ColosseumController* c, ResultScreen* s) { return c->result(s, onResult(), engine::String::create("1")); },
         R"({"win":"1"})", "colosseum_result"},
        {4, "colosseum/canretrybattle",
         [](ColosseumController* c, ResultScreen* s) {
             return c->retry(s, onResult(), texts({{"battle_uid", "p-9"}}));
         },
         R"({"battle_uid":"p-9"})", "battle_retry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.func);
        // A new screen for each case makes the wait for one result and the calls to last() refer
        // to this case alone.
        ResultScreen* s = keep(ResultScreen::create());
        ASSERT_TRUE(c.call(m_controller, s));
        // Checked before waiting, as the controller's tag belongs to the request just made. For
        // kind 2 it reads kColosseumComplete_2.
        EXPECT_EQ("kColosseumComplete_" + std::to_string(c.kind), m_controller->getTag());
        EXPECT_EQ("kColosseumNotification", m_controller->getNotificationName());
        ASSERT_TRUE(waitResults(s, 1));
        EXPECT_EQ(c.tag, s->last("tag"));
        EXPECT_EQ("OK", s->last("result"));
        EXPECT_EQ("dictionary", s->last("data-type"));
        EXPECT_NE(nullptr, dynamic_cast<Dictionary*>(s->lastResult()->objectForKey("data")));
        std::vector<std::string> wire = sentJson(c.func);
        // The controller is shared by the cases, but each function is called once, so exactly one
        // request may be on record for it.
        ASSERT_EQ(1u, wire.size());
        // Tests the first character, which is the terminator for an empty string. The comparison
        // is on the raw text, so the order of members counts: team has to come before index.
        if (*c.params) {
            EXPECT_NE(std::string::npos, wire[0].find(std::string("\"params\":") + c.params)) << wire[0];
        } else {
            EXPECT_EQ(std::string::npos, wire[0].find("\"params\"")) << wire[0];
        }
    }
}

// Uses one screen throughout, so the expected number of results grows from 1 to 4.
TEST_F(ColosseumTest, TheFightAndTheResultAreMirroredIntoTheUserAndTheDeck) {
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(m_controller->fight(s, onResult(), texts({{"team", "3"}, {"index", "0"}})));
    ASSERT_TRUE(waitResults(s, 1));
    Deck* decks = Deck::getInstance();
    // The active deck becomes the team that was sent, here 3.
    EXPECT_EQ(3, decks->getActiveDeckId());
    Deck::destroyInstance();
    EXPECT_EQ("501", user("leader_unit_uid"));
    EXPECT_EQ("12", user("leader_unit_id"));
    EXPECT_EQ("40", user("leader_unit_level"));
    // The leader is checked in the table as well as in the user object, since a change kept only
    // in memory would pass the checks above.
    EXPECT_EQ("501", cell("SELECT * FROM u_user_info", "leader_unit_uid")) << "stored";

    ASSERT_TRUE(m_controller->result(s, onResult(), engine::String::create("0")));
    ASSERT_TRUE(waitResults(s, 2));
    // The result reply supplies these values; the controller is only given the 0 that was sent as
    // the outcome.
    EXPECT_EQ("1210", user("colosseum_point"));
    EXPECT_EQ("5", user("colosseum_win"));
    EXPECT_EQ("2", user("colosseum_lose"));
    EXPECT_EQ("2", user("colosseum_stamina"));
    EXPECT_EQ("2024-06-15 12:00:00", user("colosseum_stamina_updated_at"));
    EXPECT_NE("99", user("level")) << "only the five arena members are copied";

    // Replies without the parts they usually carry leave those parts as they were.
    m_server->script("colosseum/fight", ScriptedAnswer::ok(R"({"battle_data":"{}"})"));
    m_server->script("colosseum/result", ScriptedAnswer::ok(R"({})"));
    // Team 1 is sent this time, but the reply holds nothing except battle_data.
    ASSERT_TRUE(m_controller->fight(s, onResult(), texts({{"team", "1"}, {"index", "0"}})));
    ASSERT_TRUE(waitResults(s, 3));
    ASSERT_TRUE(m_controller->result(s, onResult(), engine::String::create("1")));
    ASSERT_TRUE(waitResults(s, 4));
    EXPECT_EQ("colosseum_result", s->last("tag"));
    EXPECT_EQ("501", user("leader_unit_uid"));
    EXPECT_EQ("1210", user("colosseum_point"));
    decks = Deck::getInstance();
    // Still deck 3 although team 1 was sent: sending a team is not enough to change the active
    // deck, the reply must carry its usual parts too.
    EXPECT_EQ(3, decks->getActiveDeckId());
    Deck::destroyInstance();
}

TEST_F(ColosseumTest, AReplyThatIsNotOkShowsTheBaseDialogAndDeliversNothing) {
    m_server->script("colosseum/ranking", ScriptedAnswer::error("140001", "closed"));
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(m_controller->rank(s, onResult()));
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    EXPECT_EQ("エラーが発生しました(140001)", titleOf(topDialog()));
    // An error ends in the dialog alone. A screen that waits for a result gets none, so it cannot
    // rely on onResult() to end its waiting.
    EXPECT_TRUE(s->results.empty());
}

class TutorialControllerTest : public testsupport::ControllerWorld {
protected:
    // Reads the stored record rather than the Tutorial object, so the checks using it show that
    // progress reached the database.
    std::string stored(const char* key) { return cell("SELECT * FROM u_tutorial_info", key); }
};

TEST_F(TutorialControllerTest, ProgressReplacesTheRecordAndSavesAddTheirStep) {
    engine::UserDefault::getInstance()->setStringForKey("nextBonusDate", "2024-06-16");
    TutorialController* controller = new TutorialController();
    // The fallback x would come back if the key were missing. Getting an empty text shows that
    // creating the controller blanked the date and did not remove the key.
    EXPECT_EQ("", engine::UserDefault::getInstance()->getStringForKey("nextBonusDate", "x"));
    EXPECT_EQ(0, controller->getCheckPoint()) << "no progress yet";

    Tutorial* tutorial = Tutorial::getInstance();
    // Planted so that the load can be seen to replace the whole record; a merge would leave this
    // property in place.
    tutorial->setProperty("stale", engine::String::create("1"));
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(controller->load(s, onResult()));
    EXPECT_EQ("TutorialComplete_0", controller->getTag());
    EXPECT_EQ("TutorialNotification", controller->getNotificationName());
    ASSERT_TRUE(waitResults(s, 1));
    // The load delivers the tag 0 and a dictionary, whereas the saves below deliver tutorial_save
    // and are marked as an array.
    EXPECT_EQ("0", s->last("tag"));
    EXPECT_EQ("dictionary", s->last("data-type"));
    EXPECT_EQ("OK", s->last("result"));
    EXPECT_EQ(std::string::npos, sentJson("tutorial/continue")[0].find("\"params\""));
    EXPECT_EQ(3, controller->getCheckPoint()) << "a numeric checkpoint reads as its number";
    EXPECT_EQ("3", stored("checkpoint"));
    EXPECT_EQ("ゆうしゃ", stored("username"));
    // The first two are not kept from the reply, and the third was planted before the load.
    for (const char* gone : {"user_id", "last_update", "stale"})
        EXPECT_EQ(nullptr, tutorial->getProperty(gone)) << gone;

    // A save carries the tutorial id in the caller's own dictionary; the reply's step is stored.
    Dictionary* params = texts({{"checkpoint", "4"}});
    // Holds the dictionary across the frames stepped in waitResults(); it is released once the
    // reply has arrived.
    params->retain();
    ASSERT_TRUE(controller->saveTutorialProgress(s, onResult(), params));
    // The id is added before the call returns, so a caller that reuses its dictionary will find
    // tutorial_id in it.
    EXPECT_EQ("1", text(params, "tutorial_id"));
    EXPECT_EQ("TutorialComplete_1", controller->getTag());
    ASSERT_TRUE(waitResults(s, 2));
    params->release();
    EXPECT_EQ("tutorial_save", s->last("tag"));
    EXPECT_EQ("array", s->last("data-type"));
    // The exact text fixes the order: the caller's checkpoint first, then the added id.
    EXPECT_NE(std::string::npos, sentJson("tutorial/save")[0].find(R"("params":{"checkpoint":"4","tutorial_id":"1"})"));
    EXPECT_EQ(4, controller->getCheckPoint());
    EXPECT_EQ("0", stored("finish")) << "a save without finish leaves it";

    // Carries all three stored members, so the checkpoint moves from 4 to 5 and finish from 0 to
    // 1.
    m_server->script("tutorial/save", ScriptedAnswer::ok(R"({"checkpoint":"5","unit_id":"13","finish":"1"})"));
    ASSERT_TRUE(controller->saveTutorialProgress(s, onResult(), texts({{"checkpoint", "5"}})));
    ASSERT_TRUE(waitResults(s, 3));
    EXPECT_EQ("13", stored("unit_id"));
    EXPECT_EQ("1", stored("finish"));

    m_server->script("tutorial/save", ScriptedAnswer::ok(R"({"unit_id":"14"})"));
    // Null parameters are allowed. There is no dictionary to add the tutorial id to, so the
    // request goes out without params; back() picks this third save.
    ASSERT_TRUE(controller->saveTutorialProgress(s, onResult(), nullptr));
    ASSERT_TRUE(waitResults(s, 4));
    EXPECT_EQ(std::string::npos, sentJson("tutorial/save").back().find("\"params\""));
    EXPECT_EQ(5, controller->getCheckPoint()) << "no checkpoint in the reply keeps the stored one";
    // Pairs with the getInstance() near the top. The pointer was held until now because the checks
    // after the load read from it.
    Tutorial::destroyInstance();
    // Settling before the release lets the controller finish anything still under way.
    settle();
    controller->release();

    // An empty stored date is not written again.
    engine::UserDefault::getInstance()->setStringForKey("nextBonusDate", "");
    TutorialController quiet;
    EXPECT_EQ("", engine::UserDefault::getInstance()->getStringForKey("nextBonusDate", "x"));
}

// How the error is shown depends on two things, the code and the kind of screen that made the
// request. The three parts vary them one at a time.
TEST_F(TutorialControllerTest, ARefusedNameReopensTheNameEntryOnlyOnTheTutorialScreen) {
    TutorialController* controller = new TutorialController();
    // A standing answer serves repeated saves, so the next two calls both get this error until it
    // is replaced further down.
    m_server->setStandingAnswer("tutorial/save", ScriptedAnswer::error("1110302", "name"));

    N_UI::TutorialBase* base = keep(N_UI::TutorialBase::create());
    // The tutorial screen itself is passed as the receiver, which is how the controller can tell
    // it from an ordinary result screen.
    ASSERT_TRUE(controller->saveTutorialProgress(base, onResult(), texts({{"checkpoint", "1"}, {"username", "＊"}})));
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    EXPECT_EQ("使用できない文字が含まれています。", commentOf(topDialog()));
    press(topDialog(), N_UI::NetworkModalDlg::kFirstButton);
    // Counted after the press: the button is what leads back to the name entry.
    EXPECT_EQ(1, base->nameEntryOpenings());
    // Open dialogs are closed here because the next part expects none, and a leftover one would
    // make that check fail.
    for (N_UI::NetworkModalDlg* d : dialogs()) d->close();

    ResultScreen* other = keep(ResultScreen::create());
    ASSERT_TRUE(controller->saveTutorialProgress(other, onResult(), texts({{"checkpoint", "1"}})));
    // No dialog or result is expected, so there is no condition to wait for; the test lets
    // everything run out first and only then looks.
    settle();
    EXPECT_TRUE(dialogs().empty()) << "the same code for another screen shows nothing";
    EXPECT_TRUE(other->results.empty());

    // Other codes take the base's dialog.
    m_server->setStandingAnswer("tutorial/save", ScriptedAnswer::error("1110399", "other"));
    ASSERT_TRUE(controller->saveTutorialProgress(other, onResult(), texts({{"checkpoint", "1"}})));
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    // The title now contains the code, as in the arena test, where 140001 appeared in the same
    // place.
    EXPECT_EQ("エラーが発生しました(1110399)", titleOf(topDialog()));
    settle();
    controller->release();
}

}  // namespace
