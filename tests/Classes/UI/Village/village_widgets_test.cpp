// The village's pieces: the fountain's gauge and time, the buildings' names and badges, the
// material cell, the unlock panel.
#include "UI/BaseScene.h"
#include "UI/GaugeSprite.h"
#include "UI/LabelEx.h"
#include "UI/Village/FountainIcon.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/VillageIcon.h"
#include "UI/Village/VillageScene.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "UI/Village/VillageView.h"
#include "VillageFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ControlButton.h"

using namespace villagetest;

namespace {

// Feeds hand-made rows, with their values as text, into the village's small parts and reads back
// labels, frames, badges and visibility. The fountain and building tests use the icons of an
// entered village and, where time matters, step the frames that drive the gauge. The material cell
// and the unlock panel are loaded on their own, without entering the village. Pictures are
// recognised by where their frame lies in the texture.
engine::Dictionary* row(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& e : entries) d->setObject(engine::String::create(e.second), e.first);
    return d;
}

std::string textOf(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }

class VillageWidgetsTest : public VillageTest {
protected:
    void SetUp() override {
        VillageTest::SetUp();
        // Checkpoint 3 keeps the tour away, whose filter and spotlights would disturb the checks
        // on the view.
        setCheckpoint("1", "3");
        enterVillage();
        view = village()->getVillageView();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use view
        // without checking it.
        ASSERT_NE(nullptr, view);
    }
    // Builds a fountain row whose harvest lies the given seconds ahead. Zero leaves the time out
    // instead of writing the present moment, and a negative number gives a moment already past.
    // The recovery time is fixed at 600 seconds.
    engine::Dictionary* fountain(const std::string& id, int remaining, const std::string& level = "3",
                                 const std::string& type = "1") {
        return row({{"fountain_id", id}, {"fountain_type", type}, {"name", "赤の泉"}, {"recovery_time", "600"},
                    {"level", level}, {"harvest_time", remaining == 0 ? "" : harvestTextIn(remaining)}});
    }
    N_UI::VillageView* view = nullptr;
};

