// The texts the home screen's dialogs and rows write: the login bonus and helper log, the
// received-items and drop-rate lists, the present row's name and count, the unit stage's speed
// words and scales.
#include <gtest/gtest.h>

#include <string>

#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/Gacha/GachaProbabilityView.h"
#include "UI/MyPage/LoginDlgView.h"
#include "UI/MyPage/MyPage.h"
#include "UI/MyPage/PresentBoxItem.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "services/JsonBridge.h"

namespace {

// Returns nullptr when the text doesn't parse or its root is not an object, and reports the text.
// EXPECT is used because the fatal ASSERT macros work only in functions that return void.
engine::Dictionary* json(const std::string& text) {
    auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(text));
    EXPECT_NE(nullptr, d) << text;
    return d;
}

// These tests need no stage, clock or server. They call the static text functions directly with
// parsed JSON and compare whole strings, so a changed line break or space fails as well.
class HomeTextsTest : public ::testing::Test {
protected:
    // Empties the pool after each test, so that autoreleased objects from the parsing don't pile
    // up. Nothing taken from json() may be used beyond its test.
    void TearDown() override { engine::AutoreleasePool::current()->drain(); }
};

using N_UI::LoginDlgView;

// The sections come in a fixed order: the consecutive login with its reward, the total login, the
// way to the next total reward, then the closing note. The remaining days are the next day minus
// the total day, 15 - 10 = 5.
TEST_F(HomeTextsTest, LoginBonusFollowsItsSteps) {
    // Consecutive day 3 with 1000 gold, total day 10 with nothing today, the next total reward at
    // day 15 one magic stone.
    engine::Dictionary* bonus = json(R"({
        "campaign": [{"type": "20", "campaign_id": "7", "days": "3"}, {"type": "21", "campaign_id": "8", "days": "10"}],
        "items": {"7": [{"item_type": "1", "item_id": "0", "num": "1000"}]},
        "next": {"8": {"day": "15", "items": [{"item_type": "2", "item_id": "1"}]}}})");
    // The two day counts also come back through these pointers. They are optional, as the calls in
    // the next test leave them out.
    int consecutive = 0, total = 0;
    EXPECT_EQ("◆連続ログイン 3日目！\n1,000 ゴールドゲット！\n\n"
              "◆通算ログイン 10日目！\n\n次の通算ログインボーナスまで\nあと5日だよ。次は\n魔石\nがもらえるよ！"
              "\n※連続ログインボーナスは7日目の\n  報酬を受け取ると1日目に戻ります\n",
              LoginDlgView::loginBonusText(bonus, &consecutive, &total));
    EXPECT_EQ(3, consecutive);
    EXPECT_EQ(10, total);
}

TEST_F(HomeTextsTest, LoginBonusSectionsByCampaign) {
    // This note closes the text in every case, even when there is no campaign at all.
    const std::string note = "\n※連続ログインボーナスは7日目の\n  報酬を受け取ると1日目に戻ります\n";
    // The total day count comes from the second entry of the campaign list, not from the entry of
    // type 21. In the first case the heading therefore shows 6 and not 4, and 9 - 6 = 3 days
    // remain. With a single entry the count is 0, which leaves 7 - 0 = 7 days.
    const struct {
        const char* what;
        const char* bonus;
        std::string text;
    } cases[] = {
        {"only the total campaign, no next items",
         R"({"campaign": [{"type": "21", "campaign_id": "8", "days": "4"}, {"type": "9", "campaign_id": "1", "days": "6"}],
             "items": {"8": [{"item_type": "2", "item_id": "2", "num": "1500"}]}, "next": {"8": {"day": "9", "items": []}}})",
         "◆通算ログイン 6日目！\n1,500 フレンドptゲット！\n\n次の通算ログインボーナスまで\nあと3日だよ。次は\n" + note},
        {"only the consecutive campaign", R"({"campaign": [{"type": "20", "campaign_id": "7", "days": "2"}],
             "items": {"7": [{"item_type": "2", "item_id": "1", "num": "1500"}, {"item_type": "2", "item_id": "3", "num": "2000"}]}})",
         "◆連続ログイン 2日目！\n魔石1500 個ゲット！\n2,000 コインゲット！\n\n" + note},
        {"one entry: the total day count of an entry that is not there is 0",
         R"({"campaign": [{"type": "21", "campaign_id": "8", "days": "5"}], "next": {"8": {"day": "7"}}})",
         "◆通算ログイン 0日目！\n\n次の通算ログインボーナスまで\nあと7日だよ。次は\n" + note},
        {"no campaign", R"({})", note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text, LoginDlgView::loginBonusText(json(c.bonus)));
    }
}

