// The arena battle result at 60 frames a second: the count, the gauge and the title frame by
// frame across a boundary up and down, the top states, the panels and voices, the ticks, the
// reward and the village settings, and the way out by "is_friend".
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <typeinfo>

#include "Classes/UI/Arena/ArenaFixture.h"
#include "UI/LabelEx.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "UI/Arena/ColosseumResult.h"
#include "audio/AudioLog.h"
#include "engine/base/AutoreleasePool.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/Quest/FriendAppli.h"
#include "controller/ColosseumController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/JsonReader.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "model/RowValue.h"
#include "services/JsonBridge.h"

using N_UI::ColosseumResult;

namespace arenatest {
namespace {

// One battle outcome as the server would report it. `before` and `preTitle` must agree, because
// the title is sent as given and not worked out here: by the titles these tests expect, 100 to 299
// points is title 2 and 300 to 599 is title 3.
struct Outcome {
    bool win;
    int before;     // points before the battle
    int add;        // "add_point"
    // Sent as "pre_title", the title held before the battle. The screen compares the title after
    // the count with it to tell a promotion from a demotion.
    int preTitle;
    // Sent as "is_friend". It decides where the last touch leads: false opens the friend
    // application, true goes back to the arena top.
    bool friendAlready = true;
    bool reward = false;
};

// Shared setup and frame stepping for the result scene. A test opens the scene with an outcome,
// steps the count by hand or with finish, and answers the title dialog with tapOk before it
// touches the screen.
class ArenaResultTest : public ArenaFixture {
protected:
    // Kind 11 is the leader that dataJson gives the opponent, and unit 501 is the player's leader
    // named in the user records below, so both sides of the result have a unit to show.
    void SetUp() override {
        ArenaFixture::SetUp();
        kind(10, "ソード");
        kind(11, "ボウ");
        unit(501, 10, 12);
        decks(1, {{501}});
    }
    void TearDown() override {
        // A scene fade still running when the director is reset would keep both scenes alive.
        fadeOver();
        ArenaFixture::TearDown();
    }
    // The node tree is only a step on the way: the dictionary is built from it first and the tree
    // is disposed of afterwards. JSON whose root is not an object gives null through the cast.
    static engine::Dictionary* parse(const std::string& json) {
        engine::JsonNode* root = engine::JsonReader::parse(json);
        auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(root));
        engine::JsonReader::dispose(root);
        return d;
    }
    // The reply's data part, with numbers and flags written as strings. The opponent is the same
    // in each outcome, and the reward is a bare flag without an item or an amount.
    std::string dataJson(const Outcome& o) {
        return std::string("{\"win\":\"") + (o.win ? "1" : "0") + "\",\"is_friend\":\"" + (o.friendAlready ? "1" : "0") +
               "\",\"is_reward\":\"" + (o.reward ? "1" : "0") + "\",\"pre_title\":\"" + std::to_string(o.preTitle) +
               "\",\"add_point\":\"" + std::to_string(o.add) +
               "\",\"opponent\":{\"user_id\":\"3001\",\"name\":\"カイ\",\"level\":\"45\",\"leader_unit_id\":\"11\","
               "\"leader_unit_level\":\"30\",\"colosseum_point\":\"350\",\"colosseum_win\":\"5\","
               "\"colosseum_lose\":\"2\"}}";
    }
    // The host scene opened after the battle with that outcome; the count has not started yet.
    ColosseumResult* open(const Outcome& o) {
        // The user record already holds the total after the battle, and the screen gets its
        // starting figure by taking "add_point" off again. With before 290 and add 20 the record
        // says 310 and the label starts at 290.
        setUser({{"user_id", "500"}, {"name", "テスト"}, {"leader_unit_uid", "501"},
                 {"colosseum_point", std::to_string(o.before + o.add)}, {"colosseum_win", "4"},
                 {"colosseum_lose", "1"}, {"colosseum_stamina", "2"}, {"colosseum_stamina_updated_at", "0"}});
        engine::Dictionary* result = engine::Dictionary::create();
        result->setObject(parse(dataJson(o)), "data");
        result->setObject(engine::String::create("colosseum_result"), "tag");
        return openWith(result);
    }
    // Opens the result scene through the same host entry a battle uses and stops on the first
    // frame where the count is running, so the next frames(1) counts the first point. The check at
    // the end does not stop the test, so callers must assert on the pointer themselves.
    ColosseumResult* openWith(engine::Dictionary* result) {
        // The battle entry replaces a running scene, so an empty one is started when the director
        // has none.
        if (!director()->getRunningScene()) director()->runWithScene(engine::Scene::create());
        fadeOver();
        N_UI::BaseScene::replaceSceneFromBattle(result, N_UI::BaseScene::kSceneHome, 3, true, true);
        auto* screen = [this]() -> ColosseumResult* {
            // The result screen appears some frames after the call, so it is polled for at most
            // 200 frames. If the count never starts, whatever is on top is returned, or null when
            // that is another screen.
            for (int i = 0; i < 200; ++i) {
                frames(1);
                auto* s = dynamic_cast<ColosseumResult*>(top());
                if (s && s->isCounting()) return s;
            }
            return dynamic_cast<ColosseumResult*>(top());
        }();
        EXPECT_NE(nullptr, screen) << "host " << N_UI::BaseScene::get() << " top " << top()
                                   << (top() ? testsupport::dynamicType(top()).name() : "");
        return screen;
    }
    // Frames until no scene transition runs.
    void fadeOver() {
        // The limit of 300 frames, five seconds at 60 a second, keeps a transition that never ends
        // from hanging the test.
        for (int i = 0; i < 300 && dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()); ++i) frames(1);
    }
    // Frames until the count has ended.
    void finish(ColosseumResult* s) {
        // The count takes one frame per point, so 2000 frames is far more than the largest change
        // used here, 320 points. The fade may outlast a short count, so it is waited for as well.
        for (int i = 0; i < 2000 && s->isCounting(); ++i) frames(1);
        fadeOver();
    }
    // A tap on the OK of the title dialog that shows.
    void tapOk(ColosseumResult* s) {
        // Only one of the two dialogs shows for a given outcome, so the first visible one is
        // answered. With neither visible the test is marked as failed, but goes on.
        for (const char* dlg : {"statusUpDlg", "statusDownDlg"})
            if (s->member(dlg) && s->member(dlg)->isVisible()) {
                frames(30);  // the dialog's opening
                tapTitled(s->member(dlg), "OK");
                return;
            }
        ADD_FAILURE() << "no title dialog shows";
    }
    float gauge(ColosseumResult* s) { return gaugeFraction(s->member("gauge"), 200); }
};

