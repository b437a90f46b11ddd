/*
 * Drives two scrolling widgets with scripted touches and reads the content's position after
 * counted frames. The first group follows the small nudge a HorizonScrollView makes after a drag;
 * the second covers SelectiveScroll's highlighting, selecting, flicking, settling, paging and
 * clipping. A Recorder serves as SelectiveScroll's delegate, so those tests compare the order of
 * its calls as well as positions. SelectiveTest::widget() puts the content at its top before the
 * first frame, which is where the expected offsets start from. Tests that build or change a widget
 * midway clear the recorded calls or items themselves.
 */
#include <map>
#include <string>
#include <vector>

#include "PeriphFixture.h"
#include "UI/HorizonScrollView.h"
#include "UI/SelectiveScroll.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/draw/RenderState.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

// --- the follow-through nudge -----------------------------------------------------------

class NudgeTest : public PeriphTest {
protected:
    // Returns a 320 x 200 view over content 1000 wide, so the offset runs from -680 to 0 and the
    // drags in these tests stay well inside, away from any damping.
    N_UI::HorizonScrollView* view() {
        auto* v = N_UI::HorizonScrollView::create();
        v->setViewSize(Size(320, 200));
        v->setPosition(Point(0, 100));
        v->setDirection(kScrollViewDirectionHorizontal);
        Layer* c = Layer::create();
        c->setContentSize(Size(1000, 200));
        v->setContainer(c);
        v->setContentSize(c->getContentSize());
        scene->addChild(v);
        frames(1);
        return v;
    }
    // Steps one frame at a time and notes the offset after it, so entry 0 is the state after the
    // first frame following the release.
    std::vector<float> positions(ScrollView* v, int n) {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i) {
            frames(1);
            xs.push_back(v->getContentOffset().x);
        }
        return xs;
    }
};

TEST_F(NudgeTest, RunsOnThreePointsComesBackAndSettlesOnTheNinthFrame) {
    auto* v = view();
    down(Point(200, 200));
    move(Point(196, 200));  // past the threshold: moves nothing
    move(Point(96, 200));
    // A second move to the same place makes the last step zero. Without it the release would start
    // coasting, and the nudge could not be read on its own.
    move(Point(96, 200));  // held still: nothing left to coast
    up(Point(96, 200));
    ASSERT_FLOAT_EQ(-100, v->getContentOffset().x);
    // Six frames of half a point run on from -100 to -103, two frames of 1.25 come back to -100.5,
    // and the ninth lands on -100. The tenth value shows that nothing moves afterwards.
    const std::vector<float> want = {-100.5f, -101, -101.5f, -102, -102.5f, -103, -101.75f, -100.5f, -100, -100};
    const std::vector<float> got = positions(v, 10);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(want[i], got[i]) << "frame " << i + 1;
    EXPECT_FALSE(v->isScheduled(schedule_selector(N_UI::HorizonScrollView::nudge)));
}

TEST_F(NudgeTest, RightwardDragNudgesRight) {
    auto* v = view();
    v->setContentOffset(Point(-300, 0));
    down(Point(100, 200));
    move(Point(104, 200));
    move(Point(154, 200));
    move(Point(154, 200));
    up(Point(154, 200));
    const std::vector<float> got = positions(v, 9);
    // The drag ends at -300 + 50 = -250. The sixth frame is the far end of the nudge, 3 points on,
    // and the ninth is back at the start.
    EXPECT_FLOAT_EQ(-247, got[5]);
    EXPECT_FLOAT_EQ(-250, got[8]);
}

TEST_F(NudgeTest, DragEndingWhereItBeganDoesNotNudge) {
    auto* v = view();
    down(Point(200, 200));
    move(Point(196, 200));
    move(Point(150, 200));
    // The finger returns to 196, where the drag was recognised, not to the touch-down at 200. The
    // scrolling has summed to zero, and that is enough to leave the nudge out.
    move(Point(196, 200));
    move(Point(196, 200));
    up(Point(196, 200));
    EXPECT_FLOAT_EQ(0, v->getContentOffset().x);
    EXPECT_FALSE(v->isScheduled(schedule_selector(N_UI::HorizonScrollView::nudge)));
    for (float x : positions(v, 10)) EXPECT_FLOAT_EQ(0, x);
}

// --- SelectiveScroll ---------------------------------------------------------------------

