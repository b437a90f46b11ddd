// The friend list: the request on every entry, the nine sort orders against the database, the
// stored order and its dialog, the empty list, the friend cell's texts and types, and the long
// press that counts only on the thumbnail.
#include <gtest/gtest.h>

#include "support/ShownPicture.h"
#include "Classes/UI/Other/FriendRows.h"
#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ItemScrollView.h"
#include "UI/OrderDlg.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/Friend.h"
#include "model/RowValue.h"

using N_UI::FriendListItem;
using N_UI::FriendListLayer;

namespace othertest {
namespace {

// Drives the friend list screen from a served reply to the rows it shows. The usual path is to
// serve the rows as JSON, load and push the layer with openList, wait until it is idle, and read
// labels, cells and requests back. The sort order lies in UserDefault under "sFriendList", which
// the screen and the tests share, so a test that wants a given order writes it before openList.
// The request cells are built by hand without a list, and the last-play texts are checked with no
// fixture.
class FriendListTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "500"}});
    }
    // The reply is served before the push because the layer asks for it on entry. An existing host
    // scene is reused, so a loop can open the list several times in one test. ASSERT cannot be
    // used in a function that returns a value, so a failed load returns null and the caller has to
    // assert on it.
    FriendListLayer* openList(const std::vector<FriendRow>& rows = threeFriends()) {
        serveData("friend/friend_list", friendListJson(rows));
        if (!N_UI::BaseScene::get()) enterHost();
        auto* list = dynamic_cast<FriendListLayer*>(N_UI::loadCCB2(FriendListLayer::kLoaderInfo));
        EXPECT_NE(nullptr, list);
        if (!list) return nullptr;
        push(list);
        waitIdle();
        return list;
    }
    // Gives null when the item is of another type. Callers that use the result at once rely on the
    // index lying below numItem().
    static FriendListItem* cell(FriendListLayer* list, int i) {
        return dynamic_cast<FriendListItem*>(list->getScrollView()->getItem(i));
    }
    // Reads one key from the cells in index order, so comparing the result checks the sequence of
    // the rows as well as which rows are there.
    static std::vector<std::string> column(FriendListLayer* list, const char* key) {
        std::vector<std::string> out;
        for (int i = 0; i < list->getScrollView()->numItem(); ++i)
            out.push_back(RowValue::text(cell(list, i)->getItemData(), key));
        return out;
    }
    static std::vector<std::string> ids(FriendListLayer* list) { return column(list, "friend_user_id"); }
    // The default -99 stands for "nothing stored". It must stay outside the values the tests store
    // (-1 to 12), because 0 is a real order.
    static bool hasOrder() { return engine::UserDefault::getInstance()->getIntegerForKey("sFriendList", -99) != -99; }
};

TEST_F(FriendListTest, EveryEntryAsksForTheListAndShowsTheCounts) {
    FriendListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(FriendListLayer::kNodeTag, list->getTag());
    auto sent = requestsTo("friend/friend_list");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0u, paramsOf(sent[0])->count());
    EXPECT_EQ("3", labelText(list->getNowFriend()));
    EXPECT_EQ("50", labelText(list->getLimitFriend()));
    EXPECT_FALSE(list->getNoFriend()->isVisible());
    EXPECT_TRUE(list->getCountBar()->isVisible());
    EXPECT_EQ(3, list->getScrollView()->numItem());
    EXPECT_FALSE(hasOrder()) << "entering stores no order";
}

TEST_F(FriendListTest, NoFriendsShowsTheNoticeAndTheOrderButtonStillWorks) {
    FriendListLayer* list = openList({});
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(list->getNoFriend()->isVisible());
    EXPECT_TRUE(list->getBgScreen()->isVisible());
    EXPECT_FALSE(list->getCountBar()->isVisible());
    EXPECT_EQ(0, list->getScrollView()->numItem());
    tapTitled(list, "並び替え");
    EXPECT_NE(nullptr, list->getOrderDlg());
    EXPECT_EQ(1u, hostDialogs().size());
}

