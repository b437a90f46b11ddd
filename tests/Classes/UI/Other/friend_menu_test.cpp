// The friend menu: its cells by the invited flag, the badges and their thresholds, the rows'
// screens, and the road menu, list, detail and back with the badge cleared.
#include <gtest/gtest.h>

#include <typeinfo>

#include "Classes/UI/Other/FriendRows.h"
#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemView.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSceneItem.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/RowValue.h"

using N_UI::FriendScene;
using N_UI::FriendSceneItem;

namespace othertest {
namespace {

// Drives the friend menu from stored user data and counts to its cells, badges and the screens
// behind its rows. The invited flag decides whether the fourth row exists, and the counts in the
// Friend and FriendApproval models decide the badges. Tests therefore set the user and the counts
// first and call openMenu afterwards. The last test follows the whole road from menu to list to
// detail and back.
class FriendMenuTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "500"}, {"invited", "0"}});
    }
    // "approval_count" goes to FriendApproval and any other key to Friend. The value is saved
    // before the instance is destroyed, as it would otherwise be lost with it, and destroying it
    // keeps the menu from reading the very object the test filled.
    static void storeCount(const char* key, const char* value) {
        if (std::string(key) == "approval_count") {
            FriendApproval* m = FriendApproval::getInstance();
            m->setProperty(key, engine::String::create(value));
            m->save();
            FriendApproval::destroyInstance();
            return;
        }
        Friend* m = Friend::getInstance();
        m->setProperty(key, engine::String::create(value));
        m->save();
        Friend::destroyInstance();
    }
    // Calls enterHost every time, so a test can open the menu once per case. Returns null after a
    // failed load, which the caller has to assert on.
    FriendScene* openMenu() {
        enterHost();
        auto* menu = dynamic_cast<FriendScene*>(N_UI::loadCCB2(FriendScene::kLoaderInfo));
        EXPECT_NE(nullptr, menu);
        if (!menu) return nullptr;
        push(menu);
        return menu;
    }
    static FriendSceneItem* cell(FriendScene* menu, int i) {
        return dynamic_cast<FriendSceneItem*>(menu->getItemView()->getItem(i));
    }
};

TEST_F(FriendMenuTest, CellsFollowTheInvitedFlag) {
    for (const char* invited : {"0", "1"}) {
        SCOPED_TRACE(invited);
        // Replaces the user from SetUp before the menu is built, as the flag decides the rows.
        setUser({{"user_id", "500"}, {"invited", invited}});
        FriendScene* menu = openMenu();
        ASSERT_NE(nullptr, menu);
        EXPECT_EQ(FriendScene::kNodeTag, menu->getTag());
        std::vector<std::string> titles;
        for (int i = 0; i < menu->getItemView()->numItem(); ++i) titles.push_back(labelText(cell(menu, i)->getTitle()));
        // The full list is compared, so a missing, extra or misplaced row fails. Three rows are
        // fixed and the code input comes last, for "0" only.
        std::vector<std::string> want = {"フレンドリスト", "ID検索／招待", "フレンド\n申請確認"};
        if (std::string(invited) == "0") want.push_back("招待コード入力");
        EXPECT_EQ(want, titles);
    }
}

// An absent count and 0 hide the badge, 1 to 9 show it narrow, 10 and up show it wide, and 100 is
// written "99+" while 99 is still written out.
TEST_F(FriendMenuTest, BadgesByCountWithTheirThresholds) {
    const struct {
        const char* count;  // null: the property is absent
        bool shown;
        const char* text;
        bool wide;
    } cases[] = {
        {nullptr, false, "", false}, {"0", false, "", false}, {"1", true, "1", false},  {"9", true, "9", false},
        {"10", true, "10", true},    {"99", true, "99", true}, {"100", true, "99+", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count ? c.count : "absent");
        // Empties both tables so that no count from the case before remains. When the case has no
        // count, nothing is stored after this and the property stays absent.
        sql("DELETE FROM u_friend_info; DELETE FROM u_friend_approval_info;");
        Friend::exec(3);
        FriendApproval::exec(3);
        if (c.count) {
            storeCount("friend_new_count", c.count);
            storeCount("approval_count", c.count);
        }
        FriendScene* menu = openMenu();
        ASSERT_NE(nullptr, menu);
        // Row 0 takes its badge from friend_new_count and row 2 from approval_count. Both got the
        // same value, so one expectation serves both.
        for (int row : {0, 2}) {
            FriendSceneItem* item = cell(menu, row);
            EXPECT_EQ(c.shown, item->getBadgePict()->isVisible()) << row;
            // A hidden badge has no text to check.
            if (c.shown) {
                EXPECT_EQ(c.text, labelText(item->getBadgeItem())) << row;
            }
            EXPECT_EQ(c.wide, item->isWide()) << row;
        }
        // These two rows never carry a badge here, whatever the counts. Row 3 exists because SetUp
        // leaves the invited flag at "0".
        EXPECT_FALSE(cell(menu, 1)->getBadgePict()->isVisible());
        EXPECT_FALSE(cell(menu, 3)->getBadgePict()->isVisible());
    }
}

