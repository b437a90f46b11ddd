// The missions from a badge result: the sort, the header, the rows' arithmetic, reports with
// exactly "mission" and "order", the next-order cases, the error dialogs, reward texts and
// pictures per item type, the detail, and a closed record dropped after OK.
#include <gtest/gtest.h>

#include "Classes/UI/Arena/ArenaFixture.h"
#include "UI/ControlButton.h"
#include "UI/Mission/MissionDetaileLayer.h"
#include "UI/Mission/MissionInfoItem.h"
#include "UI/Mission/MissionInfoLayer.h"
#include "UI/Mission/MissionRecord.h"
#include "UI/Mission/MissionScrollView.h"
#include "UI/MyPage/MyPage.h"
#include "UI/NetworkDialog.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/device/JsonReader.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "model/RowValue.h"
#include "services/JsonBridge.h"
#include "support/TestSupport.h"

using N_UI::MissionInfoLayer;
using N_UI::MissionRecord;

namespace arenatest {
namespace {

// Converts before disposing, because the parsed root cannot be read once it is disposed of. The
// result is null when the JSON's top level is not a dictionary.
engine::Dictionary* parse(const std::string& json) {
    engine::JsonNode* root = engine::JsonReader::parse(json);
    auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(root));
    engine::JsonReader::dispose(root);
    return d;
}

// Runs the mission list and its detail against one parsed badge result. The screens work on the
// same record dictionaries the tests read, so a test can check a report's effect through record()
// and missions() without asking the screen, and can change a record before a reload to set up the
// next step.
class MissionTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        kind(10, "ソード");
        unit(501, 10, 12);
        decks(1, {{501}});
        // Three orders make the total in the header's "n/3" and its percentage. The material and
        // accessory rows back the reward pictures of types 5 and 7.
        sql("INSERT INTO m_mission_order (order_id, name) VALUES (11, 'x'), (21, 'y'), (31, 'z');"
            "INSERT INTO m_recipe_material (recipe_material_id, name, rarity) VALUES (5, '鉄', 2);"
            "INSERT INTO m_accessory (accessory_id, name, rarity) VALUES (7, '指輪', 3);");
        // Frames for the rewards drawn as plain sprites: item type 1, and type 2 with ids 1 and 2.
        sheet("mission_test.plist", {"02_icn_money.png", "02_icn_diamond.png", "02_icn_friend_point.png"});
        setUser({{"user_id", "500"}, {"name", "テスト"}, {"leader_unit_uid", "501"}});
        host = enterHost();
        badge = keep(parse(testsupport::readFile(testsupport::sourceDir() + "/tests/Classes/UI/Arena/badge_missions.json")));
    }
    // The home screen's mission list dictionary.
    engine::Dictionary* missions() {
        // Two levels share one name: this "missions" is a dictionary holding the "cleared" count
        // and, again under "missions", the array of records.
        auto* data = dynamic_cast<engine::Dictionary*>(badge->objectForKey("data"));
        return data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("missions")) : nullptr;
    }
    // Dereferences missions() unchecked, so the badge file must hold data.missions. The index in
    // record() is a position in the array as it stands now, which a sort or a dropped record
    // changes.
    engine::Array* records() { return dynamic_cast<engine::Array*>(missions()->objectForKey("missions")); }
    engine::Dictionary* record(int i) { return dynamic_cast<engine::Dictionary*>(records()->objectAtIndex(i)); }
    // Loads before pushing, so the list is already sorted and built when it comes into view.
    // Returns null when the layer cannot be loaded, hence the ASSERT_NE in the callers before
    // first use.
    MissionInfoLayer* open() {
        auto* s = dynamic_cast<MissionInfoLayer*>(N_UI::loadCCB2(MissionInfoLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        engine::Dictionary* wrap = engine::Dictionary::create();
        // Wraps the list's dictionary under "data", the key it has to sit under for load().
        wrap->setObject(missions(), "data");
        s->load(wrap, nullptr);
        push(s);
        return s;
    }
    // The subjects in the array's present order. The screen sorts this array itself, so the result
    // shows both the sort and the removal of closed missions.
    std::vector<std::string> order() {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < records()->count(); ++i) out.push_back(RowValue::text(record(static_cast<int>(i)), "subject"));
        return out;
    }
    // Picks the mission rows out of the list's children and skips the others, such as the header's
    // nodes. The rows come in child order, which is top to bottom and matches the record indexes.
    static std::vector<N_UI::MissionInfoItem*> rows(MissionInfoLayer* s) {
        std::vector<N_UI::MissionInfoItem*> out;
        if (engine::Array* children = s->getList()->getChildren())
            for (engine::Object* o : children->objects())
                if (auto* r = dynamic_cast<N_UI::MissionInfoItem*>(o)) out.push_back(r);
        return out;
    }
    void serveNext(const std::string& dataJson) { serveData("mission/report", dataJson); }
    // The last dialog in the running scene's list, or null while none is open, so it can serve as
    // a waiting condition.
    static N_UI::NetworkModalDlg* errorDialog() {
        auto open = N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene());
        return open.empty() ? nullptr : dynamic_cast<N_UI::NetworkModalDlg*>(open.back());
    }
    // A reward entry with its numbers held as text, the same form the JSON answers use.
    static engine::Dictionary* entry(const char* type, const char* id, const char* value) {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(engine::String::create(type), "item_type");
        d->setObject(engine::String::create(id), "item_id");
        d->setObject(engine::String::create(value), "value");
        return d;
    }
    engine::Dictionary* badge = nullptr;
    N_UI::BaseScene* host = nullptr;
};

