// The unit box's requests as the server sees them, each reply mirrored into the unit box, the
// local status calculation, and the box's error dialogs.
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/UnitBoxController.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"

using namespace road;

namespace {

// Every request in these tests reports to this one callback, so results from different calls line
// up in the listener in order of arrival.
const auto kResult = callfuncO_selector(Listener::onResult);

// Starts with two unit masters, a user with 120 places and 500 money, and an empty box. Tests that
// need units call storeUnits(), which also decides whether a list request reaches the server.
class UnitBoxControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Unit 10 grows by type 1, with rows at levels 1, 25 and 50, its maximum. Unit 11 grows by
        // type 2, with a single row at 30 and none at its maximum 60. The gaps are needed by the
        // status test.
        sql("INSERT INTO m_unit (unit_id, name, rarity, cost, race_id, unit_type, atk, hp, atk_max, hp_max, "
            "max_level, growth_type_id, growth_pattern_id) VALUES "
            "(10, '剣士', 3, 12, 2, 1, 100, 300, 1000, 900, 50, 1, 1), (11, '竜', 5, 20, 4, 2, 1, 10, 2, 20, 60, 2, 1);"
            "INSERT INTO m_unit_growth_type (type, level, rarity, growth_rate) VALUES "
            "(1, 1, 3, 0), (1, 25, 3, 50), (1, 50, 3, 100), (2, 30, 5, 50);");
        setUser({{"unit_num", "120"}, {"money", "500"}});
        controller = keep(new UnitBoxController());
        // Gives up the reference from new at once. The plain pointer stays usable because keep()
        // holds the controller for the test.
        controller->release();
    }

    // Units 10 and 12 are two copies of unit_id 10, so unique id and master id can be told apart.
    // Accessory 70 is worn by unit 10, which lets the sale show what becomes of it.
    void storeUnits() {
        sql("INSERT INTO u_unitbox (unit_uid, unit_id, level, is_using, favorite_flg, unit_nickname, accessory_uid) "
            "VALUES ('10', '10', '5', '0', '0', '', '70'), ('11', '11', '9', '0', '0', '', ''), "
            "('12', '10', '1', '0', '0', '', '');"
            "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES ('70', '4', '10', '10');");
    }

    UnitBoxController* controller = nullptr;
};

TEST_F(UnitBoxControllerTest, TheListIsMirroredThenServedFromTheBox) {
    // The reply claims four units but lists three, so the server's count and a count of the box
    // differ. Unit 99 has no master row, and unit 3 leaves out the flags.
    answer("unit", R"({"unit_count":"4","unit":[
        {"unit_uid":"1","unit_id":"10","level":"3","is_using":"2","favorite_flg":"0","loved_flg":"1","ability_1":"1"},
        {"unit_uid":"2","unit_id":"99","level":"1","is_using":"-1","favorite_flg":"1","server_only":"x"},
        {"unit_uid":"3","unit_id":"11","level":"7"}]})");
    ASSERT_TRUE(controller->getUnitBox(listener, kResult));
    EXPECT_EQ("ubUnitBoxComplete_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));

    std::vector<Sent> s = sent();
    ASSERT_EQ(1u, s.size());
    EXPECT_EQ("unit", s[0].func);
    EXPECT_FALSE(s[0].hasParams);

    engine::Dictionary* r = listener->last();
    EXPECT_EQ("array", text(r, "data-type"));
    // The reply has no unit_num; the 120 is the user's stored value.
    EXPECT_EQ("120", text(r, "unit_num"));
    EXPECT_EQ("4", text(r, "unit_count"));
    auto* data = dynamic_cast<ModelContainer*>(r->objectForKey("data"));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(3u, data->count());
    EXPECT_EQ(1u, r->retainCount());  // the listener's one reference

    // The stored row merges reply and master. A use mark of "2" becomes "1", "-1" stays, and
    // missing flags become "0". Unit 99, unknown to the masters, gets "1" for rarity, cost, race
    // and type.
    struct Expect {
        const char *uid, *rarity, *cost, *race, *type, *using_, *favorite;
    } expect[] = {{"1", "3", "12", "2", "1", "1", "0"}, {"2", "1", "1", "1", "1", "-1", "1"},
                  {"3", "5", "20", "4", "2", "0", "0"}};
    for (const Expect& e : expect) {
        engine::Dictionary* stored = rowOf(std::string("SELECT * FROM u_unitbox WHERE unit_uid='") + e.uid + "'");
        ASSERT_NE(nullptr, stored) << e.uid;
        EXPECT_EQ(e.rarity, text(stored, "rarity")) << e.uid;
        EXPECT_EQ(e.cost, text(stored, "cost")) << e.uid;
        EXPECT_EQ(e.race, text(stored, "race_id")) << e.uid;
        EXPECT_EQ(e.type, text(stored, "unit_type")) << e.uid;
        EXPECT_EQ(e.using_, text(stored, "is_using")) << e.uid;
        EXPECT_EQ(e.favorite, text(stored, "favorite_flg")) << e.uid;
    }
    EXPECT_EQ("120", text(rowOf("SELECT unit_num FROM u_unitbox_info"), "unit_num"));

    // Now the box answers during the call and nothing is sent.
    ASSERT_TRUE(controller->getUnitBox(listener, kResult));
    // Checked without waiting: the second result has to be there when the call returns.
    ASSERT_EQ(2u, listener->results.size());
    // Now the units in the box are counted, which gives 3 where the server had said 4.
    EXPECT_EQ("3", text(listener->last(), "unit_count"));
    EXPECT_EQ("120", text(listener->last(), "unit_num"));
    EXPECT_EQ(1u, sent().size());

    // load empties the box first, so it always asks.
    answer("unit", R"({"unit_count":"0","unit":[]})");
    ASSERT_TRUE(controller->load(listener, kResult));
    ASSERT_TRUE(waitFor(listener, 3));
    EXPECT_EQ(2u, sent().size());
}