TEST_F(VillageWidgetsTest, FountainGaugeAndTimeOnTheClockThroughALongFrame) {
    N_UI::FountainIcon* icon = view->fountain(1);
    icon->load(fountain("1", 90));
    EXPECT_FALSE(icon->isHarvest());
    EXPECT_TRUE(icon->getGaugeNode()->isVisible());
    EXPECT_FALSE(icon->getHarvestItem()->isVisible());
    // The gauge counts the time already waited: 600 seconds of recovery less the 90 remaining are
    // 510.
    EXPECT_EQ(510, icon->getGauge()->getNowValue());
    EXPECT_EQ(600, icon->getGauge()->getMaxValue());
    EXPECT_EQ("1分30秒", textOf(icon->getRemingTime()));
    step(61);  // sixty frame times sum to a hair under a second
    EXPECT_EQ(511, icon->getGauge()->getNowValue());
    EXPECT_EQ("1分29秒", textOf(icon->getRemingTime()));
    // A long frame makes one step; the next frames catch up one second each.
    engine::Director::getInstance()->runFrames(1, 2.5f);
    // About 2.5 seconds are due after the long frame, but a frame counts a single one. The value
    // goes to 512 here and to 513 with the next frame; the half second left is not enough for
    // another.
    EXPECT_EQ(512, icon->getGauge()->getNowValue());
    step(1);
    EXPECT_EQ(513, icon->getGauge()->getNowValue());
    step(1);
    EXPECT_EQ(513, icon->getGauge()->getNowValue());  // half a second left over, then a frame
    // From 513 there are 87 seconds to go, and 5400 frames make 90. The surplus shows that the
    // gauge stops at its maximum and the fountain turns ready.
    step(60 * 90);
    EXPECT_EQ(600, icon->getGauge()->getNowValue());
    EXPECT_TRUE(icon->isHarvest());
    EXPECT_FALSE(icon->getGaugeNode()->isVisible());
    EXPECT_TRUE(icon->getHarvestItem()->isVisible());

    struct Case {
        int remaining;
        bool ready;
        // From an hour upwards the seconds are dropped: 3700 seconds are 1 hour, 1 minute and 40
        // seconds, shown as hours and minutes. Below that, minutes are shown even when they are 0.
        // A null time means the label is not checked, as the fountain is ready.
        const char* time;
    } cases[] = {{3700, false, "1時間1分"}, {0, true, nullptr}, {-5, true, nullptr}, {59, false, "0分59秒"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // The row with the past time also lacks the name and the fountain type, so loading has to
        // cope with absent keys.
        icon->load(c.remaining < 0 ? row({{"fountain_id", "1"}, {"level", "3"}, {"recovery_time", "600"},
                                          {"harvest_time", harvestTextIn(c.remaining)}})
                                   : fountain("1", c.remaining));
        EXPECT_EQ(c.ready, icon->isHarvest());
        if (c.time) {
            EXPECT_EQ(c.time, textOf(icon->getRemingTime()));
        }
    }
    // An empty dictionary changes nothing.
    icon->load(engine::Dictionary::create());
    // The name comes from the last case, 59 seconds, which was loaded with the full row.
    EXPECT_EQ("赤の泉 Lv.3", textOf(icon->getNameLabel()));
}

TEST_F(VillageWidgetsTest, BadgesOfEveryFacility) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Fountains: badge while the level is below "uLvFountain" + the fountain's id.
    struct FountainCase {
        const char* id;
        const char* type;
        // The loaded level is 3 throughout, so a stored 4 gives a badge, while 3 does not, as the
        // level is already reached. The last case has different id and type, to show which of them
        // names the key.
        int stored;
        bool badge;
    } fountains[] = {{"3", "3", 4, true}, {"3", "3", 3, false}, {"3", "3", 0, false}, {"4", "2", 4, true}};
    for (const FountainCase& c : fountains) {
        SCOPED_TRACE(c.id);
        settings->setIntegerForKey((std::string("uLvFountain") + c.id).c_str(), c.stored);
        // Where id and type differ, the key built from the type gets 0. A lookup by type would
        // then find nothing to reach and show no badge, and the case would fail. Where they are
        // equal, this writes the same value again.
        settings->setIntegerForKey((std::string("uLvFountain") + c.type).c_str(), c.id == std::string(c.type) ? c.stored : 0);
        N_UI::FountainIcon* icon = view->fountain(std::atoi(c.id));
        icon->load(fountain(c.id, 100, "3", c.type));
        EXPECT_EQ(c.badge, icon->getBadge()->isVisible());
    }
    // Buildings: the workshop and the kettle by "bRecipeKettle", upgrades by their own flags, the
    // warehouse never.
    settings->setBoolForKey("bRecipeKettle", true);
    settings->setBoolForKey("bUpgrade2", true);
    settings->setBoolForKey("bUpgrade1", false);
    // Writing a setting does not touch the icons; the badges take it up when the village reloads.
    village()->reload();
    EXPECT_TRUE(view->recipeIcon()->getBadge()->isVisible());
    EXPECT_TRUE(view->kettleIcon()->getBadge()->isVisible());
    EXPECT_FALSE(view->upgrade(1)->getBadge()->isVisible());
    EXPECT_TRUE(view->upgrade(2)->getBadge()->isVisible());
    EXPECT_FALSE(view->upgrade(3)->getBadge()->isVisible());
    EXPECT_FALSE(view->materialIcon()->getBadge()->isVisible());
    EXPECT_EQ("錬金所 Lv.1", textOf(view->recipeIcon()->getNameLabel()));
    EXPECT_EQ("錬金所の窯", textOf(view->kettleIcon()->getNameLabel()));
    EXPECT_EQ("倉庫", textOf(view->materialIcon()->getNameLabel()));
    EXPECT_EQ("ブースター Lv.1", textOf(view->upgrade(2)->getNameLabel()));
    settings->setBoolForKey("bRecipeKettle", false);
    village()->reload();
    EXPECT_FALSE(view->kettleIcon()->getBadge()->isVisible());
    // The plate follows the name's width.
    N_UI::VillageIcon* icon = view->upgrade(2);
    // The icon in the second slot is given a row of type 7. The flag for upgrade 2 is still set,
    // so a badge here would mean that the icon went by its old type instead of the row just
    // loaded.
    icon->load(row({{"village_type", "3"}, {"upgrade_type", "7"}, {"name", "とても長い名前の建物"}, {"level", "5"}}));
    EXPECT_EQ("とても長い名前の建物 Lv.5", textOf(icon->getNameLabel()));
    EXPECT_FALSE(icon->getBadge()->isVisible());
}