TEST_F(MissionTest, TheListSortsByProgressAndShowsTheHeaderAndRows) {
    MissionInfoLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(MissionInfoLayer::kNodeTag, s->getTag());
    // 0.5, 0.5, 1.2 and a target of 0 (ratio 0): the exchange sort puts b before a.
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a", "d"}), order());
    // The ratio is stored on the record as text with six decimals: 12 of 10 gives 1.200000. A
    // target of 0 gives 0 rather than a division by zero, which puts that mission last.
    EXPECT_EQ("0.000000", RowValue::text(record(3), "sort"));
    EXPECT_EQ("1.200000", RowValue::text(record(0), "sort"));
    N_UI::MissionScrollView* list = s->getList();
    ASSERT_NE(nullptr, list);
    // The 1 is the badge's own "cleared" value and the 3 counts the rows of m_mission_order.
    // Neither is the number of records, which is 4.
    EXPECT_EQ("(1/3項目達成)", text(list->getHead()));
    EXPECT_EQ("33％", text(list->getCompRate()));

    auto shown = rows(s);
    ASSERT_EQ(4u, shown.size());
    const float h = shown[0]->getContentSize().height;
    const float header = list->getCompRateNode()->getContentSize().height + 55;
    // Each row takes its height and a gap of 5, then come the header and 10 more. With h = 100 and
    // a header of 95 that is 400 + 20 + 95 + 10 = 525.
    const float height = 4 * h + 4 * 5 + header + 10;
    EXPECT_FLOAT_EQ(height, list->getContentSize().height);
    EXPECT_FLOAT_EQ(height - 55, list->getCompRateNode()->getPositionY());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Measured from the bottom up to a row's middle. With the same numbers row 0 lies at 525 -
        // 95 - 10 - 50 = 370 and row 3 at 370 - 315 = 55, which leaves the last gap of 5 below it.
        EXPECT_FLOAT_EQ(height - header - 10 - h * 0.5f - i * (h + 5), shown[static_cast<size_t>(i)]->getPositionY());
        // The row holds the very record, not a copy, so a report that changes the record shows
        // once the list is rebuilt.
        EXPECT_EQ(record(i), shown[static_cast<size_t>(i)]->getItemData());
    }
    // In list order c, b, a, d. The text keeps 12/10 although the gauge stops at full, and the
    // mission with target 0 counts as not achieved and has no reward picture.
    const struct {
        const char* advance;
        bool achieved;
        float gauge;
        unsigned int pictures;
    } cells[] = {{"12/10", true, 1.0f, 1}, {"10/20", false, 0.5f, 1}, {"5/10", false, 0.5f, 1}, {"0/0", false, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        N_UI::MissionInfoItem* r = shown[static_cast<size_t>(i)];
        EXPECT_EQ(cells[i].advance, text(r->member("advance")));
        EXPECT_EQ(cells[i].achieved, r->member("colorFrm")->isVisible());
        EXPECT_EQ(cells[i].achieved, r->member("clearPict")->isVisible());
        EXPECT_NEAR(cells[i].gauge, gaugeFraction(r->member("gage"), 150), 0.01f);
        EXPECT_EQ(cells[i].pictures, r->member("itemPict")->getChildrenCount());
        EXPECT_EQ(RowValue::text(record(i), "subject"), text(r->member("missionTitle")));
    }
    auto* view = s->getScrollView();
    // The content's origin is its lower left corner, so a view of 600 over a content of 800 needs
    // the offset -200 to bring the content's top to the view's top.
    EXPECT_FLOAT_EQ(view->getViewSize().height - view->getContentSize().height, view->getContentOffset().y)
        << "scrolled to the top";
}

