// The arena top: points, title, record and gauge from the title table; the stamina marks and
// their timer at a fixed clock; the first visit's checkpoint and explanation; the buttons.
#include <gtest/gtest.h>

#include <limits>

#include "Classes/UI/Arena/ArenaFixture.h"
#include "UI/Arena/ColosseumAchieveReward.h"
#include "UI/Arena/ColosseumRank.h"
#include "UI/Arena/ColosseumTeam.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Unit/Team/Team.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/RowValue.h"

using N_UI::ColosseumTop;

namespace arenatest {
namespace {

class ArenaTopTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        kind(10, "ソード");
        unit(501, 10, 12);
        decks(1, {{501}});
        partsTutorial(1);
        user("150", "1", std::to_string(kNow - 4200));
        host = enterHost();
    }
    void user(const std::string& points, const std::string& stamina, const std::string& stamp) {
        setUser({{"user_id", "500"}, {"name", "テスト"}, {"leader_unit_uid", "501"}, {"colosseum_point", points},
                 {"colosseum_win", "3"}, {"colosseum_lose", "1"}, {"colosseum_stamina", stamina},
                 {"colosseum_stamina_updated_at", stamp}});
    }
    ColosseumTop* open(int mode = 0) {
        auto* s = dynamic_cast<ColosseumTop*>(N_UI::loadCCB2(ColosseumTop::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        s->initialize(mode);
        push(s);
        return s;
    }
    // A tap on the button of tag where it is drawn; a tag no button carries reaches the handler
    // directly, as no tap can.
    void pressTag(ColosseumTop* s, int tag) {
        static const char* const titles[] = {"ランキング", "称号報酬", "チーム編成"};
        if (tag >= 0 && tag < 3) {
            tapTitled(s, titles[tag]);
            return;
        }
        engine::Node* sender = engine::Node::create();
        sender->setTag(tag);
        s->btnPressed(sender, 0);
    }
    int icons(ColosseumTop* s) {
        int n = 0;
        for (const char* name : {"bpIcon0", "bpIcon1", "bpIcon2"}) n += s->member(name)->isVisible() ? 1 : 0;
        return n;
    }
    N_UI::BaseScene* host = nullptr;
};

TEST_F(ArenaTopTest, RecordTitleAndGaugeFromTheTitleTable) {
    const struct {
        const char* points;
        const char* title;
        const char* more;
        bool max;
        float gauge;  // ratio from 0 points
    } cases[] = {
        {"150", "称号：戦士", "150pt", false, 0.5f},
        {"300", "称号：勇者", "300pt", false, 0.5f},  // exactly at a threshold: that title is held
        {"0", "称号：見習い", "100pt", false, 0.0f},  // the gauge draws nothing at 0
        {"1200", "称号：覇者", "- pt", true, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        user(c.points, "3", std::to_string(kNow));
        ColosseumTop* s = open();
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(ColosseumTop::kNodeTag, s->getTag());
        EXPECT_EQ(c.title, text(s->member("title")));
        EXPECT_EQ("3勝1敗", text(s->member("result")));
        EXPECT_EQ(std::string(c.points) + "pt", text(s->member("titlePt")));
        EXPECT_EQ(c.more, text(s->member("titleMore")));
        EXPECT_EQ(c.max, s->member("max")->isVisible());
        EXPECT_NEAR(c.gauge, gaugeFraction(s->member("gauge"), 200), 0.01f);
        tapTitled(s, "戻る");
        settleHost();
    }
}

TEST_F(ArenaTopTest, StaminaMarksAndTimerTickEachSecondWhileInView) {
    ColosseumTop* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(2, icons(s)) << "one stored point and one regained hour";
    EXPECT_FALSE(s->member("bpIcon2")->isVisible());
    EXPECT_EQ("あと50:00", text(s->member("bpMoreTime")));
    seconds(1.0f);
    EXPECT_EQ("あと49:59", text(s->member("bpMoreTime")));

    // Covered by the title rewards, the timer stops; back in view it counts from the clock.
    pressTag(s, 1);
    settleHost();
    ASSERT_NE(nullptr, dynamic_cast<N_UI::ColosseumAchieveReward*>(top()));
    const std::string covered = text(s->member("bpMoreTime"));
    seconds(5.0f);
    EXPECT_EQ(covered, text(s->member("bpMoreTime")));
    tapTitled(top(), "戻る");
    settleHost();
    EXPECT_EQ(s, top());
    // Redrawn on entering from the clock: 50:00 less the seconds gone by, within the last tick.
    const long long gone = static_cast<long long>(engine::Clock::now()) - kNow;
    std::vector<std::string> allowed;
    for (long long left : {3000 - gone, 3001 - gone}) {
        char t[32];
        snprintf(t, sizeof t, "あと%02lld:%02lld", (left / 60) % 60, left % 60);
        allowed.push_back(t);
    }
    EXPECT_NE(covered, text(s->member("bpMoreTime")));
    EXPECT_TRUE(text(s->member("bpMoreTime")) == allowed[0] || text(s->member("bpMoreTime")) == allowed[1])
        << text(s->member("bpMoreTime"));
}

TEST_F(ArenaTopTest, StaminaCases) {
    constexpr long long kNoStamp = std::numeric_limits<long long>::min();
    const struct {
        const char* stored;
        long long stampOffset;
        int icons;
        const char* timer;  // null: hidden
    } cases[] = {
        {"3", 0, 3, nullptr},
        {"0", 0, 0, "あと00:00"},        // 10800 s left: the minutes are taken modulo 60
        {"0", -7300, 2, "あと58:20"},     // two points regained, 3500 s to the third
        {"1", 4000, 1, "あと06:40"},      // a clock behind the stamp shows the stored point
        {"2", -40000, 3, nullptr},        // never more than three
        {"1", kNoStamp, 1, "あと00:00"},   // no stamp: no time gone by, as the player's model counts it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.stampOffset);
        user("150", c.stored, c.stampOffset == kNoStamp ? "" : std::to_string(kNow + c.stampOffset));
        ColosseumTop* s = open();
        ASSERT_NE(nullptr, s);
        clock.setSeconds(kNow);
        s->updateColosseumStamina();
        EXPECT_EQ(c.icons, icons(s));
        EXPECT_EQ(c.timer != nullptr, s->member("bpMoreTime")->isVisible());
        if (c.timer) {
            EXPECT_EQ(c.timer, text(s->member("bpMoreTime")));
        }
        tapTitled(s, "戻る");
        settleHost();
    }
}

TEST_F(ArenaTopTest, FirstVisitMovesTheCheckpointAndExplainsOnce) {
    sql("DELETE FROM u_parts_tutorial;");
    serveData("partstutorial/update", R"({"part_tutorial":{"parts_tutorial_id":"3","checkpoint":"1"}})");
    ColosseumTop* s = open();
    ASSERT_NE(nullptr, s);
    waitIdle();
    auto sent = requestsTo("partstutorial/update");
    ASSERT_EQ(1u, sent.size());
    engine::Dictionary* params = paramsOf(sent[0]);
    EXPECT_EQ("3", RowValue::text(params, "parts_tutorial_id"));
    EXPECT_EQ("1", RowValue::text(params, "checkpoint"));
    auto dialogs = hostDialogs();
    ASSERT_EQ(1u, dialogs.size());
    auto* explanation = dynamic_cast<N_UI::FirstDescriptionDlg*>(dialogs[0]);
    ASSERT_NE(nullptr, explanation);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("fColosseum", false));
    explanation->pressed(0);
    EXPECT_TRUE(hostDialogs().empty());

    // Back in view with the checkpoint stored: nothing more is sent or shown.
    pressTag(s, 1);
    settleHost();
    tapTitled(top(), "戻る");
    settleHost();
    waitIdle();
    EXPECT_EQ(1u, requestsTo("partstutorial/update").size());
    EXPECT_TRUE(hostDialogs().empty());
}

TEST_F(ArenaTopTest, AnInstallationThatSawTheExplanationOnlyMovesTheCheckpoint) {
    sql("DELETE FROM u_parts_tutorial;");
    engine::UserDefault::getInstance()->setBoolForKey("fColosseum", true);
    serveData("partstutorial/update", R"({"part_tutorial":{"parts_tutorial_id":"3","checkpoint":"1"}})");
    open();
    waitIdle();
    EXPECT_EQ(1u, requestsTo("partstutorial/update").size());
    EXPECT_TRUE(hostDialogs().empty());
}

TEST_F(ArenaTopTest, ButtonsLeadToTheArenaScreens) {
    serveData("friend/friend_list", R"({"friend_num":"0","friend_max":"50","list":[]})");
    ColosseumTop* s = open();
    ASSERT_NE(nullptr, s);
    pressTag(s, 0);
    waitIdle();
    EXPECT_EQ(1u, requestsTo("friend/friend_list").size());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::ColosseumRank*>(top()));
    tapTitled(top(), "戻る");
    settleHost();
    pressTag(s, 2);
    settleHost();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::Team*>(top()));
    tapTitled(top(), "戻る");
    waitIdle();
    ASSERT_EQ(s, top());
    pressTag(s, 7);
    settleHost();
    EXPECT_EQ(s, top()) << "other tags do nothing";