// Title 3 starts at exactly 300 points. From 290, the tenth frame reaches it and title, remaining
// points and gauge all switch on that same frame.
TEST_F(ArenaResultTest, AWinCountsUpAcrossATitleBoundary) {
    ColosseumResult* s = open({true, 290, 20, 2});
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(ColosseumResult::kResultTag, s->getTag());
    EXPECT_EQ("バトル結果", text(s->member("viewTitle")));
    EXPECT_FALSE(s->member("prevBtn")->isVisible());
    EXPECT_EQ("カイ", text(s->member("enemyName")));
    EXPECT_EQ("45", text(s->member("enemyRank")));
    EXPECT_EQ("290", text(s->member("resultPoint")));
    EXPECT_EQ("0", text(s->member("getPoint")));
    EXPECT_EQ("10pt", text(s->member("nextMore")));
    EXPECT_EQ(1, cueStarts(2015)) << "the win voice";
    // Touches stay off while the count runs, so a tap cannot leave the screen early.
    EXPECT_FALSE(s->isTouchEnabled());
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        frames(1);
        EXPECT_EQ(std::to_string(290 + k), text(s->member("resultPoint")));
        EXPECT_EQ(std::to_string(k), text(s->member("getPoint")));
        // Title 2 spans 200 points from 100. At k = 9 the total is 299, with 1pt to go and the
        // gauge at 199/200.
        if (k < 10) {
            EXPECT_EQ("称号：戦士", text(s->member("playerTitle")));
            EXPECT_EQ(std::to_string(10 - k) + "pt", text(s->member("nextMore")));
            EXPECT_NEAR((190.0f + k) / 200, gauge(s), 0.011f);
        } else {
            // From k = 10 the figures belong to title 3, which spans 300 points up to 600. At k =
            // 10 that is 300pt to go and an empty gauge; at k = 20 it is 290pt and 10/300.
            EXPECT_EQ("称号：勇者", text(s->member("playerTitle")));
            EXPECT_EQ(3, s->getTitleId());
            EXPECT_EQ(std::to_string(600 - 290 - k) + "pt", text(s->member("nextMore")));
            EXPECT_NEAR((k - 10.0f) / 300, gauge(s), 0.011f);
        }
    }
    EXPECT_FALSE(s->member("statusUpDlg")->isVisible());
    // The twentieth frame shows the last point but does not end the count. One more frame ends it,
    // and only that frame opens the dialog.
    frames(1);
    EXPECT_FALSE(s->isCounting());
    EXPECT_TRUE(s->member("statusUpDlg")->isVisible());
    // While the dialog shows, the front shield stands in for the normal one; OK brings the normal
    // one back.
    EXPECT_TRUE(s->member("shieldFront")->isVisible());
    EXPECT_FALSE(s->member("shield")->isVisible());
    EXPECT_EQ("勇者に昇格しました！", text(s->member("newTitle")));
    EXPECT_EQ(1, cueStarts(2009)) << "the rank-up voice";
    EXPECT_GT(cueStarts(1090), 0);
    EXPECT_EQ(0, cueStarts(1091));
    EXPECT_FALSE(s->isTouchEnabled()) << "touches wait for OK";
    tapOk(s);
    EXPECT_FALSE(s->member("statusUpDlg")->isVisible());
    EXPECT_TRUE(s->member("shield")->isVisible());
    EXPECT_TRUE(s->isTouchEnabled());
}