TEST_F(MissionTest, AnEmptyListOrNoOrdersShowTheHeaderOnly) {
    // Both changes must precede open(), which builds the header and the rows from them.
    sql("DELETE FROM m_mission_order;");
    records()->removeAllObjects();
    MissionInfoLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(rows(s).empty());
    // The 1 stays although no record is left, because it is read from "cleared" and not counted
    // from the list.
    EXPECT_EQ("(1/0項目達成)", text(s->getList()->getHead()));
    EXPECT_EQ("0％", text(s->getList()->getCompRate())) << "no orders: 0 %, not a division by zero";
    // The height formula with no rows: the rate node plus 55 for the header and 10 more, which
    // makes 65.
    EXPECT_FLOAT_EQ(s->getList()->getCompRateNode()->getContentSize().height + 65, s->getList()->getContentSize().height);
}

TEST_F(MissionTest, AnAchievedRowReportsAtOnceAndTheListFollowsTheNextOrder) {
    // The answer must be in place before the tap. Its order_value of 20 lies above the player's
    // 12, so the mission stays open with a new target.
    serveNext(R"({"next":{"order_id":"32","order_value":"20","description":"dc2","subject":"c2"},)"
              R"("next_rewards":[{"item_type":"3","item_id":"10","value":"1"}]})");
    MissionInfoLayer* s = open();
    ASSERT_NE(nullptr, s);
    // Taken before the tap and used afterwards in place of an index, so the checks follow this
    // record wherever a sort moves it.
    engine::Dictionary* c = record(0);
    tap(rows(s)[0]);
    waitIdle();
    auto sent = requestsTo("mission/report");
    ASSERT_EQ(1u, sent.size());
    engine::Dictionary* params = paramsOf(sent[0]);
    EXPECT_EQ(2u, params->count());
    EXPECT_EQ("3", RowValue::text(params, "mission"));
    EXPECT_EQ("31", RowValue::text(params, "order"));
    EXPECT_EQ(s, top()) << "no detail opened";

    // The dialog shows the reported order's reward; the record already holds the next order.
    EXPECT_TRUE(s->member("dlg")->isVisible());
    EXPECT_TRUE(s->member("shield")->isVisible());
    EXPECT_EQ("フレンドpt × 1,200", text(s->member("itemNameDlg")));
    EXPECT_EQ(1u, s->member("pictDlg")->getChildrenCount());
    EXPECT_EQ(1, cueStarts(1032));
    EXPECT_EQ("32", RowValue::text(c, "order_id"));
    EXPECT_EQ("c2", RowValue::text(c, "subject"));
    EXPECT_EQ("0", RowValue::text(c, "cleared")) << "12 is short of the next target";
    // The record's reward is already the next order's type 3, while the dialog still names the
    // friend points just earned.
    EXPECT_EQ("3", RowValue::text(MissionRecord::firstReward(c), "item_type"));
    EXPECT_EQ("12", RowValue::text(c, "user_value"));
    // This mark tells the next reload that one report is still to be counted. Until then the
    // header keeps its old number.
    EXPECT_EQ("1", RowValue::text(c, "reset"));

    // The back key works like OK: counted, sorted again, rebuilt.
    s->keyBackClicked();
    // Closing the dialog reloads the list: the mark goes and "cleared" rises from 1 to 2.
    EXPECT_FALSE(s->member("dlg")->isVisible());
    EXPECT_FALSE(c->objectForKey("reset"));
    EXPECT_EQ("2", RowValue::text(missions(), "cleared"));
    EXPECT_EQ("(2/3項目達成)", text(s->getList()->getHead()));
    // The percentage is cut off, not rounded: 2 of 3 is 66.7 and shows 66.
    EXPECT_EQ("66％", text(s->getList()->getCompRate()));
    EXPECT_EQ((std::vector<std::string>{"c2", "b", "a", "d"}), order()) << "0.6 stays first";
    EXPECT_EQ("12/20", text(rows(s)[0]->member("advance")));
    EXPECT_FALSE(rows(s)[0]->member("colorFrm")->isVisible());

    // Another report in the same visit shows only its own picture.
    record(0)->setObject(engine::String::create("1"), "cleared");
    // Without "next" the answer ends the mission. The record was set to cleared by hand, so that
    // the tap reports again instead of opening the detail.
    serveNext(R"({"next_rewards":[]})");
    // Rebuilds the rows from the changed record. Nothing is counted here, since the reset mark is
    // already gone.
    s->reload();
    tap(rows(s)[0]);
    waitIdle();
    // One child, not two: the picture from the first report has been removed from the dialog.
    EXPECT_EQ(1u, s->member("pictDlg")->getChildrenCount());
    EXPECT_EQ("ソード × 1", text(s->member("itemNameDlg")));
    // The reward dialog's OK takes its tap above the dialog's shield.
    tapTitled(s->member("dlg"), "OK");
    waitIdle();
    EXPECT_FALSE(s->member("dlg")->isVisible());
    EXPECT_EQ((std::vector<std::string>{"b", "a", "d"}), order()) << "the last order closes the mission";
    EXPECT_EQ("(3/3項目達成)", text(s->getList()->getHead()));
    EXPECT_EQ(3u, rows(s).size());
}

