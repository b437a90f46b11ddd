// The arena rankings (shared ranks, the player's own row, the cut to 50, the separator and the
// closing note) and the title rewards (order, masks, highlight, rewards and the opening offset).
#include <gtest/gtest.h>

#include "Classes/UI/Arena/ArenaFixture.h"
#include "UI/Arena/ColosseumAchieveItem.h"
#include "UI/Arena/ColosseumAchieveReward.h"
#include "UI/Arena/ColosseumRank.h"
#include "UI/Arena/ColosseumRankItem.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/RowValue.h"

using N_UI::ColosseumRank;

namespace arenatest {
namespace {

// Puts player 500, whose leader is unit 501 of kind 10, on the arena stage. Tests choose the
// points through me and friends and then open the screen, since the rows have to be there before
// it loads.
class ArenaRankTest : public ArenaFixture {
protected:
    // The user record names unit 501 as leader, so the unit and its deck are written first. Kind
    // 11 is the unit that friends and the server's rows show as their leader.
    void SetUp() override {
        ArenaFixture::SetUp();
        kind(10, "ソード");
        kind(11, "ボウ", 2);
        unit(501, 10, 12);
        decks(1, {{501}});
        // Supplies the pictures for ranks 1 to 3, whose frame names RowsShowRankPicturesOrTexts
        // checks.
        sheet("arena_rank.plist", {"17_icn_1.png", "17_icn_2.png", "17_icn_3.png", "02_icn_money.png",
                                   "02_icn_diamond.png", "00_thumb_medal.png"});
        me(900);
        host = enterHost();
    }
    // The id 500 is also what the ranking reply uses for the player's own row, so the two must
    // stay equal.
    void me(int points) {
        setUser({{"user_id", "500"}, {"name", "テスト"}, {"leader_unit_uid", "501"},
                 {"colosseum_point", std::to_string(points)}, {"colosseum_win", "3"}, {"colosseum_lose", "1"}});
    }
    // Replaces the whole friend table, which lets the cases of one test follow each other. Friend
    // i gets the name "F" plus i, the form that the expected rows use.
    void friends(const std::vector<int>& points) {
        sql("DELETE FROM u_friend;");
        std::string rows;
        for (size_t i = 0; i < points.size(); ++i) {
            if (!rows.empty()) rows += ", ";
            rows += "('" + std::to_string(3000 + i) + "', 'F" + std::to_string(i) + "', '" + std::to_string(points[i]) +
                    "', '11', '5', '0', '0')";
        }
        // An INSERT without any rows is not valid SQL, so an empty list just leaves the table
        // empty.
        if (!rows.empty())
            sql("INSERT INTO u_friend (friend_user_id, user_name, colosseum_point, unit_id, unit_level, colosseum_win, "
                "colosseum_lose) VALUES " + rows + ";");
    }
    ColosseumRank* open() {
        auto* s = dynamic_cast<ColosseumRank*>(N_UI::loadCCB2(ColosseumRank::kLoaderInfo));
        // EXPECT is used because ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. Callers check for null themselves.
        EXPECT_NE(nullptr, s);
        if (s) push(s);
        return s;
    }
    // "name:rank" of each row, "-" for the separator and "note" for the closing row.
    static std::vector<std::string> shown(N_UI::ItemScrollView* list) {
        std::vector<std::string> out;
        // A null list gives no rows, so the comparison fails instead of the test crashing.
        for (int i = 0; list && i < list->numItem(); ++i) {
            engine::Dictionary* row = list->getItem(i)->getItemData();
            if (RowValue::intOf(row, "line")) out.push_back("-");
            else if (RowValue::intOf(row, "word")) out.push_back("note");
            else out.push_back(RowValue::text(row, "user_name") + ":" + RowValue::text(row, "rank"));
        }
        return out;
    }
    static void pressTab(ColosseumRank* s, int tag) {
        engine::Node* sender = engine::Node::create();
        sender->setTag(tag);
        s->btnPressed(sender, 0);
    }
    N_UI::BaseScene* host = nullptr;
};

// A rank is one plus the number of rows with more points, so equal points share a rank and the
// next one skips. In the last case 900, 800, 800, 700 and 100 give 1, 2, 2, 4 and 5.
TEST_F(ArenaRankTest, FriendRankingPlacesThePlayerByPoints) {
    const struct {
        std::vector<int> friends;
        int mine;
        std::vector<std::string> rows;
    } cases[] = {
        {{1000, 800, 800}, 900, {"F0:1", "テスト:2", "F1:3", "F2:3"}},
        {{1000, 800, 700}, 800, {"F0:1", "F1:2", "テスト:2", "F2:4"}},  // a tie puts the friend first
        {{1000, 700}, 500, {"F0:1", "F1:2", "テスト:3"}},
        {{1000, 700}, 700, {"F0:1", "F1:2", "テスト:2"}},
        {{900, 800, 800, 700}, 100, {"F0:1", "F1:2", "F2:2", "F3:4", "テスト:5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mine);
        // Both the friends and the player's points must be set before open, which builds the list
        // from them.
        friends(c.friends);
        me(c.mine);
        ColosseumRank* s = open();
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(ColosseumRank::kNodeTag, s->getTag());
        EXPECT_EQ(c.rows, shown(s->getFriendList()));
        EXPECT_TRUE(s->getFriendList()->isVisible());
        EXPECT_FALSE(s->getAllList()->isVisible());
        // Leaves the screen and lets the host settle, so the next case opens a new screen on its
        // own rows.
        tapTitled(s, "戻る");
        settleHost();
    }
}

// With 51 friends ahead the player would be row 52. The friend list simply ends at 50 rows, with
// neither a separator nor an extra row for the player, and since all friends have 1000 points the
// last one still has rank 1.
TEST_F(ArenaRankTest, FiftyFriendsAboveThePlayerCutThePlayersRow) {
    friends(std::vector<int>(51, 1000));
    me(10);
    ColosseumRank* s = open();
    ASSERT_NE(nullptr, s);
    std::vector<std::string> rows = shown(s->getFriendList());
    ASSERT_EQ(50u, rows.size());
    EXPECT_EQ("F49:1", rows.back());
    for (const std::string& r : rows) EXPECT_NE("-", r) << "no separator in the friend ranking";
}

TEST_F(ArenaRankTest, OverallRankingIsFetchedOnceAndShowsTheServersRankOutsideTheList) {
    friends({});
    // Builds a reply of count rows in which row me carries the player's id; -1 leaves the player
    // out. Points run 2000, 1990, 1990, 1970, so the ranks are 1, 2, 2 and 4. The reply's own rank
    // of 77 is far from any place in the list, which shows where a displayed rank came from.
    auto server = [](int count, int me) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            if (!list.empty()) list += ",";
            const int points = 2000 - (i == 2 ? 10 : i * 10);  // rows 1 and 2 share their points
            list += R"({"user_id":")" + std::to_string(i == me ? 500 : 4000 + i) + R"(","name":"P)" + std::to_string(i) +
                    R"(","leader_unit_id":"11","leader_unit_level":"9","colosseum_point":")" + std::to_string(points) +
                    R"(","colosseum_win":"1","colosseum_lose":"0"})";
        }
        return R"({"ranking":[)" + list + R"(],"my_rank":"77"})";
    };
    // The sizes follow from the parts: 4 rows and the note make 5; 3 rows, separator, player and
    // note make 6; 60 rows are cut to 50, and the same three extras make 53.
    const struct {
        int count, me;
        std::vector<std::string> tail;
        size_t size;
    } cases[] = {
        {4, 1, {"P0:1", "P1:2", "P2:2", "P3:4", "note"}, 5},             // the player among the rows
        {3, -1, {"P2:2", "-", "テスト:77", "note"}, 6},                   // absent
        {60, 55, {"P49:50", "-", "テスト:77", "note"}, 53},               // beyond the fiftieth row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        serveData("colosseum/ranking", server(c.count, c.me));
        ColosseumRank* s = open();
        ASSERT_NE(nullptr, s);
        // Requests add up over the cases, so each one compares against its own starting count.
        // Every case expects one more, which means that a newly opened screen fetches again.
        const size_t before = requestsTo("colosseum/ranking").size();
        pressTab(s, 1);
        waitIdle();
        EXPECT_EQ(before + 1, requestsTo("colosseum/ranking").size());
        EXPECT_TRUE(s->getAllList()->isVisible());
        EXPECT_FALSE(s->getFriendList()->isVisible());
        std::vector<std::string> rows = shown(s->getAllList());
        // Has to stop the case on a mismatch, because the tail below is taken by counting back
        // from the end and needs enough rows.
        ASSERT_EQ(c.size, rows.size());
        EXPECT_EQ(c.tail, std::vector<std::string>(rows.end() - static_cast<long>(c.tail.size()), rows.end()));
        if (c.me == 1) {
            // Inside the list the player appears under the name the server sent, while the extra
            // row after the separator uses the local name.
            EXPECT_EQ("P1", RowValue::text(s->getAllList()->getItem(1)->getItemData(), "user_name"));
        }

        // Back and forth: the held reply is used again.
        pressTab(s, 0);
        pressTab(s, 1);
        waitIdle();
        // Still one request after switching away and back, and the list has neither lost nor
        // doubled its rows.
        EXPECT_EQ(before + 1, requestsTo("colosseum/ranking").size());
        EXPECT_EQ(c.size, static_cast<size_t>(s->getAllList()->numItem()));
        tapTitled(s, "戻る");
        settleHost();
    }
}