// Gold, friend points and coins get thousands separators, while stones are written plainly with a
// counter word. Other kinds show the bare number without a name. Type 9 is among them here,
// although the two lists tested below group its digits.
TEST_F(HomeTextsTest, RewardLinesByKind) {
    const struct {
        int type, id, num;
        const char* line;
    } cases[] = {
        {1, 0, 12000, "12,000 ゴールドゲット！\n"}, {2, 1, 1500, "魔石1500 個ゲット！\n"},
        {2, 2, 1500, "1,500 フレンドptゲット！\n"}, {2, 3, 1200, "1,200 コインゲット！\n"},
        {2, 4, 1200, "1200 ゲット！\n"},            {3, 101, 1, "1 ゲット！\n"},
        {9, 0, 5000, "5000 ゲット！\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, LoginDlgView::getRewordNameString(c.type, c.id, c.num)) << c.type << "/" << c.id;
}

// The thanks are 10 points per friend and 5 per other person: 2 × 10 + 3 × 5 = 35, and 120 × 5 =
// 600. The draws fit a price of 200 points, rounded down: 450 gives 2 and 12345 gives 61. The
// counts may arrive as numbers or as strings.
TEST_F(HomeTextsTest, HelperLogCountsPointsAndDraws) {
    EXPECT_EQ("2人のフレンドと\n3人の冒険者の助っ人をしました\n\n助っ人のお礼に\n35フレンドptゲット!\n\n"
              "現在450pt持っています\nフレンドガチャが2回出来ます",
              LoginDlgView::helperLogText(json(R"({"friends": 2, "persons": "3", "friend_point": "450"})")));
    EXPECT_EQ("0人のフレンドと\n120人の冒険者の助っ人をしました\n\n助っ人のお礼に\n600フレンドptゲット!\n\n"
              "現在12,345pt持っています\nフレンドガチャが61回出来ます",
              LoginDlgView::helperLogText(json(R"({"friends": "0", "persons": "120", "friend_point": "12345"})")));
}

// Names come from the rows themselves. Stones keep plain digits, while friend points, gold and
// type 9 are grouped. Coins and type 6 keep their line but leave the number out. Only kind 2 adds
// the sentence about items that could not be received.
TEST_F(HomeTextsTest, ReceivedItemsByKindWithTheNoteOfKind2) {
    engine::Dictionary* data = json(R"({"receive": [
        {"name": "魔石", "num": "1200", "item_type": "2", "item_id": "1"},
        {"name": "フレンドpt", "num": "1200", "item_type": "2", "item_id": "2"},
        {"name": "レアコイン", "num": "1200", "item_type": "2", "item_id": "3"},
        {"name": "ゴールド", "num": "12000", "item_type": "1", "item_id": "0"},
        {"name": "マナ", "num": "3000", "item_type": "9", "item_id": "0"},
        {"name": "竜", "num": "1", "item_type": "3", "item_id": "101"},
        {"name": "指輪", "num": "2", "item_type": "7", "item_id": "5"},
        {"name": "能力", "num": "1", "item_type": "6", "item_id": "5"}]})");
    // The array belongs to the parsed dictionary, so it is read within this test, before the pool
    // is drained.
    auto* rows = dynamic_cast<engine::Array*>(data->objectForKey("receive"));
    const std::string lines = "魔石 × 1200\nフレンドpt × 1,200\nレアコイン × \nゴールド × 12,000\nマナ × 3,000\n"
                              "竜 × 1\n指輪 × 2\n能力 × \n";
    EXPECT_EQ(lines, N_UI::GachaProbabilityView::receivedText(rows, 1));
    EXPECT_EQ(lines + "一部受け取れないアイテムがあります\n", N_UI::GachaProbabilityView::receivedText(rows, 2));
}