TEST_F(VillageWidgetsTest, SpotlightsAddUpAndOnlyTheIdleDisplayLowersThem) {
    view->setSpotLight(N_UI::VillageView::kFountain5);
    // The second call must not take back the first, since a tour step lifts several buildings by
    // calling this repeatedly.
    view->setSpotLight(N_UI::VillageView::kUpgrade1);
    const int filterZ = view->getFilter()->getZOrder();
    EXPECT_EQ(filterZ + 1, view->buildingNode(N_UI::VillageView::kFountain5)->getZOrder());
    EXPECT_EQ(filterZ + 1, view->buildingNode(N_UI::VillageView::kUpgrade1)->getZOrder());
    EXPECT_TRUE(view->fountain(5)->getSpotlight()->isVisible());
    EXPECT_TRUE(view->upgrade(1)->getSpotlight()->isVisible());
    view->setSpotLight(N_UI::VillageView::kNone);  // shield without spotlight
    EXPECT_TRUE(view->getFilter()->isVisible());
    EXPECT_FALSE(view->isPressing());
    EXPECT_FALSE(view->fountain(5)->getSpotlight()->isVisible());
    // Fountains rest at 4 and upgrades at 3, both below the filter at 11. Lifting changes the
    // buildings and leaves the filter where it is, so lowering them has to restore these exact
    // levels.
    EXPECT_EQ(4, view->buildingNode(N_UI::VillageView::kFountain5)->getZOrder());
    EXPECT_EQ(3, view->buildingNode(N_UI::VillageView::kUpgrade1)->getZOrder());
    EXPECT_EQ(11, view->getFilter()->getZOrder());
    // The two buttons must not share a priority, so that a touch which meets both has a fixed
    // order; the kettle holds the number one lower.
    EXPECT_EQ(view->button(N_UI::VillageView::kRecipeKettle)->getTouchPriority() + 1,
              view->button(N_UI::VillageView::kRecipe)->getTouchPriority());
}

class MaterialCellTest : public VillageTest {
protected:
    N_UI::MaterialItem* cell() {
        auto* c = dynamic_cast<N_UI::MaterialItem*>(N_UI::loadCCB(N_UI::MaterialItem::kLoaderInfo));
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded here and handed on as null.
        EXPECT_NE(nullptr, c);
        return c ? keep(c) : nullptr;
    }
};

TEST_F(MaterialCellTest, RarityFramesCountsGreyAndEmptySlot) {
    struct Case {
        int rarity;
        // Two rarities share a frame: 1 and 2 are bronze, 3 and 4 silver, and 5 alone is gold. 0
        // and 6 lie outside that range and get the plain frame instead of failing.
        const char* frame;
    } frames[] = {{0, "03_frm_recipe_thumb_non.png"},    {1, "03_frm_recipe_thumb_bronze.png"},
                  {2, "03_frm_recipe_thumb_bronze.png"}, {3, "03_frm_recipe_thumb_silva.png"},
                  {4, "03_frm_recipe_thumb_silva.png"},  {5, "03_frm_recipe_thumb_gold.png"},
                  {6, "03_frm_recipe_thumb_non.png"}};
    for (const Case& c : frames) {
        SCOPED_TRACE(c.rarity);
        N_UI::MaterialItem* m = cell();
        ASSERT_NE(nullptr, m);
        m->setPict(11, c.rarity);
        // The frame is identified by its left edge in the texture, which works as long as the
        // frames compared lie at different x positions.
        EXPECT_EQ(frameX(c.frame), m->getFramePict()->getTextureRect().origin.x);
    }

    N_UI::MaterialItem* m = cell();
    // A count of 0 is still written out, as "× 0", since the row does carry a number.
    m->load(row({{"recipe_material_id", "12"}, {"name", "銀"}, {"rarity", "4"}, {"num", "0"}}), nullptr);
    EXPECT_EQ("× 0", std::string(m->getCountLabel()->getString()));
    EXPECT_EQ("銀", textOf(m->getNameLabel()));
    // The same cell is loaded again without a number, so the "× 0" from before has to be wiped and
    // not just left alone.
    m->load(row({{"recipe_material_id", "12"}, {"name", "銀"}, {"rarity", "4"}}), nullptr);  // a master row
    EXPECT_EQ("", std::string(m->getCountLabel()->getString()));

    N_UI::MaterialItem* hidden = cell();
    // A cell initialised with 1 still fills in the count but keeps the label hidden, so text and
    // visibility are checked apart.
    hidden->initialize(1);
    hidden->load(row({{"recipe_material_id", "11"}, {"num", "7"}}), nullptr);
    EXPECT_EQ("× 7", std::string(hidden->getCountLabel()->getString()));
    EXPECT_FALSE(hidden->getCountLabel()->isVisible());
    EXPECT_FALSE(hidden->getNewPict()->isVisible());

    N_UI::MaterialItem* fresh = cell();
    fresh->setCount("3");
    // The mark for a new material takes the place of the count, so the count set just before has
    // to disappear.
    fresh->showNewPict();
    EXPECT_TRUE(fresh->getNewPict()->isVisible());
    EXPECT_FALSE(fresh->getCountLabel()->isVisible());

    N_UI::MaterialItem* grey = cell();
    grey->setCount("2");
    grey->setImageGray();
    const engine::Color3B g(100, 100, 100);
    EXPECT_TRUE(grey->getPict()->getColor() == g);
    EXPECT_TRUE(grey->getFramePict()->getColor() == g);
    EXPECT_TRUE(grey->getNameLabel()->getColor() == g);
    // Greying covers the picture, the frame and the name, but leaves the count in its own colour,
    // so that it stays readable.
    EXPECT_FALSE(grey->getCountLabel()->getColor() == g);
    EXPECT_TRUE(grey->getCountLabel()->isVisible());

    N_UI::MaterialItem* empty = cell();
    // Fetched first, because clearing takes the picture out of its parent and there would be no
    // way back to the node that holds the empty slot.
    engine::Node* parent = empty->getPict()->getParent();
    empty->setImageClear();
    EXPECT_EQ(nullptr, empty->getPict()->getParent());
    EXPECT_EQ(nullptr, empty->getFramePict()->getParent());
    // The slot's sprite is not reachable through the cell, so it is looked for among the parent's
    // children by its frame.
    bool slot = false;
    for (engine::Object* o : *parent->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(o))
            slot = slot || s->getTextureRect().origin.x == frameX("thumb_accessory_00.png");
    EXPECT_TRUE(slot);
}