TEST_F(UnitBoxControllerTest, RequestsCarryTheirParams) {
    // Shows up as dl_check_skip in the params of the list request, which otherwise has none.
    controller->setDownloadCheckSkipFlg(true);
    storeUnits();
    // The units just stored would make the box answer by itself, and every index into the sent
    // requests below would shift by one.
    UnitBox::getInstance()->removeAll();  // the list request asks the server
    UnitBox::destroyInstance();
    controller->getUnitBox(listener, kResult);
    // Settling after each call keeps the requests apart and in order, so the sent list can be read
    // by position.
    settle();
    controller->extendsUnitBox(listener, kResult);
    settle();
    controller->setFavoriteUnit(listener, kResult, engine::String::create("11"));
    settle();
    controller->cancelFavoriteUnit(listener, kResult, engine::String::create("12"));
    settle();
    controller->sellUnit(listener, kResult, texts({"10", "11", "12"}));
    settle();
    // An empty selection is still sent, with an empty unit_list, and is not dropped on the way.
    controller->sellUnit(listener, kResult, engine::Array::create());
    settle();
    controller->updateUnitNickName(listener, kResult, row({{"unit_uid", "10"}, {"nickname", "たま"}}));
    // Read before settling, while the nickname request is the latest one. The tag ends in the
    // number of the request kind, 5 here and 0 for the list.
    EXPECT_EQ("ubUnitBoxComplete_5", controller->getTag());
    settle();

    std::vector<Sent> s = sent();
    ASSERT_EQ(7u, s.size());
    EXPECT_EQ("unit", s[0].func);
    EXPECT_EQ("1", s[0].param("dl_check_skip"));
    EXPECT_EQ("unit/extends_unitbox", s[1].func);
    EXPECT_FALSE(s[1].hasParams);
    EXPECT_EQ("unit/favorite", s[2].func);
    EXPECT_EQ("11", s[2].param("unit_uid"));
    // Setting and cancelling use the same function and differ only in regist, "1" against "0".
    EXPECT_EQ("1", s[2].param("regist"));
    EXPECT_EQ("0", s[3].param("regist"));
    EXPECT_EQ("unit/sell", s[4].func);
    EXPECT_EQ("10,11,12", s[4].param("unit_list"));
    EXPECT_EQ("", s[5].param("unit_list"));
    EXPECT_EQ("unit/nickname", s[6].func);
    EXPECT_EQ("たま", s[6].param("nickname"));
    EXPECT_EQ("10", s[6].param("unit_uid"));
}

