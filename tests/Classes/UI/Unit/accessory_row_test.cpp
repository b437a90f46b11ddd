// The accessory row: its look for each row type (worn or free in the equip and sale lists, the
// recipe's count, date, new mark and greying), a second load giving the same, and the button
// reporting its row's index to the list.
#include "support/ShownPicture.h"
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace unittest {
namespace {

using N_UI::AccessoryListItem;

// Builds accessory rows from string dictionaries and checks what they show and report. The row
// helper makes the data, build loads the layout, initializes it with a row type and loads the
// data, and shown reads the visibility of one named part. Two tests walk tables of cases through
// that path, one for equip and sale rows and one for recipe rows. The last test puts four rows in
// a real list and follows a button press from a row, through the list, to a listener.
engine::Dictionary* row(const std::vector<std::pair<std::string, std::string>>& values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& v : values) d->setObject(engine::String::create(v.second), v.first);
    return d;
}

class AccessoryRowTest : public ListFixture {
protected:
    // The type has to be set before the data is loaded, because the same data gives a different
    // look in each type. A layout that does not load as an AccessoryListItem gives nullptr, so
    // callers assert on the result before they touch it.
    AccessoryListItem* build(int type, engine::Dictionary* data) {
        auto* item = dynamic_cast<AccessoryListItem*>(N_UI::loadCCB(AccessoryListItem::kLoaderInfo));
        if (!item) return nullptr;
        item->initialize(type);
        item->load(data, nullptr);
        return item;
    }
    // The member is used without a null check, so the name has to be one that the row's layout
    // has.
    bool shown(AccessoryListItem* item, const char* name) { return item->member(name)->isVisible(); }
};

TEST_F(AccessoryRowTest, EquipAndSaleRows) {
    kind(12, "Twelve", 4, 2, 3);
    sheet("acc.plist", {"00_frm_accessory_thumb_03.png"});
    picture("accessory_thumb_0007.png");
    // Visibility and touch of the button are separate columns because a worn accessory in the sale
    // list still shows its button but must not react to it. In the equip list a worn one stays
    // touchable.
    struct Case {
        const char* name;
        int type;
        bool worn;
        bool button, touch, filter, filterEquip;
        const char* look;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"equip, free", 0, false, true, true, false, false, AccessoryListItem::kEquipFrame, "装備"},
        {"equip, worn", 0, true, true, true, false, false, AccessoryListItem::kClearButton, ""},
        {"sale, free", 1, false, true, true, false, false, AccessoryListItem::kSaleFrame, "売却"},
        {"sale, worn", 1, true, true, false, true, true, AccessoryListItem::kClearButton, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* data = row({{"accessory_id", "7"}, {"accessory_rarity", "3"}, {"accessory_name", "指輪"},
                                        {"accessory_detail", "攻撃が上がる"}, {"accessory_uid", "70"}});
        // Only the unit keys make a row worn; the accessory keys are the same in both cases. The
        // rarity 4, race 2 and type 3 repeat the numbers that unit 12 was registered with at the
        // top of the test.
        if (c.worn)
            for (const auto& kv : std::vector<std::pair<std::string, std::string>>{
                     {"unit_id", "12"}, {"unit_uid", "5"}, {"unit_type", "3"}, {"rarity", "4"}, {"race_id", "2"}})
                data->setObject(engine::String::create(kv.second), kv.first);
        AccessoryListItem* item = build(c.type, data);
        ASSERT_NE(item, nullptr);
        // The first pass checks the load done inside build and the second loads the same
        // dictionary into the same item.
        for (int again = 0; again < 2; ++again) {  // a second load gives the same
            SCOPED_TRACE(again);
            if (again) item->load(data, nullptr);
            EXPECT_EQ(labelText(item->member("name")), "指輪");
            EXPECT_EQ(labelText(item->member("detail")), "攻撃が上がる");
            // Exactly one child must remain after the second pass. A load that added a picture
            // without removing the earlier one would give 2 here.
            EXPECT_EQ(item->accessoryItem()->accessoryPict()->getChildrenCount(), 1u);
            EXPECT_TRUE(item->accessoryItem()->rarityPict()->isVisible());
            EXPECT_EQ(item->button()->isVisible(), c.button);
            EXPECT_EQ(item->button()->isTouchEnabled(), c.touch);
            EXPECT_EQ(shown(item, "filter"), c.filter);
            EXPECT_EQ(shown(item, "filterEquip"), c.filterEquip);
            EXPECT_FALSE(shown(item, "notCreate"));
            EXPECT_FALSE(shown(item, "countNode"));
            EXPECT_EQ(item->buttonLook(), c.look);
            EXPECT_EQ(labelText(item->member("title")), c.title);
            // A free accessory has no unit thumbnail, so the cast gives null and the frame check
            // below is skipped. For a worn one the thumbnail must also be the single child of
            // buttonPos, again after both loads.
            auto* unit = dynamic_cast<N_UI::UnitItem*>(item->unitThumbnail());
            EXPECT_EQ(unit != nullptr, c.worn);
            EXPECT_EQ(item->member("buttonPos")->getChildrenCount(), c.worn ? 1u : 0u);
            if (unit) {
                EXPECT_EQ(testsupport::shownFrame(unit), "00_frm_thumb_02.png");
            }
        }
    }
}

TEST_F(AccessoryRowTest, RecipeRows) {
    // The balance sits on the boundary of the cases below: a need of 50 can still be paid with 50
    // points, while 51 cannot.
    sql("UPDATE u_user_info SET village_point = '50';");
    struct Case {
        const char* name;
        // Only the keys that differ between cases are listed; count and accessory_id are added in
        // the loop. The last case has no need_mana at all and still has to come out as makeable.
        std::vector<std::pair<std::string, std::string>> values;
        bool filter, notCreate, newIcon, limit;
        const char* limitText;
    };
    // Either obstacle alone, can_create of 0 or too few points, gives the filter and the notCreate
    // mark, and both together give the same look as one. The limit text drops the year, the
    // leading zeros and the time, so 2024-03-05 23:59:59 reads as 3/5.
    const std::vector<Case> cases = {
        {"makeable", {{"can_create", "1"}, {"need_mana", "50"}}, false, false, false, false, ""},
        {"cannot be made", {{"can_create", "0"}, {"need_mana", "10"}}, true, true, false, false, ""},
        {"too few points", {{"can_create", "1"}, {"need_mana", "51"}}, true, true, false, false, ""},
        {"both", {{"can_create", "0"}, {"need_mana", "99"}}, true, true, false, false, ""},
        {"new and limited",
         {{"can_create", "1"}, {"is_new", "1"}, {"restriction_status", "1"}, {"end_datetime", "2024-03-05 23:59:59"}},
         false, false, true, true, "3/5まで生成可能"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* data = row(c.values);
        data->setObject(engine::String::create("4"), "count");
        data->setObject(engine::String::create("2"), "accessory_id");
        AccessoryListItem* item = build(AccessoryListItem::kRecipe, data);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->button()->isVisible());
        EXPECT_TRUE(shown(item, "countNode"));
        EXPECT_EQ(labelText(item->member("count")), "4");
        EXPECT_EQ(shown(item, "filter"), c.filter);
        EXPECT_EQ(shown(item, "notCreate"), c.notCreate);
        EXPECT_EQ(shown(item, "newIcon"), c.newIcon);
        EXPECT_EQ(shown(item, "limitLabel"), c.limit);
        if (c.limit) {
            EXPECT_EQ(labelText(item->member("limitLabel")), c.limitText);
        }
        // Lifting the filter from outside must not lift the notCreate mark too: a row that cannot
        // be made keeps saying so.
        item->showFilter(false);
        EXPECT_FALSE(shown(item, "filter"));
        EXPECT_EQ(shown(item, "notCreate"), c.notCreate);
    }
}

TEST_F(AccessoryRowTest, TheButtonReportsItsRowToTheList) {
    host = enter(2, 0);
    auto* list = N_UI::ItemScrollView::create();
    top()->addChild(list);
    engine::Array* rows = engine::Array::create();
    // The rows share one accessory_id and differ only in name, so the index reported later can
    // come only from the row's place in the list.
    for (int i = 0; i < 4; ++i) rows->addObject(row({{"accessory_id", "1"}, {"accessory_name", std::to_string(i)}}));
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(rows, "accessories");
    list->initialize(AccessoryListItem::kEquip);
    struct Probe : engine::Object {
        std::vector<std::pair<int, int>> calls;
        void pressed(int index, int button, N_UI::Item*, engine::Object*) { calls.emplace_back(index, button); }
    };
    // The test owns this object through the reference that new gives it, and gives that reference
    // up in the last line.
    auto* probe = new Probe();
    // The action is registered before load, so it is already in place when the list makes its
    // rows.
    list->setButtonAction(itembutton_selector(Probe::pressed), probe);
    list->load(data, &AccessoryListItem::kLoaderInfo, "accessories");
    ASSERT_EQ(list->numItem(), 4);
    // The handler is called directly, without a touch. Row 2 is the third row, and the listener
    // gets the pair {2, 1}: the row's index and then the button number.
    static_cast<AccessoryListItem*>(list->getItem(2))->pressed(nullptr, 0);
    EXPECT_EQ(probe->calls, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(effects(), (std::vector<int>{2}));
    // The listener is taken off the list before it is released, so that the list does not keep a
    // pointer to an object that is gone.
    list->setButtonAction(static_cast<N_UI::SEL_ItemButton>(nullptr), nullptr);
    probe->release();
}

}  // namespace
}  // namespace unittest