TEST_F(MaterialCellTest, UnlockPanelFramesForZeroToSixRows) {
    // Indexed by the number of rows. One to three rows have frames of their own; four and more
    // share the tallest, 345, and so does an empty list.
    const float heights[] = {345, 95, 200, 260, 345, 345, 345};
    // The panel has four places, so five and six rows check that the surplus is left out without
    // harm.
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        auto* panel = dynamic_cast<N_UI::VillageUnlockDlg*>(N_UI::loadCCB(N_UI::VillageUnlockDlg::kLoaderInfo));
        ASSERT_NE(nullptr, panel);
        keep(panel);
        engine::Array* rows = engine::Array::create();
        // The first five rows are fountains with ids 1 to 5; the sixth is of village type 2 with
        // id 1.
        for (int i = 0; i < n; ++i)
            rows->addObject(row({{"village_type", i < 5 ? "1" : "2"}, {"village_type_id", std::to_string(i < 5 ? i + 1 : 1)},
                                 {"name", "泉" + std::to_string(i + 1)}, {"grade", "5"}}));
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(rows, "data");
        panel->load(data);
        EXPECT_EQ(300, panel->getFrm()->getContentSize().width);
        EXPECT_EQ(heights[n], panel->getFrm()->getContentSize().height);
        for (int i = 0; i < 4; ++i) {
            // A place is visible when there is a row for it: with two rows that is 0 and 1, and
            // with six it is the whole four.
            EXPECT_EQ(i < n, panel->itemNode(i)->isVisible()) << i;
        }
        if (n >= 1) {
            EXPECT_EQ("泉1がレベル5まで\nあげられるようになりました", std::string(panel->label(0)->getString()));
            // The thumbnail is named by village type and id, so the first row, type 1 with id 1,
            // takes the frame ending in 1_1 and the second the one ending in 1_2.
            EXPECT_EQ(frameX("18_thumb_build_1_1.png"), panel->itemPict(0)->getTextureRect().origin.x);
        }
        if (n >= 2) {
            EXPECT_EQ(frameX("18_thumb_build_1_2.png"), panel->itemPict(1)->getTextureRect().origin.x);
        }
    }
    // A long name shrinks its row's font until the two lines fit.
    auto* panel = keep(dynamic_cast<N_UI::VillageUnlockDlg*>(N_UI::loadCCB(N_UI::VillageUnlockDlg::kLoaderInfo)));
    // Read from a fresh panel before loading, as the size set in the layout is what the shrunken
    // one is compared with.
    const float before = panel->label(0)->getFontSize();
    engine::Dictionary* data = engine::Dictionary::create();
    engine::Array* rows = engine::Array::create();
    rows->addObject(row({{"village_type", "3"}, {"village_type_id", "1"},
                         {"name", "とてもとてもとてもとてもとてもとてもとても長い名前のエナジータンク施設とその周りの設備一式"}, {"grade", "12"}}));
    data->setObject(rows, "data");
    panel->load(data);
    EXPECT_LT(panel->label(0)->getFontSize(), before);
    // Shrinking has a lower bound, so even a name that can hardly fit must not bring the font
    // below 2.
    EXPECT_GE(panel->label(0)->getFontSize(), 2);
}

}  // namespace