TEST_F(UnitBoxControllerTest, SaleFavouriteAndNicknameAreMirrored) {
    storeUnits();
    answer("unit/sell", R"({"price":"300","money_before":"500","money_after":"800","rare_coin":"1",
        "rare_coin_before":"2","rare_coin_after":"3","sold_list":["10","12"]})");
    controller->sellUnit(listener, kResult, texts({"10", "12"}));
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("300", text(listener->last(), "price"));
    EXPECT_EQ("3", text(listener->last(), "rare_coin_after"));
    // The new amount is the reply's money_after; it is not worked out from the price.
    EXPECT_EQ("800", userValue("money"));
    // The box is trimmed by the reply's sold_list: 10 and 12 go and 11 remains.
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_unitbox").size());
    // The accessory outlives the unit that wore it: its row stays and only the owner is cleared.
    EXPECT_EQ("", text(rowOf("SELECT * FROM u_accessory WHERE accessory_uid='70'"), "unit_uid"));

    answer("unit/favorite", R"({"unit_uid":"11","regist":"1"})");
    controller->setFavoriteUnit(listener, kResult, engine::String::create("11"));
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_EQ("1", text(rowOf("SELECT * FROM u_unitbox WHERE unit_uid='11'"), "favorite_flg"));
    EXPECT_EQ("11", text(listener->last(), "unit_uid"));

    answer("unit/nickname", R"({"unit_uid":"11","unit_nickname":"ぽち"})");
    // The request calls the name nickname, while the reply and the stored row call it
    // unit_nickname.
    controller->updateUnitNickName(listener, kResult, row({{"unit_uid", "11"}, {"nickname", "ぽち"}}));
    ASSERT_TRUE(waitFor(listener, 3));
    EXPECT_EQ("ぽち", text(rowOf("SELECT * FROM u_unitbox WHERE unit_uid='11'"), "unit_nickname"));
    EXPECT_EQ("ぽち", text(listener->last(), "unit_nickname"));

    // A unit the box lacks is skipped, and the reply still reaches the screen.
    answer("unit/favorite", R"({"unit_uid":"404","regist":"1"})");
    controller->setFavoriteUnit(listener, kResult, engine::String::create("404"));
    ASSERT_TRUE(waitFor(listener, 4));
    EXPECT_TRUE(rowsOf("SELECT * FROM u_unitbox WHERE unit_uid='404'").empty());

    answer("unit/extends_unitbox", R"({"unit_num":"125","magic_stone_num":"3"})");
    controller->extendsUnitBox(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 5));
    EXPECT_EQ("125", text(listener->last(), "unit_num"));
}

TEST_F(UnitBoxControllerTest, SortedViewsKeepTheirOrder) {
    storeUnits();
    // True sorts downwards: of the levels 5, 9 and 1 the 9 of unit 11 comes first. Positions given
    // to getUnitItem refer to the latest sorted view.
    engine::Dictionary* r = controller->getSortedUnitBox("level", true);
    EXPECT_EQ("3", text(r, "unit_count"));
    EXPECT_EQ("11", text(controller->getUnitItem(0), "unit_uid"));
    // The form for several keys takes one direction per column, here upwards, so unit 12 at level
    // 1 leads.
    controller->getSortedUnitBox(std::vector<std::string>{"u_unitbox.level"}, std::vector<bool>{false});
    EXPECT_EQ("12", text(controller->getUnitItem(0), "unit_uid"));
    // Three units fill positions 0 to 2; the first position past the end gives null.
    EXPECT_EQ(nullptr, controller->getUnitItem(3));
    // The name is in the master row, not in the box row, so the item joins the two.
    EXPECT_EQ("剣士", text(controller->getUnitItemFromUnitUid(10), "name"));
    EXPECT_EQ(nullptr, controller->getUnitItemFromUnitUid(404));
}

