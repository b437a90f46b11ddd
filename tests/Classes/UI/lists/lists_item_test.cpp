#include "ListsCell.h"
#include "ListsFixture.h"
#include "UI/ItemDelegate.h"
#include "engine/device/GLView.h"
#include "engine/widgets/ScrollView.h"

using engine::Point;
using liststest::Cell;

namespace {

class Taps : public engine::Object, public N_UI::ItemDelegate {
public:
    void tapped(int tag) { taps.push_back(tag); }
    void onLongTapped(int tag) override { longs.push_back(tag); }
    std::vector<int> taps, longs;
};

// A 320 x 100 list at (0, 100) with one item whose lower half is under the list's bottom edge.
class ItemTouchTest : public ListsFixture {
protected:
    void SetUp() override {
        ListsFixture::SetUp();
        list = engine::ScrollView::create(engine::Size(320, 100));
        list->setPosition(Point(0, 100));
        list->setDirection(engine::kScrollViewDirectionVertical);
        scene()->addChild(list);
        item = dynamic_cast<Cell*>(readLayout("ListsCell"));
        ASSERT_NE(item, nullptr);
        item->setPosition(Point(60, 0));
        item->setTag(42);
        item->setScrollView(list);
        list->getContainer()->addChild(item);
        taps = new Taps();
        item->setTouchAction(callfuncI_selector(Taps::tapped), taps, true);
        loop().stepFrames(1);
    }
    void TearDown() override {
        taps->release();
        ListsFixture::TearDown();
    }
    // In world points: the item spans x 60..160, y 75..125 (the list starts at y 100).
    const Point inside{80, 110};
    engine::ScrollView* list = nullptr;
    Cell* item = nullptr;
    Taps* taps = nullptr;
};

}  // namespace

TEST_F(ItemTouchTest, ItemsStartWithTheirTouchesOffScalingAboutTheCentre) {
    Cell* fresh = Cell::create();
    EXPECT_FALSE(fresh->isTouchEnabled());
    EXPECT_EQ(fresh->getTouchPriority(), -126);
    EXPECT_EQ(fresh->getAnchorPoint().x, 0.5f);
    EXPECT_TRUE(fresh->isIgnoreAnchorPointForPosition());
}

TEST_F(ItemTouchTest, APressEnlargesAndAReleaseWithoutMovingReportsTheTag) {
    press(inside);
    EXPECT_FLOAT_EQ(item->getScale(), 1.1f);
    loop().stepSeconds(1.0f);  // no delegate: no long press however long it is held
    release(inside);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(taps->taps, std::vector<int>{42});
}

TEST_F(ItemTouchTest, AnyMoveTurnsTheReleaseIntoNoTap) {
    press(inside);
    move(Point(inside.x + 1, inside.y));
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    release(inside);
    EXPECT_TRUE(taps->taps.empty());

    // A cancelled touch reports nothing either.
    press(inside);
    cancel(inside);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_TRUE(taps->taps.empty());
}

TEST_F(ItemTouchTest, APressHeldHalfASecondIsALongTapAndItsReleaseNoTap) {
    item->setItemDelegate(taps);
    press(inside);
    loop().stepSeconds(0.45f);
    EXPECT_TRUE(taps->longs.empty());
    loop().stepSeconds(0.1f);
    EXPECT_EQ(taps->longs, std::vector<int>{42});
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    // The list stopped tracking the finger.
    EXPECT_EQ(list->getTouches()->count(), 0u);
    release(inside);
    EXPECT_TRUE(taps->taps.empty());

    // A move before the half second keeps the long tap from coming.
    press(inside);
    move(Point(inside.x, inside.y + 2));
    loop().stepSeconds(0.6f);
    release(inside);
    EXPECT_EQ(taps->longs.size(), 1u);
}

TEST_F(ItemTouchTest, TouchesOutsideTheListOrTheItemAreDeclined) {
    press(Point(80, 90));  // on the item, but under the list's edge
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    release(Point(80, 90));
    press(Point(200, 110));  // in the list beside the item
    release(Point(200, 110));
    EXPECT_TRUE(taps->taps.empty());
}

TEST_F(ItemTouchTest, GreyCoversAreAddedAndRemovedByTag) {
    Cell* plain = Cell::create();
    plain->setContentSize(engine::Size(100, 50));
    plain->setGrayout(555);
    plain->setGrayout(555);
    EXPECT_EQ(plain->getChildrenCount(), 2u);
    engine::Node* cover = plain->getChildByTag(555);
    EXPECT_EQ(cover->getContentSize().width, 100);
    EXPECT_EQ(cover->getContentSize().height, 50);
    EXPECT_EQ(cover->getPosition().x, 0);
    plain->cancelGrayout(556);  // no such child: nothing
    EXPECT_EQ(plain->getChildrenCount(), 2u);
    plain->cancelGrayout(555);
    EXPECT_EQ(plain->getChildrenCount(), 1u);

    // An item with its own cover node shows it instead, and only its current tag hides it.
    auto* own = dynamic_cast<Cell*>(readLayout("ListsCoverCell"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->grayoutNode(), nullptr);
    own->setGrayout(555);
    EXPECT_TRUE(own->grayoutNode()->isVisible());
    EXPECT_EQ(own->grayoutNode()->getTag(), 555);
    own->grayoutNode()->addChild(engine::Node::create());
    own->cancelGrayout(556);
    EXPECT_TRUE(own->grayoutNode()->isVisible());
    own->cancelGrayout(555);
    EXPECT_FALSE(own->grayoutNode()->isVisible());
    EXPECT_EQ(own->grayoutNode()->getTag(), -1);
    EXPECT_EQ(own->grayoutNode()->getChildrenCount(), 0u);
    EXPECT_EQ(own->getChildrenCount(), 1u);
}