TEST_F(HomeTextsTest, DropRatesCompareWithTheBaseByWholeNumbers) {
    const struct {
        const char* data;
        const char* text;
    } cases[] = {
        {R"({"droprate": {"5": "3", "4": "12"}, "base_droprate": {"5": "1.5", "4": "12"}})", "★5 : 3％ → 1.5％\n★4 : 12％\n"},
        {R"({"droprate": {"5": "1.5"}, "base_droprate": {"5": "1.2"}})", "★5 : 1.5％\n"},
        {R"({"droprate": {"5": "3", "4": "12"}, "base_droprate": {}})", "★5 : 3％\n★4 : 12％\n"},
        {R"({"droprate": {"5": "3"}})", "★5 : 3％\n"},
        // A base rarity the current rates lack writes no line.
        {R"({"droprate": {"5": "3"}, "base_droprate": {"4": "10", "5": "2"}})", "★5 : 3％ → 2％\n"},
        {R"({"base_droprate": {"5": "2"}})", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, N_UI::GachaProbabilityDlg::dropRateText(json(c.data))) << c.data;
}

// Grouping is the same as in the received list, but coins and type 6 differ: here they give an
// empty text instead of a name without a number.
TEST_F(HomeTextsTest, PresentRowNamesAndCounts) {
    const struct {
        const char* row;
        const char* text;
    } cases[] = {
        {R"({"name": "ゴールド", "item_type": "1", "item_id": "0", "num": "12000"})", "ゴールド   ×   12,000"},
        {R"({"name": "魔石", "item_type": "2", "item_id": "1", "num": "1200"})", "魔石   ×   1200"},
        {R"({"name": "フレンドpt", "item_type": "2", "item_id": "2", "num": "1200"})", "フレンドpt   ×   1,200"},
        {R"({"name": "マナ", "item_type": "9", "item_id": "0", "num": "1000"})", "マナ   ×   1,000"},
        {R"({"name": "竜", "item_type": "3", "item_id": "101", "num": "1000"})", "竜   ×   1000"},
        {R"({"name": "石", "item_type": "5", "item_id": "3", "num": "1000"})", "石   ×   1000"},
        {R"({"name": "指輪", "item_type": "7", "item_id": "4", "num": "1000"})", "指輪   ×   1000"},
        {R"({"name": "レアコイン", "item_type": "2", "item_id": "3", "num": "5"})", ""},
        {R"({"name": "能力", "item_type": "6", "item_id": "3", "num": "1"})", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, N_UI::PresentBoxItem::nameText(json(c.row))) << c.row;
}

// The words change at 2, 3, 4, 6 and 8, and from 8 upwards the last one stays. Both sides of each
// step are in the table, so a shifted limit is noticed.
TEST_F(HomeTextsTest, SpeedWordsAndStageScales) {
    const struct {
        float value;
        const char* word;
    } words[] = {{0, "超早い"}, {1, "超早い"}, {2, "速い"}, {3, "普通"}, {4, "遅い"}, {5, "遅い"},
                 {6, "超遅い"}, {7, "超遅い"}, {8, "激遅い"}, {20, "激遅い"}};
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    for (const auto& w : words) EXPECT_STREQ(w.word, N_UI::MyPage::speedWord(w.value)) << w.value;
    // The scale falls as the size grows and fits 0.26 × 128 / size: 256 gives 0.13 and 100 gives
    // 0.3328. Size 64 would give 0.52 but is held at 0.338. A size of 0 or a missing one counts as
    // 128, which also avoids a division by zero.
    const struct {
        const char* row;
        float scale;
    } scales[] = {{R"({"unit_size": "256"})", 0.13f}, {R"({"unit_size": "64"})", 0.338f},
                  {R"({"unit_size": "128"})", 0.26f}, {R"({"unit_size": "100"})", 0.3328f},
                  {R"({"unit_size": "0"})", 0.26f},   {R"({})", 0.26f}};
    for (const auto& s : scales) EXPECT_NEAR(s.scale, N_UI::MyPage::stageScale(json(s.row)), 1e-5) << s.row;
}

}  // namespace
