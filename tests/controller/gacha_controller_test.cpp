// The lottery: the local check's texts and maximum count, the list and draw requests, a draw
// mirrored into the box and the currency, and the sale-ended dialogs.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Gacha/GachaListScene.h"
#include "controller/GachaController.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"

using namespace road;

namespace {

// The requests below share this callback and one listener, so waitFor takes the running total of
// results, not the number since the last request.
const auto kResult = callfuncO_selector(Listener::onResult);

class GachaControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Both older units start with is_new 1, so a later draw can be seen to clear the flag.
        // Stage 301 is the one the draw's answer unlocks.
        sql("INSERT INTO u_unitbox (unit_uid, unit_id, is_new) VALUES ('1', '10', '1'), ('2', '10', '1');"
            "INSERT INTO m_quest_stage (stage_id, area_id, stage_name) VALUES (301, 30, 's');");
        // keep takes a reference of its own and release then gives up the one from new. The other
        // way round, the object would be deleted at count zero before keep could hold it.
        controller = keep(new GachaController());
        controller->release();
    }
    // A std::string must not be built from a null pointer, so a missing text becomes a readable
    // marker in the failure message.
    static std::string txt(GachaController* c) { return c->getModalDigTxt() ? c->getModalDigTxt() : "<null>"; }
    GachaController* controller = nullptr;
};

// Each row sets the user, type and cost, calls check once and reads back the reason, the maximum
// and the text it left behind. Type 1 pays with magic stones, type 2 with friend points. One
// controller serves the rows in turn, so each check has to overwrite the state of the one before.
TEST_F(GachaControllerTest, TheCheckBeforeADraw) {
    struct Case {
        const char *type, *cost, *stones, *points, *unitNum;
        // The price is cost times count: 3 draws at 50 need 150 and fail on 120 stones. A count of
        // 0 passes and costs nothing.
        unsigned int count;
        bool ok;
        // 0 for a pass, 2 when the balance is short, 1 when the box is full. The box table holds
        // two units, so a unit_num of 1 gives reason 1 even with 9999 stones, while a unit_num of
        // 2 with count 0 still passes.
        int reason;
        // Whole draws the balance covers, capped at 5, and 0 after a refusal: 120 / 50 gives 2,
        // 120 / 10 gives 12 and so 5. A cost of 0 gives 5 without a division. The cap does not
        // limit count, as 10 friend point draws pass with a maximum of 5.
        unsigned int max;
        // Counts 5 and 10 get the multi-draw wording, 0, 1 and 3 the plain one. Friend points
        // carry thousands separators, and a balance of -30 is shown as 0.
        const char* text;
    } cases[] = {
        {"1", "50", "120", "0", "10", 1, true, 0, 2, "魔石50個を消費し召喚します。\n所持魔石数: 120個 → 70個"},
        {"1", "50", "120", "0", "10", 3, false, 2, 0, "魔石が足りません。\n購入しますか？\n所持魔石数: 120個"},
        {"1", "10", "120", "0", "10", 5, true, 0, 5, "魔石50個を消費し5連召喚します。\n所持魔石数: 120個 → 70個"},
        {"1", "10", "120", "0", "10", 3, true, 0, 5, "魔石30個を消費し召喚します。\n所持魔石数: 120個 → 90個"},
        {"2", "200", "0", "12345", "10", 10, true, 0, 5,
         "フレンドpt2,000を消費し10連召喚します。\n所持フレンドpt 12,345pt → 10,345pt"},
        {"2", "200", "0", "12345", "10", 1, true, 0, 5,
         "フレンドpt200を消費し召喚します。\n所持フレンドpt 12,345pt → 12,145pt"},
        {"2", "200", "0", "150", "10", 1, false, 2, 0, "フレンドptが足りません。\n現在のフレンドpt 150pt"},
        {"1", "50", "9999", "0", "1", 1, false, 1, 0, "ユニットBOXがいっぱいです。拡張しますか？"},
        {"1", "50", "120", "0", "2", 0, true, 0, 2, "魔石0個を消費し召喚します。\n所持魔石数: 120個 → 120個"},
        {"1", "50", "-30", "0", "10", 1, false, 2, 0, "魔石が足りません。\n購入しますか？\n所持魔石数: 0個"},
        {"1", "0", "5", "0", "10", 1, true, 0, 5, "魔石0個を消費し召喚します。\n所持魔石数: 5個 → 5個"},
    };
    for (const Case& c : cases) {
        setUser({{"magic_stone_num", c.stones}, {"friend_point", c.points}, {"unit_num", c.unitNum}});
        controller->setType(c.type);
        controller->setCost(c.cost);
        EXPECT_EQ(c.ok, controller->check(GachaController::GACHA_PAID, c.count)) << c.text;
        EXPECT_EQ(c.reason, controller->getCheckedReason()) << c.text;
        EXPECT_EQ(c.max, controller->getMaxCount()) << c.text;
        EXPECT_EQ(c.text, txt(controller));
    }
    // Another type changes neither the reason nor the text.
    controller->setType("3");
    // Runs on the last row's leftovers, cost 0 and 5 stones. The refusal comes with reason 0, so a
    // caller has to look at the return value before the reason. A new last row in the table would
    // change the text expected here.
    EXPECT_FALSE(controller->check(GachaController::GACHA_FREE, 1));
    EXPECT_EQ(0, controller->getCheckedReason());
    EXPECT_EQ("魔石0個を消費し召喚します。\n所持魔石数: 5個 → 5個", txt(controller));
}