// Records the calls by item name and keeps the highlight state it was told.
class Recorder : public SelectiveScrollDelegate {
public:
    // An item not seen before gets an entry of false here, so it counts as not highlighted.
    bool isLayerSelected(Node* item, SelectiveScroll*) override { return lit[item]; }
    void selectiveScrollHighlightLayer(bool on, Node* item, SelectiveScroll*) override {
        lit[item] = on;
        calls.push_back(std::string(on ? "on " : "off ") + name(item));
    }
    void selectiveScrollDidSelectLayer(Node* item, SelectiveScroll*) override { calls.push_back("select " + name(item)); }
    // Being in the map is what counts, not the stored value: an item entered with false would
    // still be a paging point.
    bool isPagingPointNode(Node* item, SelectiveScroll*) override { return paging.count(item) > 0; }
    void pagingScrollWillEnd(Node* item, SelectiveScroll*) override { calls.push_back("will " + name(item)); }
    void pagingScrollDidEnd(Node* item, SelectiveScroll*) override { calls.push_back("did " + name(item)); }

    // Items are named by tag, so the expected calls read as "on 0" or "select 2".
    static std::string name(Node* n) { return std::to_string(n->getTag()); }
    std::map<Node*, bool> lit;
    std::map<Node*, bool> paging;
    std::vector<std::string> calls;
};

class SelectiveTest : public PeriphTest {
protected:
    // A 200 x 300 box centred in the window (origin 60, 90) over content `scroll` big, with
    // items 200 x 100 (tags 0, 1, 2 from the top) stacked from the content's top.
    SelectiveScroll* widget(const Size& scroll = Size(200, 900)) {
        SelectiveScroll* s = SelectiveScroll::create();
        s->setContentSize(Size(200, 300));
        s->setPosition(Point(160, 240));
        s->setScrollSize(scroll);
        s->setDelegate(&rec);
        for (int i = 0; i < 3; ++i) {
            Node* item = Node::create();
            item->setContentSize(Size(200, 100));
            // Positions count from the content's bottom: with 900 high content the items stand at
            // 800, 700 and 600. Scrolled to the top at -600 in a box from y 90, the first covers
            // window y 290 to 390 and the third 90 to 190.
            item->setPosition(Point(0, scroll.height - 100 * (i + 1)));
            item->setTag(i);
            s->getScrollLayer()->addChild(item);
            // The list grows with every widget built in a test, so its indexes match the tags just
            // for the first one unless it is cleared.
            items.push_back(item);
        }
        s->scrollToTop();
        scene->addChild(s);
        frames(1);
        return s;
    }
    float layerY(SelectiveScroll* s) { return s->getScrollLayer()->getPositionY(); }
    // A vertical drag through the given window y values, released at the last.
    void dragY(const std::vector<float>& ys, float x = 160) {
        down(Point(x, ys[0]));
        // The release repeats the last point, so the step between the last two values is the one
        // that decides on a flick.
        for (size_t i = 1; i < ys.size(); ++i) move(Point(x, ys[i]));
        up(Point(x, ys.back()));
    }

    Recorder rec;
    std::vector<Node*> items;
};

TEST_F(SelectiveTest, TapHighlightsThenSelects) {
    SelectiveScroll* s = widget();
    EXPECT_FLOAT_EQ(-600, layerY(s));
    down(Point(160, 340));  // on the top item
    EXPECT_EQ(std::vector<std::string>({"on 0"}), rec.calls);
    up(Point(160, 340));
    // The highlight is taken off before the selection is reported, so a delegate that redraws on
    // selecting finds the item already unlit.
    EXPECT_EQ(std::vector<std::string>({"on 0", "off 0", "select 0"}), rec.calls);

    rec.calls.clear();
    dragY({150, 150});  // the third item
    EXPECT_EQ(std::vector<std::string>({"on 2", "off 2", "select 2"}), rec.calls);
}

TEST_F(SelectiveTest, TouchOutsideTheBoxIsRefused) {
    SelectiveScroll* s = widget();
    // x 30 is left of the box, which starts at 60, so not even a highlight is reported.
    down(Point(30, 340));
    up(Point(30, 340));
    EXPECT_TRUE(rec.calls.empty());
    dragY({300, 310, 320}, 30);
    EXPECT_FLOAT_EQ(-600, layerY(s));
    // Without the clip the widget takes touches anywhere.
    s->clipToBounds(false);
    dragY({300, 310, 320}, 30);
    // Both moves of 10 count in full, from -600 to -580. No threshold move is swallowed here,
    // unlike in the scroll view above.
    EXPECT_FLOAT_EQ(-580, layerY(s));
    EXPECT_EQ(nullptr, s->getSelected());
}

