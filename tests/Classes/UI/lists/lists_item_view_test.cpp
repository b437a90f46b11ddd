/*
 * Checks the fixed-slot item view: where it places items, how often it reads their layout, what a
 * second load changes, and which touches count as taps or long taps. The tests fill a view read
 * from the lists_slots layout, either directly with addItem or with rows under the "stage" key.
 * They then aim touches at item centres and read the reported indexes from the fixture's screen.
 * One test swaps in a file layer that counts reads, to tell a cached reader from a fresh one.
 */
#include "ListsDescriptors.h"
#include "ListsFixture.h"
#include "UI/ItemView.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"

using engine::Point;
using liststest::Cell;
using liststest::Screen;
using N_UI::ItemView;

namespace {

class ItemViewTest : public ListsFixture {
protected:
    void SetUp() override {
        ListsFixture::SetUp();
        view = dynamic_cast<ItemView*>(readLayout("lists_slots"));
        // A fatal failure here makes gtest skip the test body, so the tests can use view without a
        // check.
        ASSERT_NE(view, nullptr);
        scene()->addChild(view);
        view->setButtonAction(callfuncI_selector(Screen::tapped), screen);
    }
    engine::Dictionary* stage(engine::Array* rows) {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(rows, "stage");
        return d;
    }
    // World point of an item's centre, moved by (dx, dy). The box is in the view's coordinates,
    // hence the conversion. Items scale about their centre, so the point stays put while a press
    // has enlarged the item.
    Point at(int index, float dx = 0, float dy = 0) {
        const engine::Rect box = view->getItem(index)->boundingBox();
        const Point p = view->convertToWorldSpace(
            Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        return Point(p.x + dx, p.y + dy);
    }
    ItemView* view = nullptr;
};

// The file layer, counting whole reads of the files whose path ends in one name.
class CountingFiles : public engine::FileUtils {
public:
    explicit CountingFiles(std::string name) : m_name(std::move(name)) {}
    bool getFileData(const std::string& path, std::vector<unsigned char>& out) override {
        // The size check comes first because the subtraction would wrap around for a path shorter
        // than the name. Only the ending is compared: "ListsCoverCell.ccbi" does not match
        // "ListsCell.ccbi".
        if (path.size() >= m_name.size() && path.compare(path.size() - m_name.size(), m_name.size(), m_name) == 0)
            ++reads;
        return FileUtils::getFileData(path, out);
    }
    int reads = 0;

private:
    std::string m_name;
};

}  // namespace

TEST_F(ItemViewTest, ItemsAreLaidOutFromTheTopLeftCorner) {
    view->addItem(4, 7, &liststest::cellInfo());
    ASSERT_EQ(view->numItem(), 7);
    EXPECT_EQ(static_cast<Cell*>(view->getItem(6))->kind, 4);
    // Items are 100 x 50, so steps of 110 across and 58 down leave gaps of 10 and 8. The sixth
    // item starts the second row.
    const float xs[] = {54, 164, 274, 384, 494};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(view->getItem(i)->getPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(view->getItem(i)->getPosition().y, 169);
    }
    EXPECT_FLOAT_EQ(view->getItem(5)->getPosition().x, 54);
    EXPECT_FLOAT_EQ(view->getItem(5)->getPosition().y, 169 - 58);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 200);
    view->addText();
    EXPECT_EQ(view->getItem(0)->getChildrenCount(), 1u);
    view->clearAllItems();
    EXPECT_EQ(view->numItem(), 0);
    EXPECT_EQ(view->getChildrenCount(), 0u);
}

TEST_F(ItemViewTest, ItemsOfACachedDescriptorReadTheLayoutFromStorageOnce) {
    auto* files = new CountingFiles("ListsCell.ccbi");
    engine::FileUtils::setInstance(files);
    view->addItem(4, 6, &liststest::cachedCellInfo());
    ASSERT_EQ(view->numItem(), 6);
    EXPECT_EQ(files->reads, 1);
    EXPECT_EQ(static_cast<Cell*>(view->getItem(5))->kind, 4);
    EXPECT_FLOAT_EQ(view->getItem(4)->getPosition().x, 494);
    EXPECT_FLOAT_EQ(view->getItem(5)->getPosition().y, 169 - 58);
    // A second team on the page, and a refill: the kept layout serves them all.
    auto* other = dynamic_cast<ItemView*>(readLayout("lists_slots"));
    ASSERT_NE(other, nullptr);
    other->addItem(0, 5, &liststest::cachedCellInfo());
    view->clearAllItems();
    view->addItem(0, 6, &liststest::cachedCellInfo());
    EXPECT_EQ(other->numItem(), 5);
    EXPECT_EQ(view->numItem(), 6);
    EXPECT_EQ(files->reads, 1);
    // Without a cached reader one batch still reads the file once.
    view->clearAllItems();
    // This descriptor has no reader function, so the batch needs its own read: the count goes from
    // 1 to 2, not to 7.
    view->addItem(0, 6, &liststest::uncachedCellInfo());
    EXPECT_EQ(view->numItem(), 6);
    EXPECT_EQ(files->reads, 2);
    // The reader sits in a static slot that outlives the test; left there, a repeat in the same
    // process would start with the layout already kept.
    liststest::deleteCellReader();
}

