#include "ListsDescriptors.h"
#include "ListsFixture.h"
#include "UI/ItemScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"

using engine::Point;
using liststest::Cell;
using liststest::Screen;
using N_UI::ItemScrollView;

namespace {

class ScrollViewTest : public ListsFixture {
protected:
    ItemScrollView* list(const char* layout, int items) {
        auto* v = dynamic_cast<ItemScrollView*>(readLayout(layout));
        if (!v) return nullptr;
        scene()->addChild(v);
        v->addItem(3, items, &liststest::cellInfo());
        loop().stepFrames(1);
        return v;
    }
    // The world point of an item's centre, moved by (dx, dy). Items ignore their anchor for the
    // position, so the box starts at the position.
    static Point at(ItemScrollView* v, int index, float dx = 0, float dy = 0) {
        const engine::Rect box = v->getItem(index)->boundingBox();
        Point p = v->getContainer()->convertToWorldSpace(
            Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        return Point(p.x + dx, p.y + dy);
    }
};

}  // namespace

TEST_F(ScrollViewTest, TheGridComesFromTheCountItemsPerRowMarginsAndGaps) {
    ItemScrollView* v = list("lists_grid", 7);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->numRow, 3);
    EXPECT_EQ(v->numItem(), 7);
    EXPECT_EQ(static_cast<Cell*>(v->getItem(0))->kind, 3);
    // 3 rows of 50 + 4: 10 + 3 x 54 - 2 + 10.
    EXPECT_FLOAT_EQ(v->getContainer()->getContentSize().height, 180);
    const float xs[] = {55, 157, 259, 55};
    const float ys[] = {145, 145, 145, 37};
    const int which[] = {0, 1, 2, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v->getItem(which[i])->getPosition().x, xs[i]) << which[i];
        EXPECT_FLOAT_EQ(v->getItem(which[i])->getPosition().y, ys[i]) << which[i];
    }
    // Scrolled to the top: the container's top edge at the view's.
    EXPECT_FLOAT_EQ(v->getContentOffset().y, -80);
    // A second fill is ignored until the list is cleared.
    v->addItem(0, 2, &liststest::cellInfo());
    EXPECT_EQ(v->numItem(), 7);
    v->clearAllItems();
    EXPECT_EQ(v->numItem(), 0);
    EXPECT_EQ(v->getContainer()->getChildrenCount(), 0u);
    v->addItem(0, 2, &liststest::cellInfo());
    EXPECT_EQ(v->numItem(), 2);
}

TEST_F(ScrollViewTest, ATrailingLayoutGoesWhereTheNextRowWouldBe) {
    auto* v = dynamic_cast<ItemScrollView*>(readLayout("lists_grid"));
    ASSERT_NE(v, nullptr);
    v->setUnderInfo(&liststest::footerInfo());
    v->addItem(0, 7, &liststest::cellInfo());
    ASSERT_NE(v->getUnderNode(), nullptr);
    EXPECT_FLOAT_EQ(v->getContainer()->getContentSize().height, 180 + 30 + 4);
    EXPECT_FLOAT_EQ(v->getUnderNode()->getPosition().y, 179 - 3 * 54);
    EXPECT_EQ(v->getUnderNode()->getParent(), v->getContainer());
}