// The rows are chosen so that sorting as text would fail: ranks 100, 10, 9 descending as text
// would read 9, 100, 10 and give 301, 302, 303. Orders 4 and 5 are checked by their values in the
// next test.
TEST_F(FriendListTest, EachOrderSortsTheDatabaseRowsNumerically) {
    const struct {
        int order;
        const char* title;
        std::vector<std::string> ids;
    } cases[] = {
        {0, "ランク", {"302", "303", "301"}},        // ranks 100, 10, 9
        {1, "プレイ", {"301", "303", "302"}},        // minutes 30, 90, 2000
        {2, "レベル", {"302", "303", "301"}},        // leader levels 20, 7, 5
        {3, "必要エナジー", {"302", "301", "303"}},  // costs 12, 5, 3
        {6, "レア度", {"302", "301", "303"}},        // rarities 5, 3, 1
        {7, "属性", {"302", "301", "303"}},          // races 1, 2, 4 ascending
        {8, "タイプ", {"301", "303", "302"}},        // types 1, 2, 3 ascending
        {12, "プレイ", {"301", "303", "302"}},       // outside 0-8: read as 1
        {-1, "プレイ", {"301", "303", "302"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Stored before the list opens, so the rows and the title come from the stored order with
        // no dialog involved.
        engine::UserDefault::getInstance()->setIntegerForKey("sFriendList", c.order);
        FriendListLayer* list = openList();
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.ids, ids(list));
        EXPECT_EQ(c.title, labelText(list->getNowOrder()));
        // Closes this list before the next case opens its own on the same host scene.
        tapTitled(list, "戻る");
        settleHost();
    }
}

// Names no ids: it reads the column that belongs to the order and checks that no value is greater
// than the one before it.
TEST_F(FriendListTest, AttackAndHpOrdersFollowTheBuffedValuesDescending) {
    for (int order : {4, 5}) {
        SCOPED_TRACE(order);
        engine::UserDefault::getInstance()->setIntegerForKey("sFriendList", order);
        FriendListLayer* list = openList();
        ASSERT_NE(nullptr, list);
        std::vector<std::string> values = column(list, order == 4 ? "buffed_atk" : "buffed_hp");
        // Without this size check an empty or one-row column would pass, as the loop below starts
        // at 1 and would compare nothing.
        ASSERT_EQ(3u, values.size());
        // Equal neighbours pass. The values are compared as numbers, and std::stod throws on text
        // that holds none, which fails the test.
        for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(std::stod(values[i - 1]), std::stod(values[i]));
        EXPECT_TRUE(list->isDescending());
        tapTitled(list, "戻る");
        settleHost();
    }
}

// Two rounds through the dialog: picking the order in force closes it and stores nothing, while
// picking another one stores it, changes the title and sorts the rows already loaded.
TEST_F(FriendListTest, FirstStartUsesPlayAndTheDialogStoresOnlyAChange) {
    FriendListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1, list->getSortOrder());
    EXPECT_EQ("プレイ", labelText(list->getNowOrder()));

    tapTitled(list, "並び替え");
    N_UI::OrderDlg* dialog = list->getOrderDlg();
    ASSERT_NE(nullptr, dialog);
    // A tap would land on the open dialog: the second press reaches the handler directly.
    list->orderPressed(nullptr, 0);
    EXPECT_EQ(1u, hostDialogs().size()) << "a second press opens nothing";
    EXPECT_EQ(1, dialog->getSelected());

    dialog->pressed(1);  // the order in force
    frames(2);
    EXPECT_EQ(nullptr, list->getOrderDlg());
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_FALSE(hasOrder()) << "nothing stored for the same order";
    EXPECT_EQ((std::vector<std::string>{"301", "303", "302"}), ids(list));

    tapTitled(list, "並び替え");
    ASSERT_NE(nullptr, list->getOrderDlg());
    // The dialog is read from the list again, since the pointer from the first round belongs to a
    // dialog that has closed.
    list->getOrderDlg()->pressed(0);
    frames(2);
    EXPECT_TRUE(hostDialogs().empty());
    // Order 0 is falsy but valid, so the -99 default is what tells "stored as 0" from "not
    // stored".
    EXPECT_EQ(0, engine::UserDefault::getInstance()->getIntegerForKey("sFriendList", -99));
    EXPECT_EQ("ランク", labelText(list->getNowOrder()));
    EXPECT_EQ((std::vector<std::string>{"302", "303", "301"}), ids(list));
    EXPECT_EQ("0", RowValue::text(cell(list, 0)->getItemData(), "sort_criterion"));
    // The single request is the one made on entry.
    EXPECT_EQ(1u, requestsTo("friend/friend_list").size()) << "re-sorting asks the server nothing";
}

