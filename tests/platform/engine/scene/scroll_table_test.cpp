/*
 * Tests scroll views and the tables built on them: offset limits, dragging, coasting, bouncing,
 * pinching, and the reuse of table cells. Touches go in through view(), as a device's would, and
 * frames() supplies the time for coasting and animation. Rows feeds the tables and counts how
 * often cells are asked for, created and recycled, while Scrolls counts the plain view's
 * notifications. Offsets are the container's position, so a view at the top of its content has the
 * most negative y.
 */
#include "SceneFixture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/ScrollViewDelegate.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace {

// Data source and delegate in one counted object. Tests create it with new and give that reference
// back with release().
class Rows : public Object, public TableViewDataSource, public TableViewDelegate {
public:
    unsigned int rows = 20;
    int built = 0, recycled = 0, fresh = 0, scrolls = 0;
    std::vector<unsigned int> touched;
    Size cellSizeForTable(TableView*) override { return Size(320, 50); }
    unsigned int numberOfCellsInTableView(TableView*) override { return rows; }
    // Takes a cell from the free list first, so fresh grows only when that list is empty. The row
    // number is ignored here because the cells look alike, and the index that getIdx() reports
    // later is not set by this method.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int) override {
        ++built;
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            ++fresh;
            cell = TableViewCell::create();
            cell->setContentSize(Size(320, 50));
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

class Scrolls : public ScrollViewDelegate {
public:
    int scrolls = 0, zooms = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

// In the order of the table's own list, so the comparisons below also check that the cells in use
// are sorted by row.
std::vector<unsigned int> indicesOf(TableView* t) {
    std::vector<unsigned int> out;
    for (Object* o : t->getCellsUsed()->objects()) out.push_back(static_cast<TableViewCell*>(o)->getIdx());
    return out;
}

}  // namespace

class ScrollTableTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
    }
    // The content is three times as high as the view, which leaves 900 - 300 = 600 points of
    // vertical travel. The delegate is a member of the fixture, not owned by the view.
    ScrollView* makeScroll() {
        ScrollView* s = ScrollView::create(Size(200, 300));
        s->setContentSize(Size(200, 900));
        s->setDirection(kScrollViewDirectionVertical);
        s->setPosition(0, 0);
        s->setDelegate(&scrolls);
        scene->addChild(s);
        return s;
    }
    Scene* scene = nullptr;
    Scrolls scrolls;
};

TEST_F(ScrollTableTest, OffsetsLimitsAndInsets) {
    ScrollView* s = makeScroll();
    EXPECT_EQ(s->getContentSize(), Size(200, 900));
    EXPECT_EQ(s->getViewSize(), Size(200, 300));
    // View size less content size: 200 - 200 and 300 - 900.
    EXPECT_EQ(s->minContainerOffset(), Point(0, -600));
    EXPECT_EQ(s->maxContainerOffset(), Point(0, 0));
    // The insets lie a fifth of the view beyond the limits: 40 across and 60 up or down, so -600
    // becomes -660.
    EXPECT_EQ(s->getMinInset(), Point(-40, -660));
    EXPECT_EQ(s->getMaxInset(), Point(40, 60));
    s->setContentOffset(Point(0, -1000));  // bouncing lets any offset stand
    EXPECT_EQ(s->getContentOffset(), Point(0, -1000));
    s->setBounceable(false);
    s->setContentOffset(Point(0, -1000));
    // Without bouncing, the same request is held at the lower limit.
    EXPECT_EQ(s->getContentOffset(), Point(0, -600));
    EXPECT_GE(scrolls.scrolls, 2);
    // Animated: reaches the target over 0.15 s.
    s->setContentOffset(Point(0, -300), true);
    // Ten steps of 0.02 s make 0.2 s, enough for the animation to finish.
    frames(10, 0.02f);
    EXPECT_EQ(s->getContentOffset(), Point(0, -300));
    // Zero content and a zero view never divide by zero.
    ScrollView* zero = ScrollView::create(Size(0, 0));
    zero->setContentSize(Size(0, 0));
    EXPECT_EQ(zero->minContainerOffset(), Point(0, 0));
    scene->addChild(zero);
    view()->touchBegin(5, Point(0, 0));
    view()->touchEnd(5, Point(0, 0));
}