TEST_F(FriendMenuTest, EachRowOpensItsScreenPushedOrReplacing) {
    // Row 0 opens the friend list, which asks for this reply on entry. An empty list is enough, as
    // only the type of screen matters.
    serveData("friend/friend_list", friendListJson({}));
    const struct {
        int row;
        // typeid compares the exact class, where dynamic_cast would also accept a derived one. The
        // lambdas capture nothing, so they convert to this plain function pointer.
        bool (*opened)(N_UI::DataLayer*);
        bool pushed;
    } cases[] = {
        {0, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendListLayer); }, true},
        {1, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendSearchLayer); }, false},
        {2, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendApplyPendingLayer); }, true},
        {3, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendIdInputLayer); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        FriendScene* menu = openMenu();
        ASSERT_NE(nullptr, menu);
        // Tells the two ways apart: a pushed screen raises the count by one, a replacing one
        // leaves it as it was.
        const int before = N_UI::BaseScene::get()->layerCount();
        tap(cell(menu, c.row));
        settleHost();
        waitIdle();
        // Needed before c.opened, because typeid on a dereferenced null pointer throws.
        ASSERT_NE(nullptr, top());
        EXPECT_TRUE(c.opened(top()));
        EXPECT_EQ(c.pushed ? before + 1 : before, N_UI::BaseScene::get()->layerCount());
    }
}

TEST_F(FriendMenuTest, ARowLeftOutCannotBePressed) {
    // With the flag at "1" the menu has rows 0 to 2, so 3 is the row left out and 7 lies beyond
    // any row.
    setUser({{"user_id", "500"}, {"invited", "1"}});
    FriendScene* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    // No row is drawn for these indexes, so no tap can name them: the handler is called directly.
    menu->itemPressed(3);
    menu->itemPressed(7);
    settleHost();
    EXPECT_EQ(menu, top());
}

TEST_F(FriendMenuTest, MenuListDetailAndBackClearsTheBadge) {
    storeCount("friend_new_count", "3");
    serveData("friend/friend_list", friendListJson(threeFriends()));
    FriendScene* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ("3", labelText(cell(menu, 0)->getBadgeItem()));

    tap(cell(menu, 0));
    settleHost();
    waitIdle();
    auto* list = dynamic_cast<N_UI::FriendListLayer*>(top());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1u, requestsTo("friend/friend_list").size());
    ASSERT_EQ(3, list->getScrollView()->numItem());

    // The second cell in the default order (least minutes first) is friend 303.
    auto* second = dynamic_cast<N_UI::FriendListItem*>(list->getScrollView()->getItem(1));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("303", second->getFriendUserId());
    tap(centre(second->getName()));
    settleHost();
    auto* detail = dynamic_cast<N_UI::FriendDetaileLayer*>(top());
    ASSERT_NE(nullptr, detail);
    // The tapped row is passed on as the controller's selected item under "friend", so the detail
    // must find 303 here and not the first row.
    auto* picked = dynamic_cast<engine::Dictionary*>(list->getController()->getSelectedItem("friend"));
    ASSERT_NE(nullptr, picked);
    EXPECT_EQ("303", RowValue::text(picked, "friend_user_id"));

    detail->popLayer(true, true);
    settleHost();
    waitIdle();
    EXPECT_EQ(list, top());
    // One request on entry and one on the return from the detail.
    EXPECT_EQ(2u, requestsTo("friend/friend_list").size()) << "asked again on return";

    tapTitled(list, "戻る");
    settleHost();
    EXPECT_EQ(menu, top());
    // Read from the same menu that showed "3" at the start, so the menu must refresh its badge on
    // return, without being opened anew.
    EXPECT_FALSE(cell(menu, 0)->getBadgePict()->isVisible()) << "the list reset the new-friend count";
}

}  // namespace
}  // namespace othertest
