/*
 * Checks how the item table keeps a multiple selection and shows it as numbered badges on grey
 * covers. The table helper reads a layout, sets the kind, and loads rows together with list values
 * such as the pick limit. Tests then press rows by index and compare the selected unit ids with
 * the badges found by walking each item's children. The kind passed to initialize decides which
 * rows are greyed and where the rows come from. The last tests sort or show records from a fixture
 * database instead of rows made by hand.
 */
#include "ListsDescriptors.h"
#include "ListsFixture.h"
#include "UI/ItemTableView.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

using engine::Point;
using liststest::Cell;
using liststest::Screen;
using N_UI::Item;
using N_UI::ItemTableView;

namespace {

// Rows made by liststest::rows carry unit ids that start at 100, so row 2 is unit 102. The
// expected selections rely on this.
class SelectionTest : public ListsFixture {
protected:
    void SetUp() override {
        ListsFixture::SetUp();
        // The badge's picture (8 x 8) and the base label's font.
        testsupport::writeBlankPng(dir() + "badge.png", 16, 8);
        testsupport::writeSheet(dir() + "badge.plist", "badge.png", {"00_icn_badge_circle.png"});
        // Found by bare name because the base SetUp put dir() on the search path, so that call has
        // to come first.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("badge.plist");
        std::string fnt = "common lineHeight=20 base=16\n";
        for (int c = 32; c < 127; ++c)
            fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=10\n";
        testsupport::writeFile(dir() + ItemTableView::kBaseLabelFont, fnt);
    }
    // A list of `kind` over rows with the given extra values per row index.
    ItemTableView* table(int kind, engine::Array* rows, const std::vector<std::pair<std::string, std::string>>& listValues) {
        auto* t = dynamic_cast<ItemTableView*>(readLayout("lists_table"));
        if (!t) return nullptr;
        // The kind is set before load, since it decides how the loaded rows are treated. The rows
        // go under "data" in the same dictionary as the list values. The result is null when the
        // layout could not be read.
        t->initialize(kind);
        t->setButtonAction(callfuncI_selector(Screen::tapped), screen);
        scene()->addChild(t);
        engine::Dictionary* d = liststest::row(listValues);
        d->setObject(rows, "data");
        t->load(d, &liststest::cellInfo());
        return t;
    }
    // The cast is unchecked: the array must hold dictionaries and i must be within it.
    static engine::Dictionary* rowAt(engine::Array* rows, unsigned int i) {
        return static_cast<engine::Dictionary*>(rows->objectAtIndex(i));
    }
    // Changes a row in place, so call it before the rows are loaded into a table.
    static void set(engine::Array* rows, unsigned int i, const char* key, const char* value) {
        rowAt(rows, i)->setObject(engine::String::create(value), key);
    }
    // The number on the item's badge; "" without a badge, "-" for a cover without one.
    static std::string badge(Item* item) {
        // "?" marks a row that no pool item shows at the moment, which keeps it apart from a
        // visible row without a badge.
        if (!item) return "?";
        engine::Node* cover = item->getChildByTag(Item::kGrayTag);
        if (!cover) return "";
        engine::Node* b = cover->getChildByTag(Item::kBadgeTag);
        auto* label = b ? dynamic_cast<engine::LabelTTF*>(b->getChildByTag(Item::kBadgeNumberTag)) : nullptr;
        return label ? label->getString() : "-";
    }
    // Looks items up by row and not by pool slot, so the result lists rows 0 to n - 1 wherever the
    // pool has scrolled.
    std::vector<std::string> badges(ItemTableView* t, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(badge(t->getItemFromTeam(i)));
        return out;
    }
};

}  // namespace