TEST_F(UnitBoxControllerTest, StatusAtALevel) {
    // A growth rate is a percentage of the way from base to maximum. Unit 10 at level 25 has rate
    // 50: 100 + 900 * 0.5 = 550 attack and 300 + 600 * 0.5 = 600 health. Halves round up, as unit
    // 11 shows.
    struct Case {
        int unit, level;
        const char *atk, *hp;
    } cases[] = {
        {10, 1, "100", "300"},    // rate 0
        {10, 25, "550", "600"},   // rate 50
        {10, 50, "1000", "900"},  // at the maximum with rate 100
        {10, 40, "100", "300"},   // no growth row: the level-1 values
        {11, 30, "2", "15"},      // 1 + 0.5 = 1.5, + 0.5 = 2
    };
    for (const Case& c : cases) {
        engine::Dictionary* status = controller->calculateStatus(c.unit, c.level);
        ASSERT_NE(nullptr, status);
        EXPECT_EQ(c.atk, text(status, "atk")) << c.unit << " at " << c.level;
        EXPECT_EQ(c.hp, text(status, "hp")) << c.unit << " at " << c.level;
        EXPECT_EQ(std::to_string(c.level), text(status, "level"));
    }
    // At the maximum without a growth row the maximum still applies.
    engine::Dictionary* top = controller->calculateStatus(11, 60);
    // Level 60 is the maximum of unit 11, so attack 2 and health 20 are its maximum values. Below
    // the maximum, a missing row gives the base values instead.
    EXPECT_EQ("2", text(top, "atk"));
    EXPECT_EQ("20", text(top, "hp"));
    // Without a master row there is nothing to calculate from, and the result is null.
    EXPECT_EQ(nullptr, controller->calculateStatus(77, 1));
}

TEST_F(UnitBoxControllerTest, ErrorCodesShowTheirDialogs) {
    struct Case {
        const char *code, *title, *text;
    } cases[] = {
        {"180501", "禁則文字", "その文字は使用できません\n"},
        {"180502", "", "文字数が\nオーバーしています"},
        {"180201", "", "これ以上モンスターBOXを拡張することは出来ません"},
        {"180202", "", "必要な魔石の数が足りません"},
    };
    // The dialogs act on a scene, so a host showing the unit layer is in place before the first
    // error arrives.
    N_UI::BaseScene* host = makeHost(false);
    host->replaceAllLayers(N_UI::loadCCB2(N_UI::UnitLayer::kLoaderInfo), true, true);
    for (const Case& c : cases) {
        m_server->script("unit/nickname", standin::ScriptedAnswer::error(c.code, "x"));
        // Started by hand, so that the check after the button press can show that the dialog ended
        // it.
        listener->startLoadingAnime(false);
        controller->updateUnitNickName(listener, kResult, row({{"unit_uid", "1"}, {"nickname", "x"}}));
        // The wait is for the dialog and not for a result, because a failed request delivers none
        // to the listener.
        ASSERT_TRUE(pumpUntil([] { return hasDialog(); })) << c.code;
        EXPECT_EQ(c.title, dialogTitle()) << c.code;
        EXPECT_EQ(c.text, dialogText()) << c.code;
        pressDialog();
        EXPECT_FALSE(listener->getLoading()) << c.code;
        EXPECT_FALSE(hasDialog());
        // -1 means that no button was chosen, so these known codes lead nowhere.
        EXPECT_EQ(-1, host->getSelectedButton()) << "the screen stays";
    }
    EXPECT_TRUE(listener->results.empty());

    // Any other code: the generic dialog, and its button leads to the unit menu.
    m_server->script("unit/sell", standin::ScriptedAnswer::error("999", "x"));
    // A modal dialog is already open on the host, so the check further down shows that the button
    // closes that one too.
    host->addModalDlg(engine::Node::create());
    controller->sellUnit(listener, kResult, texts({"1"}));
    ASSERT_TRUE(pumpUntil([] { return hasDialog(); }));
    EXPECT_EQ("エラーが発生しました(999)", dialogTitle());
    pressDialog();
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(N_UI::BaseScene::kSceneUnit, host->getSelectedButton());
    // The layer is checked besides the selected button, so the unit menu is really on display.
    EXPECT_NE(nullptr, dynamic_cast<N_UI::UnitLayer*>(host->getCurrentLayer()));
}

}  // namespace