// The steps build on each other: the list answer supplies the id 77 and the cost 50 that the draw,
// the drop rate request and the balance below rely on.
TEST_F(GachaControllerTest, ListAndDrawRequests) {
    setUser({{"magic_stone_num", "300"}, {"unit_num", "10"}});
    answer("gacha/list", R"({"id":"77","cost":"50"})");
    controller->setType("1");
    ASSERT_TRUE(controller->getGachaList(listener, kResult));
    EXPECT_EQ("GachaComplete_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("77", controller->getGachaId());
    EXPECT_EQ("50", controller->getCost());
    // The tag must be an Integer object; another type makes the cast null, which the assertion
    // stops before it is read.
    auto* tag = dynamic_cast<engine::Integer*>(listener->last()->objectForKey("tag"));
    ASSERT_NE(nullptr, tag);
    EXPECT_EQ(0, tag->getValue());
    EXPECT_EQ("dictionary", text(listener->last(), "data-type"));

    // Unit 5 is not in the box yet. The extra key server_only must not keep its row from being
    // stored.
    answer("gacha/lot", R"({"gacha_count":"10","unlock_stage_ids":["301"],"unit_records":[
        {"unit_uid":"5","unit_id":"12","level":"1","server_only":"x"}]})");
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(10), "count");
    ASSERT_TRUE(controller->drawGacha(listener, kResult, GachaController::GACHA_PAID, params));
    ASSERT_TRUE(waitFor(listener, 2));
    // 300 stones less 10 draws at 50 leave -200. The draw goes out without a call to check, so
    // nothing here stops it for lack of stones.
    EXPECT_EQ("-200", userValue("magic_stone_num")) << "no floor at 0";
    EXPECT_EQ("1", text(rowOf("SELECT is_new FROM u_unitbox WHERE unit_uid='5'"), "is_new"));
    // Unit 1 came in with the flag set, so this shows that a draw clears it on older units and
    // leaves it on the new one.
    EXPECT_EQ("0", text(rowOf("SELECT is_new FROM u_unitbox WHERE unit_uid='1'"), "is_new"));
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_collection WHERE unit_id='12'").size());
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_quest_stage WHERE stage_id='301'").size());
    EXPECT_EQ(1, dynamic_cast<engine::Integer*>(listener->last()->objectForKey("tag"))->getValue());

    answer("gacha/result", R"({"gacha_count":"0"})");
    controller->getResult(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 3));
    // The result request reports the same tag as the draw, so a receiver cannot tell the two apart
    // by it.
    EXPECT_EQ(1, dynamic_cast<engine::Integer*>(listener->last()->objectForKey("tag"))->getValue());
    controller->getGachaDropRate(listener, kResult, GachaController::GACHA_PAID, 0);
    ASSERT_TRUE(waitFor(listener, 4));
    EXPECT_EQ(3, dynamic_cast<engine::Integer*>(listener->last()->objectForKey("tag"))->getValue());

    controller->setType("");
    controller->getGachaList(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 5));
    EXPECT_EQ("77", controller->getGachaId()) << "no type: the answer's id is not taken";

    std::vector<Sent> s = sent();
    ASSERT_EQ(5u, s.size());
    EXPECT_EQ("1", s[0].param("type"));
    EXPECT_EQ("gacha/lot", s[1].func);
    EXPECT_EQ("77", s[1].param("gacha_id"));
    EXPECT_EQ("10", s[1].param("count"));
    EXPECT_EQ("gacha/result", s[2].func);
    EXPECT_FALSE(s[2].hasParams);
    EXPECT_EQ("77", s[3].param("gacha_id"));
    // Without a type the request still carries a params dictionary, though an empty one, unlike
    // gacha/result above, which carries none.
    EXPECT_TRUE(s[4].hasParams);
    EXPECT_TRUE(s[4].params.empty());
}

TEST_F(GachaControllerTest, SaleEndedLeadsToTheLotteryTop) {
    N_UI::BaseScene* host = makeHost(false);
    struct Case {
        const char *code, *title, *text;
    } cases[] = {{"1120201", "販売終了", "このガチャは販売終了しました\nガチャTOPへ戻ります"},
                 {"1120202", "未販売", "このガチャは販売しておりません\nガチャTOPへ戻ります"}};
    for (const Case& c : cases) {
        m_server->script("gacha/lot", standin::ScriptedAnswer::error(c.code, "x"));
        // Switched on by hand, so that finding it off after the press shows the error path ended
        // it.
        listener->startLoadingAnime(false);
        controller->drawGacha(listener, kResult, GachaController::GACHA_PAID, nullptr);
        ASSERT_TRUE(pumpUntil([] { return hasDialog(); })) << c.code;
        EXPECT_EQ(c.title, dialogTitle());
        EXPECT_EQ(c.text, dialogText());
        // The scene change hangs on the button, so the selected button and the current layer are
        // read after the press.
        pressDialog();
        EXPECT_FALSE(listener->getLoading());
        EXPECT_EQ(N_UI::BaseScene::kSceneSummon, host->getSelectedButton());
        EXPECT_NE(nullptr, dynamic_cast<N_UI::GachaListScene*>(host->getCurrentLayer()));
        // Lets pending work run out before the next case scripts the same request again.
        settle();
    }
}

}  // namespace