TEST_F(SelectionTest, PicksAreNumberedInPickOrderUpToTheLimit) {
    engine::Array* rows = liststest::rows(6);
    ItemTableView* t = table(4, rows, {{"multi_select_max", "3"}});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getMultiSelectMax(), 3);
    // Drops cues logged during setup, so the count below covers the presses alone.
    takeEffects();
    // A test of the table class itself, with no screen placing it: its presses are called directly.
    t->itemPressed(2);
    t->itemPressed(0);
    t->itemPressed(4);
    EXPECT_EQ(badges(t, 6), (std::vector<std::string>{"2", "", "1", "", "3", ""}));
    // Kept in pick order, not row order: presses on 2, 0, 4 give 102, 100, 104, and the badges
    // show each unit's place in this list.
    EXPECT_EQ(t->getSelectedUnits(), (std::vector<long long>{102, 100, 104}));
    // The limit is reached: a fourth pick changes nothing, but the screen hears the tap.
    t->itemPressed(5);
    EXPECT_EQ(badge(t->getItemFromTeam(5)), "");
    EXPECT_EQ(screen->taps, (std::vector<int>{2, 0, 4, 5}));
    EXPECT_EQ(takeEffects().size(), 1u);  // the repeat guard keeps one of four taps in one instant
    // Dropping the first pick renumbers the others in their pick order.
    t->itemPressed(2);
    // With 102 gone the list is 100, 104, so row 0 moves from 2 to 1 and row 4 from 3 to 2.
    EXPECT_EQ(badges(t, 6), (std::vector<std::string>{"1", "", "", "", "2", ""}));
    EXPECT_EQ(t->getSelectionNumber(104), 2);
    // Numbers count from 1; 0 means the unit is not selected.
    EXPECT_EQ(t->getSelectionNumber(102), 0);
    // The selection survives a reload; clearing drops it.
    t->reload();
    EXPECT_EQ(badges(t, 6), (std::vector<std::string>{"1", "", "", "", "2", ""}));
    t->clearSelectedUnits();
    EXPECT_EQ(badges(t, 6), (std::vector<std::string>(6, "")));
    EXPECT_TRUE(t->getSelectedUnits().empty());
}

TEST_F(SelectionTest, WithoutALimitNothingCanBePicked) {
    ItemTableView* t = table(4, liststest::rows(3), {});
    ASSERT_NE(t, nullptr);
    // No multi_select_max was given, so the pick is refused, yet the screen still hears the tap.
    t->itemPressed(0);
    EXPECT_TRUE(t->getSelectedUnits().empty());
    EXPECT_EQ(screen->taps, std::vector<int>{0});
}

// With 300 rows the table shows a moving window of rows through a small pool of items. The
// selection therefore has to be kept by unit id, not by item.
TEST_F(SelectionTest, AUnitOutOfThePoolKeepsItsPlaceAndTapsNeverFallBackToPoolItemZero) {
    engine::Array* rows = liststest::rows(300);
    ItemTableView* t = table(4, rows, {{"multi_select_max", "5"}});
    ASSERT_NE(t, nullptr);
    t->itemPressed(0);
    t->itemPressed(1);
    t->itemPressed(2);
    // Far down, the pool shows other rows; row 1 is dropped while off screen.
    t->setContentOffset(Point(0, -t->offsetFromIndex(40).y), false);
    // The rest of the test depends on row 1 having no item. If it were still in the pool, the
    // off-screen path would not be exercised.
    ASSERT_EQ(t->getItemFromTeam(1), nullptr);
    // getItem takes a pool slot, getItemFromTeam a row. Slot 0 now shows some other row, and its
    // badge must not change when row 1 is dropped.
    Item* poolZero = t->getItem(0);
    const std::string before = badge(poolZero);
    t->handleMultiSelect(1);
    EXPECT_EQ(badge(poolZero), before);
    EXPECT_EQ(t->getSelectedUnits(), (std::vector<long long>{100, 102}));
    // The picks were 100, 101, 102; without 101, unit 102 moves up from third to second.
    EXPECT_EQ(t->getSelectionNumber(102), 2);
    // Back at the top the badges follow the pick order.
    t->setContentOffset(Point(0, t->minContainerOffset().y), false);
    // Row 1 is visible again without a badge, and row 2 shows the number it was given while out of
    // the pool.
    EXPECT_EQ(badges(t, 3), (std::vector<std::string>{"1", "", "2"}));
}

TEST_F(SelectionTest, BadgesSitByTheirNumberOfDigits) {
    ItemTableView* t = table(4, liststest::rows(12), {{"multi_select_max", "12"}});
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 10; ++i) t->itemPressed(i);
    // Rows are picked in order, so row 8 carries number 9 and row 9 carries 10, the first with two
    // digits.
    engine::Node* nine = t->getItemFromTeam(8)->getChildByTag(Item::kGrayTag)->getChildByTag(Item::kBadgeTag);
    engine::Node* ten = t->getItemFromTeam(9)->getChildByTag(Item::kGrayTag)->getChildByTag(Item::kBadgeTag);
    EXPECT_FLOAT_EQ(nine->getContentSize().width, 8);
    EXPECT_FLOAT_EQ(nine->getPosition().x, 50);
    // On the 8-point badge one digit sits at x 3.52 and two digits at 3.36, slightly further left.
    EXPECT_FLOAT_EQ(nine->getChildByTag(Item::kBadgeNumberTag)->getPosition().x, 8 * 0.44f);
    EXPECT_FLOAT_EQ(ten->getChildByTag(Item::kBadgeNumberTag)->getPosition().x, 8 * 0.42f);
    EXPECT_FLOAT_EQ(ten->getChildByTag(Item::kBadgeNumberTag)->getPosition().y, 8 * 0.58f);
}