// The way down mirrors the win: 300 itself still belongs to title 3. At k = 5 the total is 300
// with 300pt to go, and at k = 6 it is 299, title 2, with 1pt to go.
TEST_F(ArenaResultTest, ALossCountsDownAcrossATitleBoundary) {
    ColosseumResult* s = open({false, 305, -10, 3});
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1, cueStarts(2017)) << "the loss voice";
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        frames(1);
        EXPECT_EQ(std::to_string(305 - k), text(s->member("resultPoint")));
        EXPECT_EQ(std::to_string(-k), text(s->member("getPoint")));
        if (k <= 5) {
            EXPECT_EQ("称号：勇者", text(s->member("playerTitle")));
            EXPECT_EQ(std::to_string(295 + k) + "pt", text(s->member("nextMore")));
        } else {
            EXPECT_EQ("称号：戦士", text(s->member("playerTitle")));
            EXPECT_EQ(2, s->getTitleId());
            EXPECT_EQ(std::to_string(k - 5) + "pt", text(s->member("nextMore")));
            EXPECT_NEAR((205.0f - k) / 200, gauge(s), 0.011f);
        }
    }
    finish(s);
    EXPECT_TRUE(s->member("statusDownDlg")->isVisible());
    EXPECT_EQ("戦士に降格しました！", text(s->member("lowTitle")));
    EXPECT_EQ(1, cueStarts(2018)) << "the rank-down voice";
    EXPECT_GT(cueStarts(1091), 0);
    EXPECT_EQ(0, cueStarts(1090));
}

