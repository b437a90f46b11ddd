// The organisation screen: slot results over the sorted grid, the stored order, the empty-deck
// refusal, the save row with the moved leader, the pages redrawn before the reply, the exit after
// it, and nothing sent for an unchanged deck.
#include "Classes/UI/Unit/TeamFixture.h"
#include "UI/ModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Unit/Team/TeamOrgView.h"
#include "UI/Unit/UnitItem.h"
#include "UI/ItemView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/UnitBox.h"
#include "engine/widgets/ControlButton.h"
#include "support/NodeSearch.h"
#include "engine/text/LabelBMFont.h"

using N_UI::TeamOrg2;
using N_UI::TeamOrgView;

namespace unittest {
namespace {

std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}

// Records the grid's results on the way to the screen.
class ResultTap : public engine::Object {
public:
    void pressed(int row, int result) {
        results.push_back(result);
        org->itemPressed(row, result);
    }
    TeamOrg2* org = nullptr;
    std::vector<int> results;
};

class TeamOrgTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        team = openTeam();
        ASSERT_NE(team, nullptr);
        org = openOrg(team, 4);  // an empty slot opens it too
        ASSERT_NE(org, nullptr);
        taps.org = org;
        org->grid()->setButtonAction(static_cast<TeamOrgView::SEL_Result>(&ResultTap::pressed), &taps);
        m_server->clearRequests();
    }
    // The grid row showing that uid (the grid is sorted).
    int rowOf(int uid) {
        ModelContainer* list = box()->getList();
        for (unsigned int i = 0; i < list->count(); ++i)
            if (text(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid") == std::to_string(uid))
                return static_cast<int>(i);
        return -1;
    }
    ::UnitBox* box() { return ::UnitBox::getInstance(); }
    void TearDown() override {
        ::UnitBox::destroyInstance();
        TeamFixture::TearDown();
    }
    std::vector<std::string> lineUp() {
        std::vector<std::string> out;
        for (engine::Object* o : org->lineUp()->objects()) out.push_back(text(dynamic_cast<engine::Dictionary*>(o), "unit_uid"));
        return out;
    }
    void back() {
        tapBack(org);
        waitFor([this] { return host->_topLayer() == team && !host->getIsTransition(); });
        settleHost();
    }
    // A tap on the slot thumbnail.
    void tapSlot(int slot) { tapNode(org->slots()->getItem(slot), "slot"); }
    // A tap on a choice of the open order dialog.
    void choose(int n) {
        ASSERT_NE(org->orderDialog(), nullptr);
        tapNode(org->orderDialog()->getChoice(n), "order choice");
    }
    N_UI::Team* team = nullptr;
    TeamOrg2* org = nullptr;
    ResultTap taps;
};

TEST_F(TeamOrgTest, OpensOnTheDeckInTheStoredOrder) {
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"1", "2", "3", "", ""}));
    EXPECT_EQ(org->grid()->numSelect(), 3);
    EXPECT_EQ(org->sortIndex(), 0);  // never stored: favourites
    EXPECT_EQ(labelText(org->nowOrder()), "お気に入り");
    EXPECT_EQ(labelText(org->numUnit()), "6/100");
    // Units in decks first.
    ModelContainer* list = box()->getList();
    EXPECT_EQ(text(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(0, true)), "is_using"), "1");
    // The slot thumbnails carry the slots' units; grid cells of deck units carry their slot mark.
    auto* slot0 = dynamic_cast<N_UI::UnitItem*>(org->slots()->getItem(0));
    ASSERT_NE(slot0, nullptr);
    EXPECT_STREQ(slot0->getUnitUID()->getCString(), "1");
    EXPECT_TRUE(slot0->energyLabel()->isVisible());
    N_UI::Item* marked = org->grid()->markedItem(1);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(text(marked->getItemData(), "unit_uid"), "2");
}

TEST_F(TeamOrgTest, SlotResults) {
    tapCell(org->grid(), 4);
    tapCell(org->grid(), 5);
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    tapCell(org->grid(), 6);  // full
    tapCell(org->grid(), 2);  // out of slot 1
    tapCell(org->grid(), 6);  // into the first free slot
    EXPECT_EQ(taps.results, (std::vector<int>{3, 4, -1, -99, 1}));
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"1", "6", "3", "4", "5"}));
    // The new unit's grid mark shows its slot.
    N_UI::Item* marked = org->grid()->markedItem(1);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(text(marked->getItemData(), "unit_uid"), "6");
    engine::Node* badge = marked->getChildByTag(N_UI::Item::kGrayTag)->getChildByTag(N_UI::Item::kBadgeTag);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(labelText(badge->getChildByTag(N_UI::Item::kBadgeNumberTag)), "2");
    // A tap on a filled slot empties it; on an empty one it does nothing.
    tapSlot(3);
    tapSlot(3);
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"1", "6", "3", "", "5"}));
    EXPECT_EQ(org->grid()->numSelect(), 4);
    EXPECT_EQ(org->grid()->uIDs()[3], 0);
}