TEST_F(SelectionTest, UnitsInUseFavouriteOrTheBaseCannotBePicked) {
    // The same rows go through both kinds. Row 1 is a favourite, row 2 is in use, and row 3 is the
    // base unit 103, which is refused for kind 9 only.
    for (int kind : {4, 9}) {
        engine::Array* rows = liststest::rows(4);
        set(rows, 1, "favorite_flg", "1");
        set(rows, 2, "is_using", "1");
        ItemTableView* t = table(kind, rows, {{"multi_select_max", "5"}, {"selected_base_unit_uid", "103"}});
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < 4; ++i) t->itemPressed(i);
        const bool base = kind == 9;
        // Kind 9 leaves only unit 100; kind 4 takes 103 too, because the base means nothing to it.
        EXPECT_EQ(t->getSelectedUnits(), base ? std::vector<long long>{100} : (std::vector<long long>{100, 103})) << kind;
        // isItemTouchEnabled answers true for a row that is greyed and cannot be picked, so row 0,
        // the free one, gives false below. Read it this way in the other tests too.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(t->isItemTouchEnabled(i), i < 3 || base) << kind << " " << i;
        EXPECT_FALSE(t->isItemTouchEnabled(0));
        Item* baseItem = t->getItemFromTeam(3);
        EXPECT_EQ(baseItem->getChildByTag(Item::kBaseLabelTag) != nullptr, base) << kind;
        if (base) {
            auto* label = dynamic_cast<engine::LabelBMFont*>(baseItem->getChildByTag(Item::kBaseLabelTag));
            ASSERT_NE(label, nullptr);
            EXPECT_STREQ(label->getString(), "ベース");
            EXPECT_FLOAT_EQ(label->getPosition().y, 40);
        }
        t->removeFromParent();
    }
}

TEST_F(SelectionTest, PreSelectedMaterialsArePickedFirst) {
    engine::Array* pre = engine::Array::create();
    pre->addObject(liststest::row({{"unit_uid", "103"}}));
    pre->addObject(liststest::row({{"unit_uid", "101"}}));
    auto* t = dynamic_cast<ItemTableView*>(readLayout("lists_table"));
    ASSERT_NE(t, nullptr);
    // Built by hand and not with table(), because the earlier selection has to be set between
    // initialize and load.
    t->initialize(9);
    scene()->addChild(t);
    t->setSelectedUnits({105});
    engine::Dictionary* d = liststest::row({{"multi_select_max", "4"}});
    d->setObject(liststest::rows(8), "data");
    d->setObject(pre, "selected_materials");
    t->load(d, &liststest::cellInfo());
    // The unit already selected stays first, then the materials follow in their own order: 105,
    // 103, 101. That makes three picks, within the limit of 4.
    EXPECT_EQ(t->getSelectedUnits(), (std::vector<long long>{105, 103, 101}));
    EXPECT_EQ(badges(t, 6), (std::vector<std::string>{"", "3", "", "2", "", "1"}));
}