// Loads single rows without a list. Ranks 1 and 3 use a picture and hide the text; 4 and also 0 do
// the opposite. The 350 points lie between the limits 300 and 600, hence the title 勇者.
TEST_F(ArenaRankTest, RowsShowRankPicturesOrTexts) {
    const struct {
        const char* rank;
        bool picture;
        const char* label;
    } cases[] = {{"1", true, ""}, {"3", true, ""}, {"4", false, "4位"}, {"0", false, "0位"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        auto* fresh = dynamic_cast<N_UI::ColosseumRankItem*>(N_UI::loadCCB(N_UI::ColosseumRankItem::kLoaderInfo));
        ASSERT_NE(nullptr, fresh);
        engine::Dictionary* d = engine::Dictionary::create();
        for (auto kv : std::vector<std::pair<const char*, const char*>>{
                 {"user_name", "カイ"}, {"unit_id", "11"}, {"race_id", "2"}, {"colosseum_point", "350"},
                 {"colosseum_win", "5"}, {"colosseum_lose", "2"}, {"rank", c.rank}})
            d->setObject(engine::String::create(kv.second), kv.first);
        fresh->load(d, nullptr);
        EXPECT_EQ("カイ", text(fresh->member("name")));
        EXPECT_EQ("勇者", text(fresh->member("title")));
        EXPECT_EQ("350pt", text(fresh->member("pt")));
        EXPECT_EQ("5勝2敗", text(fresh->member("result")));
        EXPECT_EQ(c.picture, fresh->member("rankPict")->isVisible());
        EXPECT_EQ(!c.picture, fresh->member("rankLabel")->isVisible());
        if (c.picture) {
            EXPECT_EQ(std::string("17_icn_") + c.rank + ".png", fresh->rankFrame());
        } else {
            EXPECT_EQ(c.label, text(fresh->member("rankLabel")));
        }
    }
    // The mark alone decides the look of these rows: the normal content is hidden, and just one of
    // the separator and the closing label is visible.
    for (const char* mark : {"line", "word"}) {
        SCOPED_TRACE(mark);
        auto* fresh = dynamic_cast<N_UI::ColosseumRankItem*>(N_UI::loadCCB(N_UI::ColosseumRankItem::kLoaderInfo));
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(engine::String::create("1"), mark);
        fresh->load(d, nullptr);
        EXPECT_FALSE(fresh->member("mainNode")->isVisible());
        EXPECT_EQ(std::string(mark) == "line", fresh->member("line")->isVisible());
        EXPECT_EQ(std::string(mark) == "word", fresh->member("label")->isVisible());
    }
}

// Rows run from the highest title down, so row i holds title 5 - i. With 150 points the player has
// title 2: titles 5 and 4 are masked, title 3 is shown as the next goal, and only title 2 has the
// frame.
TEST_F(ArenaRankTest, TitleRewardsOrderMasksAndRewards) {
    me(150);  // title 2
    auto* s = dynamic_cast<N_UI::ColosseumAchieveReward*>(N_UI::loadCCB2(N_UI::ColosseumAchieveReward::kLoaderInfo));
    ASSERT_NE(nullptr, s);
    push(s);
    EXPECT_EQ(N_UI::ColosseumAchieveReward::kNodeTag, s->getTag());
    N_UI::ItemScrollView* list = s->getScrollView();
    ASSERT_EQ(5, list->numItem());
    const struct {
        const char* title;
        const char* need;
        bool frame;
        const char* item;  // null: no reward
    } rows[] = {
        {"?????", "???pt", false, "レアコイン×10"},  // two or more steps ahead: masked, reward shown
        {"?????", "???pt", false, "ソード×1"},
        {"勇者", "300pt", false, "魔石×5"},  // the next title is shown in full
        {"戦士", "100pt", true, "ゴールド×500"},
        {"見習い", "0pt", false, nullptr},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<N_UI::ColosseumAchieveItem*>(list->getItem(i));
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(5 - i, RowValue::intOf(row->getItemData(), "title_id"));
        EXPECT_EQ(rows[i].title, text(row->member("title")));
        EXPECT_EQ(rows[i].need, text(row->member("needPt")));
        EXPECT_EQ(rows[i].frame, row->member("rankFrm")->isVisible());
        // Title 1 has no reward, so its picture and name must be hidden; the checks after this
        // would not apply to it.
        if (!rows[i].item) {
            EXPECT_FALSE(row->member("itemPict")->isVisible());
            EXPECT_FALSE(row->member("itemName")->isVisible());
            continue;
        }
        EXPECT_EQ(rows[i].item, text(row->member("itemName")));
        ASSERT_EQ(1u, row->member("itemPict")->getChildrenCount()) << "the reward picture";
    }
    // Row 1 is title 4, whose reward is unit kind 10. Its thumbnail must carry neither level nor
    // rarity, as the prize is a kind and not an owned unit.
    auto* unitRow = dynamic_cast<N_UI::ColosseumAchieveItem*>(list->getItem(1));
    auto* thumb = find<N_UI::UnitItem>(unitRow->member("itemPict"));
    ASSERT_NE(nullptr, thumb);
    EXPECT_FALSE(RowValue::has(thumb->getItemData(), "level"));
    EXPECT_FALSE(RowValue::has(thumb->getItemData(), "rarity"));
    EXPECT_FLOAT_EQ(0, s->getTargetOffset());
}

// The points give titles 1, 2, 3 and 5. The list stays at the top for the first two and then moves
// by one row height per title: title 3 gives -100, and title 5 gives -300.
TEST_F(ArenaRankTest, TitleRewardsOpenNearTheCurrentTitle) {
    const struct {
        int points;
        float offset;  // rows are 100 high
    } cases[] = {{0, 0}, {150, 0}, {350, -100}, {1200, -300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        // Set before loading, because the offset is read from a freshly opened screen in each
        // case.
        me(c.points);
        auto* s = dynamic_cast<N_UI::ColosseumAchieveReward*>(N_UI::loadCCB2(N_UI::ColosseumAchieveReward::kLoaderInfo));
        ASSERT_NE(nullptr, s);
        push(s);
        EXPECT_FLOAT_EQ(c.offset, s->getTargetOffset());
        tapTitled(s, "戻る");
        settleHost();
    }
}

}  // namespace
}  // namespace arenatest