    // The decks are held: the team choice opens without a request, after voice 19.
    tapTitled(s, "バトル開始");
    waitIdle();
    EXPECT_TRUE(requestsTo("deck/get").empty());
    EXPECT_EQ(1, cueStarts(2019));
    EXPECT_NE(nullptr, dynamic_cast<N_UI::ColosseumTeam*>(top()));
}

TEST_F(ArenaTopTest, WithoutDecksStartLoadsThem) {
    sql("DELETE FROM u_deck;");
    serveData("deck/get", R"([{"deck_id":"1","active":"1","leader_pos":"1","unit_uid_1":"501",)"
                          R"("unit_uid_2":"0","unit_uid_3":"0","unit_uid_4":"0","unit_uid_5":"0"}])");
    ColosseumTop* s = open();
    ASSERT_NE(nullptr, s);
    tapTitled(s, "バトル開始");
    waitIdle();
    EXPECT_EQ(1u, requestsTo("deck/get").size());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::ColosseumTeam*>(top()));
}

TEST_F(ArenaTopTest, BackPopsOrRebuildsTheHomeScreen) {
    ColosseumTop* s = open(1);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1, s->getReturnMode());
    tapTitled(s, "戻る");
    settleHost();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(top())) << "return mode 1 rebuilds the home screen";
    const int layers = host->layerCount();
    ColosseumTop* pushed = open(0);
    ASSERT_NE(nullptr, pushed);
    // The rebuilt home opened its news window: closed, so the next screen takes the taps.
    while (host->hasModalDlg()) host->removeModalDlg();
    tapTitled(pushed, "戻る");
    settleHost();
    EXPECT_EQ(layers, host->layerCount());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(top()));
}

}  // namespace
}  // namespace arenatest