TEST_F(SelectionTest, EvolutionAndReinforcementGreyWhatCannotGrow) {
    engine::Array* evo = liststest::rows(2);
    set(evo, 0, "canEvo", "0");
    set(evo, 1, "canEvo", "1");
    ItemTableView* t7 = table(7, evo, {});
    ASSERT_NE(t7, nullptr);
    // canEvo "0" greys the row, "1" leaves it open.
    EXPECT_TRUE(t7->isItemTouchEnabled(0));
    EXPECT_FALSE(t7->isItemTouchEnabled(1));

    // A row is greyed only when the level is at its maximum and the skill is finished too. Skill 5
    // of 5 is finished, and so is 20 where max_skill_level is 0, but 19 is not. In the last case
    // the skill is done, yet level 49 of 50 keeps the row open.
    struct Case {
        const char* level;
        const char* maxLevel;
        const char* skill;
        const char* maxSkill;
        bool greyed;
    } cases[] = {
        {"50", "50", "20", "0", true},  {"50", "50", "19", "0", false}, {"50", "50", "5", "5", true},
        {"49", "50", "5", "5", false},
    };
    engine::Array* units = liststest::rows(4);
    for (unsigned int i = 0; i < 4; ++i) {
        set(units, i, "level", cases[i].level);
        set(units, i, "max_level", cases[i].maxLevel);
        set(units, i, "unit_skill_level", cases[i].skill);
        set(units, i, "max_skill_level", cases[i].maxSkill);
    }
    ItemTableView* t8 = table(8, units, {});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t8->isItemTouchEnabled(i), cases[i].greyed) << i;
    // The unit box greys nothing.
    ItemTableView* t5 = table(5, units, {});
    // The very rows that kind 8 partly greyed, so the difference comes from the kind alone.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(t5->isItemTouchEnabled(i));
}

namespace {

// The unit box and the unit master over the clean fixture databases.
class StoredUnitsTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // Opened after the base SetUp; TearDown goes the other way and handles the two stores
        // before the base clears the stage.
        db = testsupport::DatabaseFixture::openClean();
        ASSERT_NE(db, nullptr);
    }
    void TearDown() override {
        UnitBox::exec(3);
        UnitMaster::exec(3);
        SelectionTest::TearDown();
    }
    DataManager* db = nullptr;
};

}  // namespace

TEST_F(StoredUnitsTest, SortingTheStoredUnitsReloadsAndKeepsTheSelection) {
    // insert returns 0 on success. The rows go in before the list is fetched, and their levels are
    // deliberately out of order.
    ASSERT_EQ(db->insert("INSERT INTO u_unitbox (unit_uid, unit_id, level) VALUES (100, 1, 5), (101, 2, 9), "
                         "(102, 3, 1), (103, 4, 7);"),
              0);
    ModelContainer* units = UnitBox::getInstance()->getList();
    ASSERT_NE(units, nullptr);
    ItemTableView* t = table(4, units, {{"multi_select_max", "2"}});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getRowCount(), 4);
    t->itemPressed(1);  // unit 101
    t->itemPressed(3);  // unit 103
    // One key with one matching flag; true puts the highest level first. The last argument becomes
    // the sort type, which the cells receive as "sort_criterion".
    t->sort({"level"}, {true}, 2);
    EXPECT_EQ(t->getSortType(), 2);
    // Levels 9, 7, 5, 1: units 101, 103, 100, 102; the picks keep their numbers.
    std::vector<int> order;
    // Four rows fit in the pool with the list at its top, so pool slot and row index are the same
    // here.
    for (int i = 0; i < 4; ++i)
        order.push_back(RowValue::intOf(static_cast<Item*>(t->getItem(i))->getItemData(), "unit_uid"));
    EXPECT_EQ(order, (std::vector<int>{101, 103, 100, 102}));
    // The picks were rows 1 and 3, now rows 0 and 1. The numbers follow units 101 and 103, not the
    // places they had.
    EXPECT_EQ(badges(t, 4), (std::vector<std::string>{"1", "2", "", ""}));
    EXPECT_EQ(static_cast<Cell*>(t->getItem(0))->text("sort_criterion"), "2");
    // Without keys nothing happens.
    t->sort({}, {}, 5);
    // Still 2 and not 5: a call without keys leaves the stored type alone as well.
    EXPECT_EQ(t->getSortType(), 2);
}

TEST_F(StoredUnitsTest, TheCollectionBookShowsTheUnitMastersRecords) {
    ASSERT_EQ(db->insert("INSERT INTO m_unit (unit_id, name) VALUES (1, 'a'), (2, 'b'), (3, 'c');"), 0);
    // Kind 3 takes its rows from the unit master, so the empty array passed here has no effect on
    // the count.
    ItemTableView* t = table(3, engine::Array::create(), {});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getRowCount(), 3);
    // The pool holds five items although there are only three records, so its size does not tell
    // the number of rows.
    ASSERT_EQ(t->poolSize(), 5);
    EXPECT_EQ(static_cast<Cell*>(t->getItem(2))->text("name"), "c");
    EXPECT_FALSE(t->isItemTouchEnabled(0));
}