TEST_F(ScrollTableTest, DragThresholdFirstMoveAndFlags) {
    ScrollView* s = makeScroll();
    // Half way along, so that the drag stays clear of both limits.
    s->setContentOffset(Point(0, -300));
    view()->touchBegin(1, Point(100, 100));
    EXPECT_TRUE(s->isDragging());
    EXPECT_EQ(s->getTouches()->count(), 1u);
    // 7/160 inch is 3.5 points here (scale 2, 160 dpi): a 3-point move is ignored.
    view()->touchMove(1, Point(100, 103));
    EXPECT_FALSE(s->isTouchMoved());
    view()->touchMove(1, Point(100, 110));  // accepted, but moves nothing
    EXPECT_TRUE(s->isTouchMoved());
    EXPECT_EQ(s->getContentOffset(), Point(0, -300));
    view()->touchMove(1, Point(100, 130));
    // Only the 20 points since the accepted move count, from 110 to 130: -300 + 20.
    EXPECT_EQ(s->getContentOffset(), Point(0, -280));
    EXPECT_EQ(s->getScrollDistance(), Point(0, 20));
    view()->touchEnd(1, Point(100, 130));
    EXPECT_FALSE(s->isDragging());
    EXPECT_FALSE(s->isTouchMoved());
    EXPECT_EQ(s->getTouches()->count(), 0u);
    // Coasting continues with the last move and slows down.
    frames(1);
    // The last move of 20 is applied once more, then shrinks to 19, a factor of 0.95.
    EXPECT_NEAR(s->getContentOffset().y, -260, 1e-3);
    EXPECT_NEAR(s->getScrollDistance().y, 19, 1e-3);
    frames(200);
    const float settled = s->getContentOffset().y;
    // Unchecked, coasting from -280 at that rate could add up to nearly 20 / (1 - 0.95) = 400
    // points and pass the limit at 0. The view has to come to rest inside its range.
    EXPECT_LE(settled, 0);
    EXPECT_GE(settled, -600);
}

TEST_F(ScrollTableTest, BounceBackIntoTheLimitsAfterOvershoot) {
    ScrollView* s = makeScroll();
    s->setContentOffset(Point(0, 0));
    view()->touchBegin(1, Point(100, 100));
    // Uses up the first accepted move, which doesn't scroll, so the next one counts from 110.
    view()->touchMove(1, Point(100, 110));
    view()->touchMove(1, Point(100, 150));  // content pulled 40 beyond its top limit
    EXPECT_EQ(s->getContentOffset(), Point(0, 40));
    view()->touchEnd(1, Point(100, 150));
    // 0.6 s in all, time for the view to return from 40 to its limit.
    frames(30, 0.02f);
    EXPECT_EQ(s->getContentOffset(), Point(0, 0));
    // Touches outside the view rect are not taken; a cancel ends the drag.
    view()->touchBegin(2, Point(250, 100));
    // x 250 lies past the view's width of 200.
    EXPECT_FALSE(s->isDragging());
    view()->touchBegin(3, Point(50, 50));
    view()->touchCancel(3, Point(50, 50));
    EXPECT_FALSE(s->isDragging());
    EXPECT_EQ(s->getTouches()->count(), 0u);
}

TEST_F(ScrollTableTest, PinchZoomsAndTheContainerCanBeReplaced) {
    ScrollView* s = makeScroll();
    s->setDirection(kScrollViewDirectionBoth);
    s->setMinScale(0.5f);
    s->setMaxScale(2);
    const int ids[2] = {1, 2};
    float xs[2] = {50, 150}, ys[2] = {860, 860};  // pixels: the view's lower band
    view()->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_EQ(s->getTouches()->count(), 2u);
    // A second finger turns the drag into a pinch.
    EXPECT_FALSE(s->isDragging());
    xs[0] = 0;
    xs[1] = 200;
    view()->handleTouchesMove(2, ids, xs, ys);
    // The distance between the fingers goes from 100 to 200 pixels, which doubles the scale and
    // just reaches the maximum set above.
    EXPECT_NEAR(s->getZoomScale(), 2, 1e-3);
    EXPECT_GE(scrolls.zooms, 1);
    view()->handleTouchesEnd(2, ids, xs, ys);
    Node* other = Node::create();
    other->setContentSize(Size(50, 50));
    s->setContainer(other);
    EXPECT_EQ(s->getContainer(), other);
    EXPECT_EQ(s->getContentSize(), Size(50, 50));
    s->setContainer(nullptr);
    // A null container is refused, and the one in place stays.
    EXPECT_EQ(s->getContainer(), other);
}