TEST_F(ItemViewTest, LaterLoadsOnlyReloadTheRows) {
    engine::Array* first = liststest::rows(3);
    view->load(stage(first), &liststest::cellInfo());
    ASSERT_EQ(view->numItem(), 3);
    Cell* kept = static_cast<Cell*>(view->getItem(2));
    engine::Array* second = engine::Array::create();
    second->addObject(liststest::row({{"name", "new0"}}));
    second->addObject(engine::Dictionary::create());  // empty: the item keeps its row
    // Two rows for three items: item 0 takes the new name, item 1 gets an empty row, and item 2
    // has no row at all and keeps its old one.
    view->load(stage(second), &liststest::cellInfo());
    EXPECT_EQ(view->numItem(), 3);
    EXPECT_EQ(view->getItem(2), kept);
    EXPECT_EQ(static_cast<Cell*>(view->getItem(0))->text("name"), "new0");
    EXPECT_EQ(static_cast<Cell*>(view->getItem(1))->text("name"), "row1");
    EXPECT_EQ(kept->text("name"), "row2");

    // Destroying the view stops its items' animations.
    kept->retain();
    view->removeFromParent();
    // Draining drops references still waiting in the pool, so the view is destroyed here and not
    // at some later frame. The retain above keeps the cell readable afterwards.
    engine::AutoreleasePool::current()->drain();
    EXPECT_GE(kept->stops, 1);
    kept->release();
}

TEST_F(ItemViewTest, APressOnAnItemIsATapWhenReleasedOnIt) {
    view->addItem(0, 3, &liststest::cellInfo());
    loop().stepFrames(1);
    // An item is 50 wide on either side of its centre, so 53 lands 3 points into the 10-point gap.
    press(at(0, 53, 0));  // between items 0 and 1
    EXPECT_TRUE(takeEffects().empty());
    release(at(0, 53, 0));
    EXPECT_TRUE(screen->taps.empty());

    press(at(1));
    EXPECT_FLOAT_EQ(view->getItem(1)->getScale(), 1.05f);
    EXPECT_EQ(takeEffects(), std::vector<int>{1002});
    // Half the height is 25, or 26.25 while enlarged, so 40 points up is off the item.
    move(at(1, 0, 40));
    EXPECT_FLOAT_EQ(view->getItem(1)->getScale(), 1.0f);
    release(at(1, 0, 40));
    EXPECT_TRUE(screen->taps.empty());

    loop().stepSeconds(0.2f);
    press(at(1));
    move(at(1, 0, 40));
    move(at(1));
    EXPECT_FLOAT_EQ(view->getItem(1)->getScale(), 1.05f);
    loop().stepSeconds(0.7f);  // no long-tap action: a long press is a press
    release(at(1));
    EXPECT_EQ(screen->taps, std::vector<int>{1});
}

TEST_F(ItemViewTest, HoldingStillHalfASecondIsALongTap) {
    view->addItem(0, 3, &liststest::cellInfo());
    view->setLongTapAction(callfuncI_selector(Screen::longTapped), screen);
    loop().stepFrames(1);
    press(at(2));
    loop().stepSeconds(0.6f);
    // Reported while the finger is still down, so the release that follows must not count as a tap
    // as well.
    EXPECT_EQ(screen->longs, std::vector<int>{2});
    EXPECT_FLOAT_EQ(view->getItem(2)->getScale(), 1.0f);
    release(at(2));
    EXPECT_TRUE(screen->taps.empty());

    // Leaving the item first prevents it; coming back does not start it again.
    loop().stepSeconds(0.2f);
    press(at(2));
    move(at(2, 0, 40));
    move(at(2));
    loop().stepSeconds(0.6f);
    // Still the single long tap from the first half. The second hold lasted just as long but had
    // left the item, so its release is an ordinary tap.
    EXPECT_EQ(screen->longs.size(), 1u);
    release(at(2));
    EXPECT_EQ(screen->taps, std::vector<int>{2});
}