TEST_F(FriendListTest, CellShowsNameRankLastPlayTitleAndFavourite) {
    FriendListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    // Least minutes come first by default, so friend 302 with 2000 minutes is last. 2000 / 1440 is
    // one whole day, hence "1日前" below.
    FriendListItem* last = cell(list, 2);  // friend 302
    ASSERT_EQ("302", last->getFriendUserId());
    EXPECT_EQ(FriendListItem::kFriendList, last->getCellType());
    EXPECT_EQ("ユウ", labelText(last->getName()));
    EXPECT_EQ("100", labelText(last->getTeamLevel()));
    EXPECT_EQ("1日前", labelText(last->getLastPlay()));
    EXPECT_EQ("勇者", labelText(last->getTitleLabel())) << "150 points: the title from 100";
    EXPECT_TRUE(last->getLockIcon()->isVisible());
    EXPECT_FALSE(cell(list, 0)->getLockIcon()->isVisible());
    EXPECT_FALSE(last->getCancel()->isVisible());
    EXPECT_FALSE(last->getApporoval()->isVisible());
}

// Whole units, rounded down: 1439 minutes are 23 full hours, 1440 make the first day, and 2879
// still count as one day because the second is complete only at 2880.
TEST(FriendListItemText, LastPlayAtEachUnitsBoundary) {
    const struct {
        int minutes;
        const char* text;
    } cases[] = {{0, "0分前"},     {59, "59分前"},   {60, "1時間前"}, {1439, "23時間前"},
                 {1440, "1日前"}, {2879, "1日前"}, {2880, "2日前"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, FriendListItem::lastPlayText(c.minutes)) << c.minutes;
}

// Builds the cells directly, without a list layer. The type is set with initialize before load,
// and decides which buttons show.
TEST_F(FriendListTest, RequestCellTypesShowTheirButtonsAndNoMarkOrTitle) {
    enterHost();
    const struct {
        int type;
        bool approve, reject, cancel;
    } cases[] = {{41, true, true, false}, {42, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* item = dynamic_cast<FriendListItem*>(N_UI::loadCCB(FriendListItem::kLoaderInfo));
        ASSERT_NE(nullptr, item);
        item->initialize(c.type);
        engine::Dictionary* row = engine::Dictionary::create();
        // The 150 points would earn a title in the friend list, so the hidden title below is due
        // to the cell type and not to missing points. The unit id 10 appears in the picture name
        // padded to four digits, 0010.
        for (const char* key : {"friend_user_id", "unit_id", "minutes", "colosseum_point"})
            row->setObject(engine::String::create(std::string(key) == "colosseum_point" ? "150" : "10"), key);
        item->load(row, nullptr);
        EXPECT_EQ(c.approve, item->getApporoval()->isVisible());
        EXPECT_EQ(c.reject, item->getReuse()->isVisible());
        EXPECT_EQ(c.cancel, item->getCancel()->isVisible());
        EXPECT_FALSE(item->getLockIcon()->isVisible());
        EXPECT_FALSE(item->getTitleLabel()->isVisible());
        EXPECT_EQ("unit_thumb_0010_01.png", testsupport::shownPict(item->getUnitItem()));
    }
}

TEST_F(FriendListTest, LongPressOnlyOnTheThumbnailOpensTheUnitDetailOnce) {
    FriendListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    FriendListItem* first = cell(list, 1);  // a row wholly inside the view
    ASSERT_NE(nullptr, first);
    // The baseline for the checks below: a long press that counts adds exactly one layer to it.
    const int layers = N_UI::BaseScene::get()->layerCount();

    // Held on the name: no unit detail; the release is then the cell's tap (the friend detail).
    press(centre(first->getName()));
    seconds(0.7f);
    EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount());
    release(centre(first->getName()));
    settleHost();
    EXPECT_EQ(nullptr, dynamic_cast<N_UI::UnitDetail*>(top()));
    // The release may have opened another screen. It is closed here so that the second half starts
    // from the list again.
    if (top() != list) {
        top()->popLayer(true, true);
        settleHost();
        waitIdle();
    }
    ASSERT_EQ(list, top());
    // Returning to the list can rebuild its cells, so the cell is fetched again before its
    // position is used.
    first = cell(list, 1);

    // Shorter than 0.5 s on the thumbnail: a plain tap's press only.
    press(centre(first->getUnitItem()));
    seconds(0.3f);
    EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount());
    // 0.3 s and 0.4 s add up to 0.7 s of holding, past the 0.5 s limit.
    seconds(0.4f);
    release(centre(first->getUnitItem()));
    settleHost();
    auto* detail = dynamic_cast<N_UI::UnitDetail*>(top());
    ASSERT_NE(nullptr, detail);
    // Counted after the release, so this also shows that letting go opens no further screen on top
    // of the unit detail.
    EXPECT_EQ(layers + 1, N_UI::BaseScene::get()->layerCount()) << "once";
    EXPECT_FALSE(detail->hasFooter());
}

}  // namespace
}  // namespace othertest