// Two marked records raise the count by one, yet both lose their mark. A second reload therefore
// adds nothing, and "cleared" goes from 1 to 2 and stays there.
TEST_F(MissionTest, OnePassCountsOneReportWhateverTheResetMarks) {
    MissionInfoLayer* s = open();
    ASSERT_NE(nullptr, s);
    const std::string before = RowValue::text(missions(), "cleared");
    for (int i : {0, 1}) record(i)->setObject(engine::String::create("1"), "reset");
    s->reload();
    EXPECT_EQ(std::to_string(std::stoi(before) + 1), RowValue::text(missions(), "cleared"));
    EXPECT_FALSE(record(0)->objectForKey("reset"));
    EXPECT_FALSE(record(1)->objectForKey("reset"));
    s->reload();  // nothing left to count
    EXPECT_EQ(std::to_string(std::stoi(before) + 1), RowValue::text(missions(), "cleared"));
}

// Checks applyNextOrder alone, without a screen. The player's value is 12 throughout, so a
// following target of 20 leaves the mission open and one of 12 is met at once, since reaching the
// target exactly is enough.
TEST_F(MissionTest, NextOrderCases) {
    const struct {
        const char* name;
        const char* data;
        const char* rewards;  // the record's
        const char* cleared;
        bool closed;
        const char* rewardType;  // after, of the record's first entry (null: none)
        const char* orderId;
    } cases[] = {
        {"a following order not yet met", R"({"next":{"order_id":"2","order_value":"20"},"next_rewards":[{"item_type":"3","item_id":"10","value":"1"}]})",
         R"([{"item_type":"1","item_id":"0","value":"5"}])", "0", false, "3", "2"},
        {"a following order already met", R"({"next":{"order_id":"2","order_value":"12"},"next_rewards":[{"item_type":"3","item_id":"10","value":"1"}]})",
         R"([{"item_type":"1","item_id":"0","value":"5"}])", "1", false, "3", "2"},
        {"the last order", R"({"next_rewards":[]})", R"([{"item_type":"1","item_id":"0","value":"5"}])", "1", true, "1", "1"},
        {"a next that is no dictionary", R"({"next":"none"})", R"([{"item_type":"1","item_id":"0","value":"5"}])", "1", true, "1", "1"},
        {"no following reward", R"({"next":{"order_id":"2","order_value":"20"},"next_rewards":[]})",
         R"([{"item_type":"1","item_id":"0","value":"5"}])", "0", false, "1", "2"},
        {"a record without rewards", R"({"next":{"order_id":"2","order_value":"20"},"next_rewards":[{"item_type":"3","item_id":"10","value":"1"}]})",
         "[]", "0", false, nullptr, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* r = parse(std::string(R"({"mission_id":"9","order_id":"1","order_value":"10","user_value":"12",)") +
                                      R"("cleared":"1","rewards":)" + c.rewards + "}");
        // With a "next" dictionary the record takes its order and "cleared" is worked out anew.
        // Without one the record gets "close" and keeps order 1 and its cleared state. The reset
        // mark is set either way, because a report was made in both cases.
        MissionRecord::applyNextOrder(r, parse(c.data), 12);
        EXPECT_EQ(c.cleared, RowValue::text(r, "cleared"));
        EXPECT_EQ(c.closed, r->objectForKey("close") != nullptr);
        EXPECT_EQ("1", RowValue::text(r, "reset"));
        EXPECT_EQ(c.orderId, RowValue::text(r, "order_id"));
        EXPECT_EQ("12", RowValue::text(r, "user_value"));
        EXPECT_EQ("9", RowValue::text(r, "mission_id"));
        // The following reward replaces an existing first entry only. With no following reward the
        // old type 1 stays, and a record whose list is empty stays empty even when a reward is
        // sent.
        engine::Dictionary* first = MissionRecord::firstReward(r);
        if (c.rewardType) {
            EXPECT_EQ(c.rewardType, RowValue::text(first, "item_type"));
        } else {
            EXPECT_EQ(nullptr, first);
        }
    }
}

// The amount has four digits so that grouping shows: types 1 and 2/2 write 1,200, while 2/1 and
// type 3 write 1200. Types 5 and 7 give the bare number, and 4, 6 and 9 give neither text nor
// picture.
TEST_F(MissionTest, RewardTextsAndPicturesByItemType) {
    const struct {
        const char* type;
        const char* id;
        const char* text;
        int picture;  // 0 none, 1 sprite, 3 unit, 5 material, 7 accessory
    } cases[] = {
        {"1", "0", "ゴールド × 1,200", 1}, {"2", "1", "魔石 × 1200", 1}, {"2", "2", "フレンドpt × 1,200", 1},
        {"3", "10", "ソード × 1200", 3},   {"5", "5", "1200", 5},        {"7", "7", "1200", 7},
        {"4", "1", "", 0},                 {"6", "1", "", 0},            {"9", "1", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.id);
        engine::Dictionary* e = entry(c.type, c.id, "1200");
        EXPECT_EQ(c.text, MissionRecord::rewardText(e));
        engine::Node* p = MissionRecord::rewardPicture(e);
        switch (c.picture) {
        case 0: EXPECT_EQ(nullptr, p); break;
        case 1: EXPECT_NE(nullptr, dynamic_cast<engine::Sprite*>(p)); break;
        case 3: {
            auto* u = dynamic_cast<N_UI::UnitItem*>(p);
            ASSERT_NE(nullptr, u);
            // The keys must be absent altogether, not just zero, in the data the unit's picture is
            // built from.
            EXPECT_FALSE(RowValue::has(u->getItemData(), "level"));
            EXPECT_FALSE(RowValue::has(u->getItemData(), "rarity"));
            break;
        }
        case 5: {
            auto* m = dynamic_cast<N_UI::MaterialItem*>(p);
            ASSERT_NE(nullptr, m);
            // The name label is blank although the material has a name in its table.
            EXPECT_EQ("", std::string(m->getNameLabel()->getString()));
            break;
        }
        case 7: EXPECT_NE(nullptr, dynamic_cast<N_UI::AccessoryItem*>(p)); break;
        }
    }
}

TEST_F(MissionTest, AnOpenRowOpensItsDetailAndAScrolledTouchNothing) {
    MissionInfoLayer* s = open();
    ASSERT_NE(nullptr, s);
    // After the sort the order is c, b, a, d, so index 2 is the mission at 5 of 10, which is not
    // achieved and leads to the detail.
    N_UI::MissionInfoItem* a = rows(s)[2];
    ASSERT_EQ("a", RowValue::text(a->getItemData(), "subject"));
    // The list's scroll flag stands for a drag that ended on the button: the release is sent directly.
    s->getList()->setIsScroll(true);
    a->btnDetail(nullptr, engine::kControlEventTouchUpInside);
    settleHost();
    EXPECT_EQ(s, top()) << "the touch moved the list";
    // The ignored release also clears the flag, so the next tap works. Left set, it would swallow
    // that one too.
    EXPECT_FALSE(s->getList()->getIsScroll());

    // The third row may lie outside the visible part, where a tap would miss it. The scrolling has
    // to settle before the tap.
    ASSERT_TRUE(scrollIntoView(a));
    settleHost();
    tap(a);
    settleHost();
    auto* detail = dynamic_cast<N_UI::MissionDetaileLayer*>(top());
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(N_UI::MissionDetaileLayer::kNodeTag, detail->getTag());
    EXPECT_GT(cueStarts(1002), 0);
    EXPECT_FLOAT_EQ(1.05f, a->member("itemNode")->getScale());
    EXPECT_EQ("5/10", text(detail->member("advance")));
    EXPECT_EQ("a", text(detail->member("missionTitle")));
    EXPECT_EQ("da", text(detail->member("mission")));
    EXPECT_EQ("ゴールド × 1,200", text(detail->member("itemName")));
    EXPECT_EQ(1u, detail->member("pict")->getChildrenCount());
    // The reward dialog's picture is already in place when the detail opens, before anything is
    // reported.
    EXPECT_EQ(1u, detail->member("pictDlg")->getChildrenCount());
    EXPECT_FALSE(dynamic_cast<engine::Control*>(detail->member("btnCommit"))->isEnabled());
    // With no reward dialog open the back key simply leaves the detail and sends nothing.
    detail->keyBackClicked();
    settleHost();
    EXPECT_EQ(s, top());
    EXPECT_TRUE(requestsTo("mission/report").empty());
}

TEST_F(MissionTest, AReportFromTheDetailIsCountedWhenTheListComesBack) {
    serveNext(R"({"next_rewards":[]})");
    MissionInfoLayer* s = open();
    ASSERT_NE(nullptr, s);
    engine::Dictionary* c = record(0);
    // Built by hand because a tap on an achieved row reports from the list and opens no detail. It
    // gets the same record the list holds, which is how its marks reach the list.
    auto* detail = dynamic_cast<N_UI::MissionDetaileLayer*>(N_UI::loadCCB2(N_UI::MissionDetaileLayer::kLoaderInfo));
    ASSERT_NE(nullptr, detail);
    detail->load(c, nullptr);
    push(detail);
    EXPECT_TRUE(dynamic_cast<engine::Control*>(detail->member("btnCommit"))->isEnabled());
    tap(detail->member("btnCommit"));
    waitIdle();
    ASSERT_EQ(1u, requestsTo("mission/report").size());
    EXPECT_TRUE(detail->member("dlg")->isVisible());
    // The answer has no "next", so the record is marked closed but stays in the array until the
    // list reloads.
    EXPECT_EQ("1", RowValue::text(c, "close"));
    detail->keyBackClicked();  // like OK: the dialog closes and the detail leaves
    settleHost();
    // Coming back into view makes the list reload: it drops the closed record and raises "cleared"
    // from 1 to 2.
    EXPECT_EQ(s, top());
    EXPECT_EQ((std::vector<std::string>{"b", "a", "d"}), order());
    EXPECT_EQ("2", RowValue::text(missions(), "cleared"));
}

TEST_F(MissionTest, AMissionWithoutRewardsStillShowsItsTexts) {
    // No list has been opened, so no sort has run, and index 3 is the fourth record in the badge
    // file's own order.
    engine::Dictionary* d = record(3);
    d->setObject(engine::String::create("1"), "cleared");
    auto* detail = dynamic_cast<N_UI::MissionDetaileLayer*>(N_UI::loadCCB2(N_UI::MissionDetaileLayer::kLoaderInfo));
    ASSERT_NE(nullptr, detail);
    detail->load(d, nullptr);
    push(detail);
    EXPECT_EQ("d", text(detail->member("missionTitle")));
    EXPECT_EQ("0/0", text(detail->member("advance")));
    EXPECT_EQ("", text(detail->member("itemName")));
    EXPECT_EQ(0u, detail->member("pict")->getChildrenCount());
    // The button goes by the record's flag and not by the numbers: it is enabled here at 0/0.
    EXPECT_TRUE(dynamic_cast<engine::Control*>(detail->member("btnCommit"))->isEnabled()) << "follows cleared";
}

TEST_F(MissionTest, RefusedReportsShowTheirDialogAndReturnHome) {
    const struct {
        const char* code;
        const char* title;
        const char* text;
    } cases[] = {
        {"1160301", "期限切れ", "このミッションは現在実施しておりません"},
        {"1160302", "ミッション報告済み", "このミッションは既に完了しています。"},
        {"1160304", "条件未達", "このミッションの達成条件を満たしておりません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The server is started once and kept for the later codes.
        if (!m_server) startServer();
        m_server->setStandingAnswer("mission/report", standin::ScriptedAnswer::error(c.code, "x"));
        // A new list over the same badge for each code. This works because a refused report leaves
        // the record cleared and first in the order, so row 0 can be reported again.
        MissionInfoLayer* s = open();
        ASSERT_NE(nullptr, s);
        engine::Dictionary* first = record(0);
        const std::string orderBefore = RowValue::text(first, "order_id");
        tap(rows(s)[0]);
        // The refusal arrives some time after the tap, so the test waits for the dialog itself.
        ASSERT_TRUE(waitFor([] { return errorDialog() != nullptr; }));
        N_UI::NetworkModalDlg* dlg = errorDialog();
        EXPECT_EQ(std::string(c.title), dlg->getTitle()->getString());
        EXPECT_EQ(std::string(c.text), dlg->getComment()->getString());
        EXPECT_EQ(orderBefore, RowValue::text(first, "order_id")) << "the record keeps its values";
        // Without the mark a later reload does not count the refused report.
        EXPECT_FALSE(first->objectForKey("reset"));
        dlg->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        settleHost();
        waitIdle();
        EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(top())) << "a new home screen";
        // The home screen opens its own dialogs (the news window); the next case starts clear.
        for (int i = 0; i < 5 && N_UI::BaseScene::get()->hasModalDlg(); ++i) N_UI::BaseScene::get()->removeModalDlg();
        // Lets the closed dialogs go before the next code opens its list on this home screen.
        settleHost();
    }
}

}  // namespace
}  // namespace arenatest