// One outcome and the state the screen must be in when its count has ended.
struct CountCase {
    const char* name;
    Outcome outcome;
    // One frame for each point counted; the closing frame that ends the count is not included.
    int frames;          // counted frames until the end
    // 0 for the same title, 1 for a demotion, 2 for a promotion.
    int rankChange;
    const char* more;    // at the end
    bool max;
    float gaugeAtEnd;
    // Whether the tick of the outcome's own direction is heard, cue 1090 for a win and 1091 for a
    // loss.
    bool ticks;
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// One result scene per case: the host scene is built once per battle.
class ArenaCountTest : public ArenaResultTest, public testing::WithParamInterface<CountCase> {};

// Runs the count to its end without looking at single frames, then checks the final state. The
// limit of 100 frames turns a count that never ends into a failed check instead of a hang.
TEST_P(ArenaCountTest, CountEndsAndTopStates) {
    const CountCase& c = GetParam();
    ColosseumResult* s = open(c.outcome);
    ASSERT_NE(nullptr, s);
    int counted = 0;
    while (s->isCounting() && counted < 100) {
        frames(1);
        // The frame that ends the count is left out. A change of 5 points therefore gives 5, and
        // no change gives 0 because the first frame already ends it.
        if (s->isCounting()) ++counted;
    }
    EXPECT_EQ(c.frames, counted);
    EXPECT_FALSE(s->isCounting());
    EXPECT_EQ(c.rankChange, s->getRankChange());
    EXPECT_EQ(c.more, text(s->member("nextMore")));
    EXPECT_EQ(c.max, s->member("max")->isVisible());
    EXPECT_NEAR(c.gaugeAtEnd, gauge(s), 0.011f);
    // When the sign of the change contradicts the outcome nothing is counted, and the label stays
    // at the total before the battle: a win with -5 from 150 still shows 150.
    EXPECT_EQ(std::to_string(c.outcome.before + (c.frames ? c.outcome.add : 0)), text(s->member("resultPoint")));
    EXPECT_EQ(c.ticks, cueStarts(c.outcome.win ? 1090 : 1091) > 0);
    // Without a title change touches work as soon as the count ends; with one they wait for the
    // dialog's OK.
    EXPECT_EQ(c.rankChange == 0, s->isTouchEnabled());
    s->keyBackClicked();
    frames(2);
    EXPECT_EQ(s, top()) << "the back key does nothing";
}

// The two cases at 1100 points show that the top state depends on the outcome: a win shows the max
// mark and stays silent, a loss hides the mark and ticks, and the gauge is full in both.
INSTANTIATE_TEST_SUITE_P(
    Results, ArenaCountTest,
    testing::Values(CountCase{"no change", {true, 150, 0, 2}, 0, 0, "150pt", false, 0.25f, false},
                    CountCase{"a loss at the threshold drops at once", {false, 300, -5, 3}, 5, 1, "5pt", false, 0.975f, true},
                    CountCase{"reaching the top title", {true, 990, 20, 4}, 20, 2, "- pt", true, 1.0f, true},
                    CountCase{"holding the top title", {true, 1100, 10, 5}, 10, 0, "- pt", true, 1.0f, false},
                    CountCase{"a loss at the top title", {false, 1100, -10, 5}, 10, 0, "- pt", false, 1.0f, true},
                    CountCase{"a win with a loss's sign", {true, 150, -5, 2}, 0, 0, "150pt", false, 0.25f, false},
                    CountCase{"a loss with a win's sign", {false, 150, 5, 2}, 0, 0, "150pt", false, 0.25f, false}),
    [](const testing::TestParamInfo<CountCase>& info) {
        // "a loss with a win's sign" -> "ALossWithAWinsSign"
        std::string out;
        // Test names may hold only letters, digits and underscores. Spaces are dropped and raise
        // the next letter, while an apostrophe is dropped without raising it, so "loss's" becomes
        // "Losss".
        bool upper = true;
        for (const char* p = info.param.name; *p; ++p) {
            if (*p == ' ') upper = true;
            else if (std::isalnum(static_cast<unsigned char>(*p))) {
                out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
                upper = false;
            }
        }
        return out;
    });

TEST_F(ArenaResultTest, TheRewardAndTheVillageLevelsItUnlocks) {
    // Fountain 1 level 2 at title 3, fountain 2 level 2 at title 2, the kettle level 3 at title 4.
    sql("INSERT INTO m_fountain (fountain_id, fountain_type, name) VALUES (1, 1, '癒しの泉'), (2, 1, '力の泉');"
        "INSERT INTO m_village_condition (condition_id, village_type, village_type_id, level) VALUES "
        "(11, 1, 1, 1), (12, 1, 1, 2), (21, 1, 2, 1), (22, 1, 2, 2), (31, 2, 1, 1), (33, 2, 1, 3);"
        "INSERT INTO m_village_condition_detail (condition_id, condition_index, condition_type, condition_value) "
        "VALUES (11, 1, 1, 1), (12, 1, 1, 3), (21, 1, 1, 1), (22, 1, 1, 2), (31, 1, 1, 1), (33, 1, 1, 4);");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // From title 2 past titles 3 and 4 in one win: every level up to title 4 is recorded.
    ColosseumResult* s = open({true, 290, 320, 2, false, true});
    ASSERT_NE(nullptr, s);
    // The village settings are checked before finish is called: they are written when the screen
    // opens, not when the count reaches the new title.
    EXPECT_EQ("魔石 × 5", text(s->member("getItem")));
    EXPECT_TRUE(s->member("bonus")->isVisible());
    EXPECT_TRUE(s->isVillageNoticePending());
    EXPECT_EQ(2, store->getIntegerForKey("uLvFountain1", 0));
    EXPECT_TRUE(store->getBoolForKey("bFountain1", false));
    EXPECT_EQ(0, store->getIntegerForKey("uLvFountain2", 0)) << "already open at title 2";
    EXPECT_FALSE(store->getBoolForKey("bFountain2", false));
    EXPECT_EQ(3, store->getIntegerForKey("uLvRecipeKettle", 0));
    EXPECT_TRUE(store->getBoolForKey("bRecipeKettle", false));

    finish(s);
    // The promotion dialog has to be answered first, since touches are off until then.
    tapOk(s);
    ASSERT_TRUE(s->isTouchEnabled());
    tap(engine::Point(160, 100));
    EXPECT_TRUE(s->member("villageUnlock")->isVisible()) << "the first touch shows the village notice";
    {
        // The notice is the panel's own layout: its first row is filled.
        auto* panel = dynamic_cast<N_UI::VillageUnlockDlg*>(s->member("villageUnlock"));
        ASSERT_NE(nullptr, panel);
        ASSERT_NE(nullptr, panel->label(0));
        EXPECT_NE(std::string::npos, std::string(panel->label(0)->getString()).find("あげられるようになりました"));
        EXPECT_TRUE(panel->itemNode(0)->isVisible());
    }
    EXPECT_FALSE(s->isVillageNoticePending());
    EXPECT_GT(cueStarts(1002), 0);
    EXPECT_EQ(s, top());
    // The notice took the first touch and is no longer pending, so the second one leaves the
    // screen.
    tap(engine::Point(160, 100));
    settleHost();
    auto* appli = dynamic_cast<N_UI::FriendAppli*>(top());
    ASSERT_NE(nullptr, appli) << "the opponent is no friend yet";
}

// The win reaches title 3 and meets the inserted condition, so it is the missing reward alone that
// keeps the village settings unwritten.
TEST_F(ArenaResultTest, NoRewardHidesItAndWritesNoVillageSettings) {
    sql("INSERT INTO m_village_condition (condition_id, village_type, village_type_id, level) VALUES (12, 1, 1, 2);"
        "INSERT INTO m_village_condition_detail (condition_id, condition_index, condition_type, condition_value) "
        "VALUES (12, 1, 1, 3);");
    ColosseumResult* s = open({true, 290, 20, 2, true, false});
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(s->member("bonus")->isVisible());
    EXPECT_FALSE(s->member("getItem")->isVisible());
    EXPECT_FALSE(s->isVillageNoticePending());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("bFountain1", false));
    finish(s);
    tapOk(s);
    // With no village notice pending, a single touch leaves the screen.
    tap(engine::Point(160, 100));
    settleHost();
    auto* arena = dynamic_cast<N_UI::ColosseumTop*>(top());
    ASSERT_NE(nullptr, arena) << "a friend already: back to the arena top";
    EXPECT_EQ(1, arena->getReturnMode());
    // The arena top has taken the place of the result instead of lying over it.
    EXPECT_EQ(1, N_UI::BaseScene::get()->layerCount());
}