TEST_F(TeamOrgTest, OrderIsStoredOnlyWhenChanged) {
    tap(findNamed(org, "btnOrder"));
    ASSERT_NE(org->orderDialog(), nullptr);
    org->orderPressed(nullptr, 0);  // one dialog at a time (a tap there lands on the dialog)
    EXPECT_EQ(host->modalDlgCount(), 1u);
    choose(4);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("sUnitList", -1), 4);
    EXPECT_EQ(labelText(org->nowOrder()), "攻撃力");
    EXPECT_EQ(org->orderDialog(), nullptr);
    EXPECT_FALSE(host->isShowDialog());
    // Deck units first, then by buffed attack (descending).
    ModelContainer* list = box()->getList();
    std::vector<std::string> order;
    for (unsigned int i = 0; i < list->count(); ++i)
        order.push_back(text(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid"));
    EXPECT_EQ(order, (std::vector<std::string>{"3", "2", "1", "6", "5", "4"}));
    auto* slot0 = dynamic_cast<N_UI::UnitItem*>(org->slots()->getItem(0));
    EXPECT_EQ(labelText(slot0->levelLabel()), "101");  // the slot shows the new order's value

    engine::UserDefault::getInstance()->setIntegerForKey("sUnitList", 8);
    tap(findNamed(org, "btnOrder"));
    choose(4);  // the same choice: nothing written
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("sUnitList", -1), 8);

    std::vector<std::string> keys;
    std::vector<bool> descending;
    TeamOrg2::sortKeys(1, keys, descending);
    EXPECT_EQ(keys, (std::vector<std::string>{"is_using", "u_unitbox.unit_uid"}));
    TeamOrg2::sortKeys(42, keys, descending);
    EXPECT_EQ(keys, (std::vector<std::string>{"is_using", "u_unitbox.unit_uid"}));
    TeamOrg2::sortKeys(7, keys, descending);
    EXPECT_EQ(keys, (std::vector<std::string>{"is_using", "u_unitbox.race_id", "u_unitbox.unit_uid"}));
    EXPECT_EQ(descending, (std::vector<bool>{true, false, false}));
}

TEST_F(TeamOrgTest, AnEmptyDeckCannotBeLeft) {
    for (int slot = 0; slot < 3; ++slot) tapSlot(slot);
    tapBack(org);
    settleHost();
    EXPECT_EQ(host->_topLayer(), org);
    EXPECT_TRUE(host->isShowDialog());
    settle();
    EXPECT_TRUE(requestsTo("deck/save").empty());
}

TEST_F(TeamOrgTest, UnchangedDeckSendsNothing) {
    tapCell(org->grid(), 2);
    tapCell(org->grid(), 2);  // out and back into the same slot
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"1", "2", "3", "", ""}));
    back();
    settle();
    EXPECT_TRUE(requestsTo("deck/save").empty());
    EXPECT_TRUE(requestsTo("deck/active").empty());
}

TEST_F(TeamOrgTest, SaveMovesTheLeaderRedrawsThePageAndLeavesAfterTheReply) {
    tapSlot(0);  // the leader leaves
    tapCell(org->grid(), 6);
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"6", "2", "3", "", ""}));
    tapSlot(0);
    tapCell(org->grid(), 5);
    tapSlot(0);
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"", "2", "3", "", ""}));
    const engine::Point backAt = centre(testsupport::NodeSearch::buttonTitled(org, "戻る"));
    press(backAt);
    release(backAt);
    // The pages show the new deck before the reply; the screen waits for it.
    EXPECT_EQ(team->panel(0)->unitUid(0), 0);
    EXPECT_EQ(team->panel(0)->leaderNo(), 1);
    ASSERT_TRUE(waitFor([this] { return !requestsTo("deck/save").empty(); }));
    back();
    engine::Dictionary* params = paramsOf(requestsTo("deck/save")[0]);
    EXPECT_EQ(text(params, "deck_id"), "1");
    EXPECT_EQ(text(params, "leader_pos"), "2");
    EXPECT_EQ(text(params, "unit_uid_1"), "");
    EXPECT_EQ(text(params, "unit_uid_2"), "2");
    EXPECT_EQ(text(params, "unit_uid_3"), "3");
    EXPECT_EQ(host->_topLayer(), team);
}

TEST_F(TeamOrgTest, EditsSurviveTheUnitDetail) {
    tapCell(org->grid(), 4);
    longPressRow(org->grid(), rowOf(5));
    settleHost();
    ASSERT_NE(host->_topLayer(), org);
    tapBack(host->_topLayer());
    settleHost();
    ASSERT_EQ(host->_topLayer(), org);
    EXPECT_EQ(lineUp(), (std::vector<std::string>{"1", "2", "3", "4", ""}));
    settle();
    EXPECT_TRUE(requestsTo("deck/save").empty());
    back();
    ASSERT_TRUE(waitFor([this] { return requestsTo("deck/save").size() == 1; }));
    EXPECT_EQ(text(paramsOf(requestsTo("deck/save")[0]), "unit_uid_4"), "4");
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

class TeamOrgAloneTest : public TeamFixture {};

TEST_F(TeamOrgAloneTest, WithoutTheDeckPagesBelowNothingIsSaved) {
    auto* org = dynamic_cast<TeamOrg2*>(N_UI::loadCCB2(TeamOrg2::kLoaderInfo));
    ASSERT_NE(org, nullptr);
    ::UnitBox* box = ::UnitBox::getInstance();
    engine::Dictionary* deck = engine::Dictionary::create();
    deck->setObject(engine::String::create("1"), "deck_id");
    deck->setObject(engine::String::create("1"), "unit_uid_1");
    org->initialize(1);
    org->load(N_UI::makeDeckUnitData(deck, box), nullptr);
    ::UnitBox::destroyInstance();
    host->pushLayer(org, true, true);  // over the unit menu, which has no deck controller
    settleHost();
    tapRow(org->grid(), 5);  // another unit into slot 1
    EXPECT_TRUE(org->grid()->isChange());
    tapBack(org);
    settleHost();
    settle();
    EXPECT_TRUE(requestsTo("deck/save").empty());
    EXPECT_TRUE(logged("no deck controller below"));
}

}  // namespace
}  // namespace unittest