TEST_F(ScrollTableTest, TableBuildsOnlyVisibleCellsAndRecyclesThem) {
    Rows* rows = new Rows();
    TableView* t = TableView::create(rows, Size(320, 200));
    t->setDelegate(rows);
    t->setVerticalFillOrder(kTableViewFillTopDown);
    scene->addChild(t);
    t->reloadData();
    EXPECT_EQ(t->getContentSize(), Size(320, 1000));
    // One start for each of the 20 rows and the end of the last, at 20 * 50 = 1000.
    EXPECT_EQ(t->getCellsPositions().size(), 21u);
    EXPECT_FLOAT_EQ(t->getCellsPositions()[20], 1000);
    // Row 0 at the top: the offset shows the top of the content.
    EXPECT_EQ(t->getContentOffset(), Point(0, -800));
    // Four rows fill the 200 points. Row 4 starts exactly on the view's lower edge and counts as
    // visible.
    EXPECT_EQ(indicesOf(t), (std::vector<unsigned int>{0, 1, 2, 3, 4}));
    // Filled from the top down, row 0 has the highest y: 1000 - 50.
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), Point(0, 950));
    EXPECT_EQ(rows->fresh, 5);
    // Scrolling by a row and a bit recycles the top cell and reuses it below.
    const int recycledBefore = rows->recycled;
    // 90 points below the top, the view covers 90 to 290 of the content, which is part of row 1
    // through part of row 5.
    t->setContentOffset(Point(0, -710));
    EXPECT_EQ(indicesOf(t), (std::vector<unsigned int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rows->recycled, recycledBefore + 1);
    EXPECT_EQ(rows->fresh, 5);
    // Row 0's cell went to the free list and straight out again for row 5, so the list is empty
    // and no sixth cell was made.
    EXPECT_EQ(t->getCellsFreed()->count(), 0u);
    EXPECT_EQ(t->getIndices(), (std::set<unsigned int>{1, 2, 3, 4, 5}));
    // Fewer rows after a reload: cells beyond the end go to the free list.
    rows->rows = 3;
    t->reloadData();
    EXPECT_EQ(t->getContentSize(), Size(320, 150));
    EXPECT_EQ(indicesOf(t), (std::vector<unsigned int>{0, 1, 2}));
    // Five cells exist, three are in use, and the other two wait for a later row.
    EXPECT_EQ(t->getCellsFreed()->count(), 2u);
    EXPECT_EQ(rows->fresh, 5);
    rows->rows = 0;
    t->reloadData();
    EXPECT_EQ(t->getCellsUsed()->count(), 0u);
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    t->updateCellAtIndex(7);  // out of range: nothing
    // The table is detached from rows before the last reference goes, and the reload then has to
    // manage with no data source.
    t->setDelegate(nullptr);
    t->setDataSource(nullptr);
    t->reloadData();
    rows->release();
}

TEST_F(ScrollTableTest, TappingACellAndDraggingPastOne) {
    Rows* rows = new Rows();
    TableView* t = TableView::create(rows, Size(320, 200));
    t->setDelegate(rows);
    t->setVerticalFillOrder(kTableViewFillTopDown);
    scene->addChild(t);
    t->reloadData();
    // The view spans y 0..200 of the window; row 0 is its top band (150..200).
    view()->touchBegin(1, Point(100, 175));
    view()->touchEnd(1, Point(100, 175));
    view()->touchBegin(2, Point(100, 25));
    view()->touchEnd(2, Point(100, 25));
    // The lower tap, at y 25, falls in the band from 0 to 50, which is row 3.
    EXPECT_EQ(rows->touched, (std::vector<unsigned int>{0, 3}));
    // A drag is not a tap.
    view()->touchBegin(3, Point(100, 100));
    view()->touchMove(3, Point(100, 110));
    view()->touchMove(3, Point(100, 140));
    view()->touchEnd(3, Point(100, 140));
    EXPECT_EQ(rows->touched.size(), 2u);
    // A reload while dragging leaves no cell touched.
    view()->touchBegin(4, Point(100, 175));
    // The finger is still down on row 0. The reload has to forget the touched cell, or lifting the
    // finger would report a tap.
    t->reloadData();
    view()->touchEnd(4, Point(100, 175));
    EXPECT_EQ(rows->touched.size(), 2u);
    t->setDelegate(nullptr);
    rows->release();
}

TEST_F(ScrollTableTest, SubclassesMayComputeTheirOwnCellPositions) {
    Rows* rows = new Rows();
    rows->rows = 4;
    TableView* t = TableView::create(rows, Size(320, 200));
    t->setVerticalFillOrder(kTableViewFillTopDown);
    scene->addChild(t);
    // A list with margins: top 8, cells of 110, bottom 8.
    while (t->getCellsUsed()->count() > 0)
        t->moveCellOutOfSight(static_cast<TableViewCell*>(t->getCellsUsed()->objectAtIndex(0)));
    // The indices go together with the cells, since a row still listed here would pass for one on
    // display.
    t->getIndices().clear();
    // A reference, so the assignment below replaces the table's own positions.
    std::vector<float>& pos = t->getCellsPositions();
    // Starts of the four rows, 8 and then steps of 110, followed by the total height: 338 + 110 +
    // 8 = 456.
    pos = {8, 118, 228, 338, 456};
    t->m_oldDirection = kScrollViewDirectionNone;
    t->updateContentSize();
    EXPECT_EQ(t->getContentSize(), Size(320, 456));
    // Called directly to lay out the cells at the new positions, as a scroll would.
    t->scrollViewDidScroll(t);
    // Content height less the row's start and the cell's height, which is still the 50 from the
    // data source and not the spacing of 110: y is 398.
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), Point(0, 456 - 8 - 50));
    rows->release();
}