// Receives the controller's callback. It holds its own reference to the reply so that the
// dictionary outlives the callback, and gives it back in the destructor. A reply that is not a
// dictionary leaves the pointer null.
struct Sink : engine::Object {
    engine::Dictionary* reply = nullptr;
    void got(engine::Object* o) {
        reply = dynamic_cast<engine::Dictionary*>(o);
        if (reply) reply->retain();
    }
    ~Sink() override { engine::safeRelease(reply); }
};

// Goes the whole way from the controller's request to the finished count, where the other tests
// build the dictionary with "data" and "tag" by hand.
TEST_F(ArenaResultTest, ACannedResultReplyOpensTheResult) {
    setUser({{"user_id", "500"}, {"name", "テスト"}, {"leader_unit_uid", "501"}, {"colosseum_point", "290"}});
    serveData("colosseum/result",
              R"({"user":{"colosseum_point":"310","colosseum_win":"5","colosseum_lose":"1","colosseum_stamina":"2",)"
              R"("colosseum_stamina_updated_at":"1700000000"},)" +
                  dataJson({true, 290, 20, 2}).substr(1));
    // substr(1) above cuts the opening brace off dataJson, so its fields continue the object begun
    // with "user" and the reply is one flat object.
    auto* controller = new ColosseumController();
    Sink* sink = keep(new Sink());
    // Drops the reference from new; the one taken by keep holds the sink from here on.
    sink->release();
    ASSERT_TRUE(controller->result(sink, callfuncO_selector(Sink::got), engine::String::create("1")));
    // The controller is released only after the reply has come in, because the request still needs
    // it until then.
    ASSERT_TRUE(waitFor([sink] { return sink->reply != nullptr; }));
    controller->release();
    ColosseumResult* s = openWith(sink->reply);
    ASSERT_NE(nullptr, s);
    // The stored total was 290 and the reply raised it to 310. Had the old total stayed in use,
    // the label would start at 290 - 20 = 270.
    EXPECT_EQ("290", text(s->member("resultPoint"))) << "the total before the battle";
    finish(s);
    EXPECT_EQ("310", text(s->member("resultPoint")));
    EXPECT_EQ("20", text(s->member("getPoint")));
    EXPECT_EQ(2, s->getRankChange());
}

}  // namespace
}  // namespace arenatest