TEST_F(SelectiveTest, DragOfFivePointsDropsTheHighlight) {
    SelectiveScroll* s = widget();
    // The repeated 345 ends the drag with a step of zero, so the content rests at -600 + 5 with no
    // flick added.
    dragY({340, 345, 345});
    EXPECT_EQ(std::vector<std::string>({"on 0", "off 0"}), rec.calls);
    EXPECT_EQ(nullptr, s->getSelected());
    EXPECT_FLOAT_EQ(-595, layerY(s));
}

TEST_F(SelectiveTest, QuickLastMoveFlicks) {
    struct Case {
        float lastStep;
        float rest;
    };
    // From -300 a drag of 10 then the last step: below 14 points no flick, at 14 it adds 168.
    for (const Case& c : {Case{13, -300 + 23}, Case{14, -300 + 24 + 168}}) {
        // Both cases share one scene and one fixture. The old widget is removed and the items
        // cleared at the end of the round, so the next one starts alone.
        SelectiveScroll* s = widget();
        s->scrollToPoint(Point(0, -300));
        dragY({240, 250, 250 + c.lastStep});
        // Long enough for a flick to run out. With a last step of 14 the content goes from -276 to
        // -108, which is 12 times the step further on.
        frames(70);
        EXPECT_NEAR(c.rest, layerY(s), 1e-3) << c.lastStep;
        s->removeFromParent();
        items.clear();
    }
}

TEST_F(SelectiveTest, SettlesBackInsideWithTheChosenEase) {
    SelectiveScroll* s = widget();
    s->setBoundingEffectKind(2);
    s->scrollToPoint(Point(0, 20));  // pushed up past the bottom end
    // These actions are built and not run: the checks ask just for the type of ease.
    Action* a = s->fitToAction(Point());
    EXPECT_NE(nullptr, dynamic_cast<EaseBounceOut*>(a));
    s->setBoundingEffectKind(9);  // unknown kinds ease exponentially
    EXPECT_NE(nullptr, dynamic_cast<EaseExponentialOut*>(s->fitToAction(Point())));
    s->setBoundingEffectKind(2);

    s->scrollToPoint(Point(0, -10));
    // The drag is not damped past the end, so -10 + 30 gives 20. Steps of 10 stay under the flick
    // threshold, which leaves the settling as the one movement after the release.
    dragY({300, 310, 320, 330});  // 30 up in small steps: past the end by 20
    EXPECT_FLOAT_EQ(20, layerY(s));
    frames(30);
    EXPECT_GT(layerY(s), 0);  // still on its way
    frames(35);
    EXPECT_FLOAT_EQ(0, layerY(s));

    s->scrollToPoint(Point(0, -590));
    dragY({300, 290, 280, 270});  // pulled down past the top by 20
    // The same at the other end: 300 - 900 makes -600 the lowest offset, and -590 - 30 is 20
    // beyond it.
    EXPECT_FLOAT_EQ(-620, layerY(s));
    frames(65);
    EXPECT_FLOAT_EQ(-600, layerY(s));
}

TEST_F(SelectiveTest, ContentNarrowerThanTheWidgetSettlesByEachEndsOwnOrder) {
    // A 320 x 300 widget over 200 x 900 content: minX = 120, minY = -600.
    SelectiveScroll* s = widget();
    // The x range is turned round here, with minX 120 above the upper limit 0, so x 50 breaks both
    // limits and the test made first decides. An x of -30 breaks just minX and goes to 120 at
    // either end.
    s->setContentSize(Size(320, 300));
    struct Case {
        Point from;
        Point settled;
    };
    const Case cases[] = {
        {Point(50, 10), Point(120, 0)},      // past 0: x below minX is tested first
        {Point(-30, 10), Point(120, 0)},
        {Point(50, -610), Point(0, -600)},   // past minY: x above 0 is tested first
        {Point(-30, -610), Point(120, -600)},
    };
    for (const Case& c : cases) {
        s->getScrollLayer()->setPosition(c.from);
        s->getScrollLayer()->runAction(s->fitToAction(Point()));
        frames(65);
        EXPECT_FLOAT_EQ(c.settled.x, s->getScrollLayer()->getPositionX()) << c.from.x << "," << c.from.y;
        EXPECT_FLOAT_EQ(c.settled.y, layerY(s)) << c.from.x << "," << c.from.y;
    }
}