TEST_F(ScrollViewTest, LoadFillsFromTheDataEntryAndHandsOnTheSortCriterion) {
    auto* v = dynamic_cast<ItemScrollView*>(readLayout("lists_grid"));
    ASSERT_NE(v, nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(liststest::rows(4), "data");
    data->setObject(engine::String::create("3"), "sort_criterion");
    v->load(data, &liststest::cellInfo());
    ASSERT_EQ(v->numItem(), 4);
    EXPECT_EQ(static_cast<Cell*>(v->getItem(2))->text("name"), "row2");
    EXPECT_EQ(static_cast<Cell*>(v->getItem(2))->text("sort_criterion"), "3");

    // Another entry by key; a missing or empty one leaves the list empty.
    auto* other = dynamic_cast<ItemScrollView*>(readLayout("lists_grid"));
    other->load(data, &liststest::cellInfo(), "missing");
    EXPECT_EQ(other->numItem(), 0);
    data->setObject(engine::Array::create(), "empty");
    other->load(data, &liststest::cellInfo(), "empty");
    EXPECT_EQ(other->numItem(), 0);
}

TEST_F(ScrollViewTest, ATapCallsTheOneArgumentActionOnlyAndAGapNothing) {
    ItemScrollView* v = list("lists_grid", 7);
    ASSERT_NE(v, nullptr);
    v->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    v->setButtonAction(itemtap_selector(Screen::itemTapped), screen);
    press(at(v, 1));
    EXPECT_FLOAT_EQ(v->getItem(1)->getScale(), 1.05f);
    EXPECT_EQ(takeEffects(), std::vector<int>{1002});
    release(at(v, 1));
    EXPECT_FLOAT_EQ(v->getItem(1)->getScale(), 1.0f);
    EXPECT_EQ(screen->taps, std::vector<int>{1});
    EXPECT_TRUE(screen->itemTaps.empty());
    EXPECT_EQ(v->getSelectedIndex(), 1);

    loop().stepSeconds(0.2f);
    tap(at(v, 0, 51, 0));  // the 2-point gap between items 0 and 1
    EXPECT_EQ(screen->taps.size(), 1u);
    EXPECT_TRUE(takeEffects().empty());

    // The two-argument form alone gets the item as well.
    ItemScrollView* second = list("lists_grid", 3);
    second->setButtonAction(itemtap_selector(Screen::itemTapped), screen);
    tap(at(second, 2));
    ASSERT_EQ(screen->itemTaps.size(), 1u);
    EXPECT_EQ(screen->itemTaps[0].first, 2);
    EXPECT_EQ(screen->itemTaps[0].second, second->getItem(2));
}

TEST_F(ScrollViewTest, TheFingerLeavingAndComingBackDecidesTheTap) {
    ItemScrollView* v = list("lists_grid", 7);
    ASSERT_NE(v, nullptr);
    v->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    // Out sideways (no scrolling in a vertical list) and back in: a tap.
    press(at(v, 0));
    move(at(v, 0, 60, 0));
    EXPECT_FLOAT_EQ(v->getItem(0)->getScale(), 1.0f);
    move(at(v, 0, 10, 0));
    EXPECT_FLOAT_EQ(v->getItem(0)->getScale(), 1.05f);
    release(at(v, 0, 10, 0));
    EXPECT_EQ(screen->taps, std::vector<int>{0});
    // Released outside: nothing.
    loop().stepSeconds(0.2f);
    press(at(v, 0));
    move(at(v, 0, 60, 0));
    release(at(v, 0, 60, 0));
    EXPECT_EQ(screen->taps.size(), 1u);
    // A scroll in between: nothing, even back on the item.
    loop().stepSeconds(0.2f);
    press(at(v, 0));
    move(at(v, 0, 0, 20));
    move(at(v, 0, 0, 0));
    release(at(v, 0));
    EXPECT_EQ(screen->taps.size(), 1u);
}

TEST_F(ScrollViewTest, HitTestingFollowsTheContainerInBothDirections) {
    ItemScrollView* h = list("lists_hgrid", 5);
    ASSERT_NE(h, nullptr);
    h->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    h->setContentOffset(Point(-200, h->getContentOffset().y));
    // World x 180 is container x 380: the fourth item (its box starts at 350).
    tap(Point(180, at(h, 0).y));
    EXPECT_EQ(screen->taps, std::vector<int>{3});

    h->removeFromParent();
    ItemScrollView* v = list("lists_grid", 9);
    v->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    v->setContentOffset(Point(0, -26));  // scrolled up by 54: the second row at the top
    tap(Point(80, 100));
    EXPECT_EQ(screen->taps, (std::vector<int>{3, 3}));
}

TEST_F(ScrollViewTest, ALongHeldPressOnAnItemThatTakesItIsALongTap) {
    ItemScrollView* v = list("lists_grid", 3);
    ASSERT_NE(v, nullptr);
    v->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    v->setLongTapAction(callfuncI_selector(Screen::longTapped), screen);
    v->checkLongTap();
    const Point left = at(v, 1, -20, 0);
    press(left);
    loop().stepSeconds(0.6f);
    EXPECT_EQ(screen->longs, std::vector<int>{1});
    EXPECT_FLOAT_EQ(v->getItem(1)->getScale(), 1.0f);
    release(left);
    EXPECT_TRUE(screen->taps.empty());

    // Moving 11 points first: no long tap, and the release on the item is a tap.
    loop().stepSeconds(0.2f);
    press(left);
    move(at(v, 1, -9, 0));
    loop().stepSeconds(0.6f);
    release(at(v, 1, -9, 0));
    EXPECT_EQ(screen->longs.size(), 1u);
    EXPECT_EQ(screen->taps, std::vector<int>{1});

    // The right half does not take long taps: the press goes on as a press.
    loop().stepSeconds(0.2f);
    press(at(v, 0, 20, 0));
    loop().stepSeconds(0.6f);
    release(at(v, 0, 20, 0));
    EXPECT_EQ(screen->longs.size(), 1u);
    EXPECT_EQ(screen->taps, (std::vector<int>{1, 0}));
}

TEST_F(ScrollViewTest, CoversDecideWhatCanBeChosen) {
    ItemScrollView* v = list("lists_grid", 3);
    ASSERT_NE(v, nullptr);
    v->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    v->setDisableLayer(0, false);
    v->setDisableLayer(0, true);  // already covered: nothing changes
    ASSERT_NE(v->getItem(0)->getChildByTag(556), nullptr);
    EXPECT_EQ(v->getItem(0)->getChildByTag(555), nullptr);
    v->setDisableLayerWithLabel(1, true, "使用中", engine::Color3B(255, 0, 0));
    engine::Node* cover = v->getItem(1)->getChildByTag(555);
    ASSERT_NE(cover, nullptr);
    ASSERT_EQ(cover->getChildrenCount(), 1u);
    auto* label = dynamic_cast<engine::LabelTTF*>(cover->getChildren()->objectAtIndex(0));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "使用中");
    EXPECT_FLOAT_EQ(label->getPosition().x, 50);

    tap(at(v, 0));
    EXPECT_TRUE(takeEffects().empty());
    tap(at(v, 1));
    EXPECT_EQ(screen->taps, std::vector<int>{1});
}

TEST_F(ScrollViewTest, ButtonsInsideItemsReportTheirItemAndOthersAreIgnored) {
    ItemScrollView* v = list("lists_grid", 3);
    ASSERT_NE(v, nullptr);
    v->setButtonAction(itembutton_selector(Screen::button), screen);
    engine::Object* sender = v->getItem(2);
    // A test of the list class itself, with no screen placing it: its reports are called directly.
    v->itemButtonPressed(sender, 7, screen);
    ASSERT_EQ(screen->buttons, (std::vector<std::pair<int, int>>{{2, 7}}));
    EXPECT_EQ(screen->items[0], v->getItem(2));
    EXPECT_EQ(screen->senders[0], screen);
    EXPECT_EQ(takeEffects(), std::vector<int>{1002});
    engine::Node* stranger = engine::Node::create();
    v->itemButtonPressed(stranger, 7, screen);
    EXPECT_EQ(screen->buttons.size(), 1u);
    EXPECT_TRUE(takeEffects().empty());
}
