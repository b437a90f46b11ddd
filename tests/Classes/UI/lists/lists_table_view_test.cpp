/*
 * Checks a list read from the "lists_table" layout: how data rows become cells and pooled items,
 * how the pool is reused, and how taps and drags reach it. The fixture puts a fresh table into the
 * scene, and load() takes the rows, wrapped under the "data" key, with a cell description. Tests
 * then read cells, items and counts back. A row out of view has no cell, so a test scrolls to it
 * before asking for it.
 */
#include "ListsDescriptors.h"
#include "ListsFixture.h"
#include "UI/ItemTableView.h"
#include "UI/ListLoading.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

using engine::Point;
using liststest::Cell;
using liststest::Screen;
using N_UI::ItemTableView;

namespace {

// Counts what doForVisibleItems hands it.
class Visitor : public engine::Object {
public:
    void visit(engine::Object* o) { seen.push_back(o); }
    std::vector<engine::Object*> seen;
};

class TableViewTest : public ListsFixture {
protected:
    ItemTableView* table(int kind = 5) {
        auto* t = dynamic_cast<ItemTableView*>(readLayout("lists_table"));
        if (!t) return nullptr;
        t->initialize(kind);
        scene()->addChild(t);
        return t;
    }
    static engine::Dictionary* data(engine::Array* rows) {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(rows, "data");
        return d;
    }
    // Shows the cell of `row` at the bottom of the view.
    static void scrollTo(ItemTableView* t, unsigned int row) {
        // The offset shifts the container, not the view, so the row's own offset is negated. The
        // jump is not animated, and the cell can be read right after.
        t->setContentOffset(Point(0, -t->offsetFromIndex(row).y), false);
    }
    // The world centre of an item's box (items ignore their anchor for the position).
    static Point at(engine::Node* item) {
        // The box is in the parent's space, so the parent converts it, and the item must already
        // sit in a cell.
        const engine::Rect box = item->boundingBox();
        return item->getParent()->convertToWorldSpace(
            Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
};

}  // namespace

// Five items fit a row here, so 23 data rows need ceil(23 / 5) = 5 cells. The pool holds whole
// cells, 5 * 5 = 25 items, two more than there is data for.
TEST_F(TableViewTest, RowsPoolAndOffsetsFollowTheRowCount) {
    ItemTableView* t = table();
    ASSERT_NE(t, nullptr);
    t->load(data(liststest::rows(23)), &liststest::cellInfo());
    EXPECT_EQ(t->numberOfCellsInTableView(t), 5u);
    EXPECT_EQ(t->poolSize(), 25);
    // Cell n starts at 8 + 55 * n, and the extra last entry is the content height: 8 + 5 * 55 + 8
    // = 291.
    const std::vector<float> offsets = {8, 63, 118, 173, 228, 291};
    EXPECT_EQ(t->getCellsPositions(), offsets);
    EXPECT_FLOAT_EQ(t->getContainer()->getContentSize().height, 291);
    // Row 0 at the top once loaded; the visible cells' items are visited.
    ASSERT_NE(t->cellAtIndex(0), nullptr);
    EXPECT_EQ(t->cellAtIndex(4), nullptr);
    Visitor visitor;
    t->doForVisibleItems(&visitor, callfuncO_selector(Visitor::visit));
    // Five per cell holds because the short last cell, which has three items, is still out of
    // view.
    EXPECT_EQ(visitor.seen.size(), 5u * t->getCellsUsed()->count());

    scrollTo(t, 4);
    engine::TableViewCell* last = t->cellAtIndex(4);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->getChildrenCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto* item = static_cast<Cell*>(last->getChildren()->objectAtIndex(static_cast<unsigned int>(i)));
        EXPECT_EQ(item->getTag(), 20 + i);
        EXPECT_EQ(item->text("name"), "row" + std::to_string(20 + i));
        EXPECT_EQ(item->text("sort_criterion"), "0");
        EXPECT_FLOAT_EQ(item->getPosition().x, 54 + 102 * i);
        EXPECT_FLOAT_EQ(item->getPosition().y, 30);
        EXPECT_EQ(item->getScrollView(), t);
        EXPECT_TRUE(item->isTouchEnabled());
    }
}

TEST_F(TableViewTest, ACellAloneIsTheVisibleWidthBy80AndTheListSizesItsOwn) {
    ItemTableView* t = table();
    ASSERT_NE(t, nullptr);
    t->load(data(liststest::rows(6)), &liststest::cellInfo());
    auto* cell = dynamic_cast<N_UI::ItemTableViewCell*>(t->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    const engine::Size alone = cell->cellSize();
    EXPECT_FLOAT_EQ(alone.width, director()->getVisibleSize().width);
    EXPECT_FLOAT_EQ(alone.width, 320);
    EXPECT_FLOAT_EQ(alone.height, 80);
    // This is the step between the offsets in the first test, 63 - 8 = 55, not the cell's own 80.
    EXPECT_FLOAT_EQ(t->cellSizeForTable(t).height, 55) << "the list's rows come from the item layout";
}

// 300 rows need 60 cells, but the pool stops at 10 cells of 5 items. Cell 12 takes pool row 12 %
// 10 = 2, which is items 10 to 14, refilled with data 12 * 5 = 60 to 64.
TEST_F(TableViewTest, APoolOfTenRowsServesLongListsByPosition) {
    ItemTableView* t = table();
    ASSERT_NE(t, nullptr);
    t->setSortType(6);
    t->load(data(liststest::rows(300)), &liststest::cellInfo());
    EXPECT_EQ(t->poolSize(), 50);
    scrollTo(t, 12);
    engine::TableViewCell* cell = t->cellAtIndex(12);
    ASSERT_NE(cell, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cell->getChildren()->objectAtIndex(static_cast<unsigned int>(i)), t->getItem(10 + i));
        EXPECT_EQ(t->getItem(10 + i)->getTag(), 60 + i);
        EXPECT_EQ(static_cast<Cell*>(t->getItem(10 + i))->text("sort_criterion"), "6");
    }
    // Recycled items had their animations stopped.
    EXPECT_GT(static_cast<Cell*>(t->getItem(0))->stops, 0);
}

TEST_F(TableViewTest, AnEmptyLoadKeepsTheCellsUntilTheNextReload) {
    ItemTableView* fresh = table();
    ASSERT_NE(fresh, nullptr);
    fresh->load(data(engine::Array::create()), &liststest::cellInfo());
    EXPECT_EQ(fresh->poolSize(), 0);
    EXPECT_EQ(fresh->getCellsUsed()->count(), 0u);

    ItemTableView* t = table();
    t->load(data(liststest::rows(8)), &liststest::cellInfo());
    const unsigned int shown = t->getCellsUsed()->count();
    ASSERT_GT(shown, 0u);
    // The empty load drops the pool at once, but the cells in use stay until reload() makes the
    // table count its rows again.
    t->load(data(engine::Array::create()), &liststest::cellInfo());
    EXPECT_EQ(t->poolSize(), 0);
    EXPECT_EQ(t->getCellsUsed()->count(), shown);
    t->reload();
    EXPECT_EQ(t->getCellsUsed()->count(), 0u);
}

TEST_F(TableViewTest, OneListShowsOneItemLayoutForItsWholeLife) {
    ItemTableView* t = table();
    ASSERT_NE(t, nullptr);
    t->load(data(liststest::rows(3)), &liststest::cellInfo());
    // The second load names another cell description, yet the items still come from the first one.
    // The row count is that of the data, 4, while the pool is rounded up to a full cell of 5.
    t->load(data(liststest::rows(4)), &liststest::coverCellInfo());
    ASSERT_EQ(t->poolSize(), 5);
    EXPECT_EQ(static_cast<Cell*>(t->getItem(0))->grayoutNode(), nullptr);
    EXPECT_EQ(t->getRowCount(), 4);
    EXPECT_EQ(N_UI::ItemTableView::readDataGraphFromFile(""), nullptr);
    EXPECT_EQ(N_UI::ItemTableView::readDataGraphFromFile("missing"), nullptr);
    EXPECT_NE(N_UI::ItemTableView::readDataGraphFromFile("ListsCell.ccbi"), nullptr);
}

TEST_F(TableViewTest, ATapReportsTheDataIndexWithTheTapSound) {
    ItemTableView* t = table();
    ASSERT_NE(t, nullptr);
    t->load(data(liststest::rows(12)), &liststest::cellInfo());
    loop().stepFrames(1);
    auto* item = static_cast<engine::Node*>(t->cellAtIndex(1)->getChildren()->objectAtIndex(1));
    ASSERT_NE(item, nullptr);
    takeEffects();
    tap(at(item));  // no tap target yet: nothing, no sound
    EXPECT_TRUE(takeEffects().empty());
    t->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    press(at(item));
    EXPECT_FLOAT_EQ(item->getScale(), 1.1f);
    release(at(item));
    // Item 1 of cell 1 is data index 1 * 5 + 1 = 6.
    EXPECT_EQ(screen->taps, std::vector<int>{6});
    EXPECT_EQ(takeEffects(), std::vector<int>{1002});
}

TEST_F(TableViewTest, ADragScrollsTheListAndTapsNothing) {
    ItemTableView* t = table();
    ASSERT_NE(t, nullptr);
    t->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    t->load(data(liststest::rows(40)), &liststest::cellInfo());
    loop().stepFrames(1);
    auto* item = static_cast<engine::Node*>(t->cellAtIndex(2)->getChildren()->objectAtIndex(0));
    const float before = t->getContentOffset().y;
    // The finger goes down on an item that would report a tap, so the empty tap list shows that
    // the drag cancelled it.
    loop().drag(at(item), Point(at(item).x, at(item).y + 60), 6);
    EXPECT_GT(t->getContentOffset().y, before);
    EXPECT_TRUE(screen->taps.empty());
    // A reload during a drag leaves no drag running.
    press(Point(60, 100));
    move(Point(60, 130));
    t->reload();
    EXPECT_FALSE(t->isDragging());
    EXPECT_EQ(t->getTouches()->count(), 0u);
    release(Point(60, 130));
}

// "numRow" comes from a downloaded layout and is multiplied into the pool and row counts: a number
// past what a row can hold is held to the limit, so a table never builds millions of items.
TEST(ListGeometryTest, ItemsPerRowAreHeldToWhatARowHolds) {
    // 64 passes unchanged and 65 is cut. 1e30f lies far outside int, where converting a float is
    // undefined, so the limit has to be applied before the conversion. Zero and negative values
    // come through as they are, because the limit is an upper one.
    struct Case {
        float value;
        int numRow;
    } const cases[] = {{5, 5}, {64, 64}, {65, N_UI::kMaxItemsPerRow}, {1e30f, N_UI::kMaxItemsPerRow}, {0, 0}, {-3, -3}};
    for (const Case& c : cases) {
        engine::LayoutProperty p;
        p.name = "numRow";
        p.type = engine::LayoutProperty::kFloat;
        p.value.floats[0] = c.value;
        engine::LayoutCustomValue* v = engine::LayoutCustomValue::create(p);
        ASSERT_NE(v, nullptr);
        // Starts at a value that no case expects, so a property left unassigned would show.
        int numRow = 1;
        float margin = 0;
        EXPECT_TRUE(N_UI::assignListProperty({&numRow, &margin, &margin, &margin, &margin, &margin}, "numRow", v));
        EXPECT_EQ(numRow, c.numRow) << c.value;
    }
    // This test has no fixture and steps no frames, so it empties the pool itself.
    engine::AutoreleasePool::current()->drain();
}