TEST_F(SelectiveTest, ScrollingSwitchedOffMovesNothingAndSelectsNothing) {
    SelectiveScroll* s = widget();
    s->enableToScroll(false);
    dragY({340, 341, 360});
    EXPECT_FLOAT_EQ(-600, layerY(s));
    // The drag's own highlight calls do not matter here. The loop below forbids a selection but
    // leaves the tap free to highlight.
    rec.calls.clear();
    down(Point(160, 340));
    up(Point(160, 340));
    for (const std::string& c : rec.calls) EXPECT_EQ(std::string::npos, c.find("select"));
}

TEST_F(SelectiveTest, PagingPicksTheNearestPointFirstOnATie) {
    // 600 wide content in a 200 wide box: it scrolls along x.
    SelectiveScroll* s = widget(Size(600, 300));
    // For content that moves along x, canScrollVertical is the one that answers true.
    ASSERT_TRUE(s->canScrollVertical());
    ASSERT_FALSE(s->canScrollHorizontal());
    items[0]->setPosition(Point(150, 0));
    items[1]->setPosition(Point(250, 0));
    rec.paging[items[0]] = rec.paging[items[1]] = true;
    // A paging point is brought to the middle of the 200 wide box: item 0 at 150 asks for offset
    // -50 and item 1 at 250 for -150. Both are 50 from -100, and the first child wins.
    s->scrollToPoint(Point(-100, 0));  // candidates 50 and 150 away from 100: a tie
    rec.calls.clear();
    s->getScrollLayer()->runAction(s->fitToAction(Point()));
    // The target is announced before any frame has run; the end is reported once the glide has
    // arrived.
    EXPECT_EQ(std::vector<std::string>({"will 0"}), rec.calls);
    frames(60);
    EXPECT_FLOAT_EQ(-50, s->getScrollLayer()->getPositionX());
    EXPECT_EQ(std::vector<std::string>({"will 0", "did 0"}), rec.calls);

    // Without a delegate the content glides on to where the flick left it.
    s->setDelegate(nullptr);
    s->scrollToPoint(Point(-120, 0));
    // The argument is the distance still to glide: -120 - 30 = -150, inside the limits of -400 and
    // 0.
    s->getScrollLayer()->runAction(s->fitToAction(Point(-30, 0)));
    frames(60);
    EXPECT_FLOAT_EQ(-150, s->getScrollLayer()->getPositionX());
}

TEST_F(SelectiveTest, ClipsItsDrawingToItsBox) {
    Node* holder = Node::create();
    holder->setPosition(Point(10, 20));
    scene->addChild(holder);
    SelectiveScroll* s = SelectiveScroll::create();
    s->setContentSize(Size(200, 300));
    s->setPosition(Point(160, 240));
    s->setScrollSize(Size(200, 900));
    holder->addChild(s);
    // The holder's offset is added to the box's own origin: 60 + 10 and 90 + 20. Clipping by the
    // position in the parent alone would cut the wrong area.
    EXPECT_EQ(Rect(70, 110, 200, 300), s->absoluteBoundingBox());
    frames(1);
    RenderState* rs = RenderState::getInstance();
    EXPECT_GT(rs->getScissoredDrawsThisFrame(), 0u);
    EXPECT_EQ(Rect(70, 110, 200, 300), rs->getScissorRect());
    // The rectangle keeps its last value after the draw, but the clip itself must be off again, or
    // nodes drawn later would be cut too.
    EXPECT_FALSE(rs->isScissorEnabled());
    EXPECT_EQ(Size(200, 300), s->getBGLayer()->getContentSize());
    EXPECT_EQ(Size(200, 900), s->getScrollLayer()->getContentSize());

    s->clipToBounds(false);
    frames(1);
    EXPECT_EQ(0u, rs->getScissoredDrawsThisFrame());
    s->clipToBounds(true);
    // Clipping is back on, so a count of zero now comes from the widget being hidden.
    s->setVisible(false);
    frames(1);
    EXPECT_EQ(0u, rs->getScissoredDrawsThisFrame());
}

}  // namespace
