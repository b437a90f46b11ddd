/*
 * Drags a picker wheel with 48-point rows frame by frame and checks where it comes to rest and
 * what it reports on closing. open() must come first, since it sets the list and wheel that the
 * other helpers use. With three rows the offset is -96 on row 0, -48 on row 1 and 0 on row 2.
 * After a release the list snaps to a row, waits while the wheel coasts, or leaves an overshoot to
 * the wheel's bounce; its state tells which.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PeriphFixture.h"
#include "UI/DataLayer.h"
#include "UI/Parts/Picker.h"
#include "UI/Parts/PickerDelegate.h"
#include "UI/Parts/PickerList.h"
#include "UI/Parts/QZScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"

using namespace engine;
using N_UI::Picker;
using N_UI::PickerList;

namespace {

// Keeps each close as value and row in one string, such as "1991#1", so one comparison covers
// both.
struct Recorder : N_UI::PickerDelegate {
    void pickerOpen() override { ++opened; }
    void pickerClose(std::string value, int index) override { closed.push_back(value + "#" + std::to_string(index)); }
    int opened = 0;
    std::vector<std::string> closed;
};

// Builds the rows in the form createList() takes here: one dictionary per row with its text under
// "label".
Array* entries(const std::vector<const char*>& labels) {
    Array* a = Array::create();
    for (const char* l : labels) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(l), "label");
        a->addObject(d);
    }
    return a;
}

TEST(PickerFocusRow, OffsetsAroundARowBoundary) {
    struct Case {
        float y;
        int rows;
        int q;
    };
    // q times the row height is the offset to rest on. -70 is 22 past -48, less than half a row,
    // so q is -1; -73 is 25 past it, so q becomes -2. With three rows q stays within -2 to 0.
    const Case cases[] = {
        {-70, 3, -1}, {-73, 3, -2}, {-72, 3, -1},  // a remainder of exactly half a row keeps q
        {-96, 3, -2}, {-23, 3, 0},  {-25, 3, -1},  //
        {-500, 3, -2}, {30, 3, 0},  {0, 1, 0},     // clamped to the rows
    };
    for (const Case& c : cases) EXPECT_EQ(c.q, PickerList::focusOffset(c.y, 48, c.rows)) << c.y;
}

class PickerTest : public PeriphTest {
protected:
    // The picker over three rows, on stage, its "Enter" finished.
    Picker* open(const std::vector<const char*>& labels = {"1990", "1991", "1992"}) {
        auto* p = dynamic_cast<Picker*>(N_UI::loadCCB2(Picker::kLoaderInfo));
        if (!p) return nullptr;
        p->createList(entries(labels));
        // Set before the picker goes on stage, so that the opening reaches the recorder.
        p->setDelegate(&rec);
        scene->addChild(p);
        if (auto* m = dynamic_cast<LayoutAnimationManager*>(p->getUserObject())) m->runAnimationsForSequenceNamed("Enter");
        frames(10);
        list = p->getList();
        wheel = p->getDrumRoll();
        return p;
    }
    float offset() const { return wheel->getContentOffset().y; }
    // A drag on the wheel: past the threshold (moving nothing), then the given moves.
    void drag(const std::vector<float>& moves, bool release = true) {
        float y = 150;
        down(Point(100, y));
        frames(1);
        move(Point(100, y += 8));
        frames(1);
        for (float m : moves) {
            move(Point(100, y += m));
            frames(1);
        }
        if (release) up(Point(100, y));
    }
    bool settle(int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            // The list is also idle while the bounce is still pulling the wheel back, so the two
            // overshoot tests step a fixed number of frames instead.
            if (list->getState() == PickerList::kIdle && !wheel->isDragging()) return true;
        }
        return false;
    }

    Recorder rec;
    PickerList* list = nullptr;
    N_UI::QZScrollView* wheel = nullptr;
};

TEST_F(PickerTest, RowsAndOffsets) {
    Picker* p = open();
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1, rec.opened);
    // The content is 144 high for one row and 48 more for each further row, here 240. The offset
    // therefore runs from 144 - 240 = -96 up to 0.
    EXPECT_FLOAT_EQ(2 * 48 + 144, wheel->getContentSize().height);
    EXPECT_FLOAT_EQ(-96, offset());  // row 0 on the focus line
    EXPECT_EQ(3u, list->getContent()->getChildrenCount());
    // Rows are placed from the top down: row 1 sits at 240 - 48 - 72 = 120, one row height below
    // row 0 at 168.
    EXPECT_FLOAT_EQ(240 - 48 - 72, list->getContent()->getChildByTag(1)->getPositionY());
    p->setContentIndexOffset(2);
    EXPECT_FLOAT_EQ(0, offset());
    list->setFocusValue();
    EXPECT_EQ(2, list->getSelectedIndex());
    EXPECT_EQ("1992", list->getSelectedValue());
    p->setContentIndexOffset(0);
    list->setFocusValue();
    EXPECT_EQ("1990", list->getSelectedValue());
}

TEST_F(PickerTest, CloseReportsTheRestoredRowAndRemovesThePicker) {
    Picker* p = open();
    ASSERT_NE(nullptr, p);
    // Only the wheel is moved; setFocusValue() is not called here. Closing must therefore read the
    // row from the offset itself.
    p->setContentIndexOffset(1);
    p->pressedClose(nullptr, 0);
    frames(10);
    ASSERT_EQ(1u, rec.closed.size());
    EXPECT_EQ("1991#1", rec.closed[0]);
    EXPECT_EQ(0u, scene->getChildrenCount());
}

TEST_F(PickerTest, SlowReleaseSnapsFortyPercentAFrame) {
    ASSERT_NE(nullptr, open());
    drag({10, 10, 0.5f});  // -96 to -75.5, too slow to coast
    EXPECT_FLOAT_EQ(-75.5f, offset());
    frames(3);
    ASSERT_EQ(PickerList::kSnapping, list->getState());
    EXPECT_FLOAT_EQ(-96, list->getSnapTarget());  // past half a row from row 1: row 0
    float y = offset();
    // Each frame covers 40 percent of what is left: 20 points away becomes 12, then 7.2. Once the
    // gap is 2 points or less, the next frame lands exactly on the target and the list turns idle.
    while (std::fabs(-96 - y) > 2) {
        y += 0.4f * (-96 - y);
        frames(1);
        EXPECT_NEAR(y, offset(), 1e-3);
    }
    frames(1);
    EXPECT_EQ(PickerList::kIdle, list->getState());
    EXPECT_FLOAT_EQ(-96, offset());

    drag({10, 10, 3.5f});  // to -72.5: half a row exactly keeps row 1
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(-48, offset());
    list->setFocusValue();
    EXPECT_EQ("1991", list->getSelectedValue());
}

TEST_F(PickerTest, FlingIsLeftToCoastThenSnaps) {
    ASSERT_NE(nullptr, open());
    drag({10, 5});  // leaves at 5 points a frame
    frames(2);
    // The wheel still moves more than 4 points a frame, so the list only waits. Snapping now would
    // cut the fling short; it follows once the wheel has slowed down, here near row 1.
    EXPECT_EQ(PickerList::kReleased, list->getState());
    EXPECT_GT(std::fabs(wheel->getScrollDistance().y), 4);
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(-48, offset());
    EXPECT_FLOAT_EQ(0, wheel->getScrollDistance().y);
}

TEST_F(PickerTest, FlingPastTheLastRowIsLeftToTheBounce) {
    ASSERT_NE(nullptr, open());
    drag({10, 10});  // 10 points a frame coasts past offset 0
    // Stops at the first frame past the last row, with 60 frames as the limit.
    for (int i = 0; i < 60 && offset() <= 0; ++i) frames(1);
    ASSERT_GT(offset(), 0);
    frames(1);
    EXPECT_EQ(PickerList::kIdle, list->getState());
    // There is no snap target out here: a snap would work against the bounce, which alone brings
    // the wheel back to 0.
    EXPECT_FLOAT_EQ(0, list->getSnapTarget());
    frames(60);
    EXPECT_FLOAT_EQ(0, offset());
    EXPECT_EQ(PickerList::kIdle, list->getState());
}

TEST_F(PickerTest, PastTheFirstRowTheBounceBringsItBack) {
    ASSERT_NE(nullptr, open());
    drag({-10, -10});  // pulled below row 0 against the band
    EXPECT_LT(offset(), -96);
    frames(3);
    EXPECT_EQ(PickerList::kIdle, list->getState());
    EXPECT_FLOAT_EQ(0, list->getSnapTarget());
    frames(30);
    EXPECT_FLOAT_EQ(-96, offset());
}

TEST_F(PickerTest, DragDuringSnappingStopsIt) {
    ASSERT_NE(nullptr, open());
    drag({10, 10, 0.5f});
    frames(4);
    ASSERT_EQ(PickerList::kSnapping, list->getState());
    // Touching the wheel must drop the snap target at once, and the offset then holds for as long
    // as the finger rests.
    down(Point(100, 150));
    frames(1);
    EXPECT_EQ(PickerList::kDragging, list->getState());
    EXPECT_FLOAT_EQ(0, list->getSnapTarget());
    const float held = offset();
    frames(5);
    EXPECT_FLOAT_EQ(held, offset());
    up(Point(100, 150));
    ASSERT_TRUE(settle());
    // Which row it ends on depends on where it was caught, so only a multiple of the row height is
    // required.
    EXPECT_FLOAT_EQ(0, std::fmod(offset(), 48.0f));
}

// Counts the touches that reach it.
class Below : public Layer {
public:
    static Below* make() {
        auto* b = new Below();
        b->init();
        b->autorelease();
        b->setTouchEnabled(true);
        b->setTouchMode(kTouchesOneByOne);
        return b;
    }
    // Counts the touch and also claims it by returning true.
    bool ccTouchBegan(Touch*, Event*) override { return ++began, true; }
    int began = 0;
};

TEST_F(PickerTest, TakesEveryTouchWhileShown) {
    Below* below = Below::make();
    scene->addChild(below);
    Picker* p = open();
    ASSERT_NE(nullptr, p);
    down(Point(300, 20));
    up(Point(300, 20));
    EXPECT_EQ(0, below->began);
    p->closePicker();
    frames(1);
    down(Point(300, 20));
    up(Point(300, 20));
    // The same tap now reaches the layer, so the 0 before came from the picker and not from a
    // layer that gets no touches.
    EXPECT_EQ(1, below->began);
}

TEST_F(PickerTest, SingleRowAlwaysReportsRowZero) {
    Picker* p = open({"2000"});
    ASSERT_NE(nullptr, p);
    EXPECT_FLOAT_EQ(144, wheel->getContentSize().height);
    EXPECT_FLOAT_EQ(0, offset());
    drag({10, 10});
    // The result is not checked: with one row the report must be row 0 whether or not the wheel
    // has come to rest.
    settle();
    p->closePicker();
    ASSERT_EQ(1u, rec.closed.size());
    EXPECT_EQ("2000#0", rec.closed[0]);
}

}  // namespace
