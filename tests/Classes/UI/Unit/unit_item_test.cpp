// The unit thumbnail: what a row shows per list kind and sort index, the marks, the grey-out, the
// 6 s alternation on the wall clock, and the picture of a recycled cell.
#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelBMFont.h"

using N_UI::UnitItem;

namespace unittest {
namespace {

// Builds a data row as the cell reads it, with each value stored as an engine::String, numbers
// included. That is why the tests write levels and flags as text.
engine::Dictionary* row(std::vector<std::pair<std::string, std::string>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (auto& kv : values) d->setObject(engine::String::create(kv.second), kv.first);
    return d;
}

// Each test puts cells straight into a bare running scene, with no host, and feeds them hand-made
// rows through load. The scene has to be running for the timed alternation to advance.
class UnitItemTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    // The list kind is set before the cell joins the scene and before any load, since what load
    // shows depends on it. A failed load of the layout is recorded and gives null. Earlier cells
    // stay in the scene when another is made.
    UnitItem* cell(int kind) {
        auto* item = dynamic_cast<UnitItem*>(N_UI::loadCCB(UnitItem::kLoaderInfo));
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->initialize(kind);
        scene->addChild(item);
        return item;
    }
    // A mark the layout doesn't have counts as hidden, so a false here doesn't prove that the node
    // exists.
    static bool shown(UnitItem* c, UnitItem::EObj o) { return c->mark(o) && c->mark(o)->isVisible(); }
    engine::Scene* scene = nullptr;
};

// The numbers all differ where a label could pick the wrong field: cost 9, buffed 111 and 222,
// plain 11 and 22. Each call makes a new dictionary, so one case's changes can't leak into the
// next.
engine::Dictionary* baseRow() {
    return row({{"unit_uid", "7"}, {"unit_id", "12"}, {"level", "5"}, {"max_level", "50"}, {"rarity", "3"},
                {"race_id", "2"}, {"unit_type", "1"}, {"cost", "9"}, {"buffed_atk", "111"}, {"buffed_hp", "222"},
                {"atk", "11"}, {"hp", "22"}, {"is_new", "1"}, {"is_using", "1"}, {"favorite_flg", "1"},
                {"rare_coin", "4"}});
}

TEST_F(UnitItemTest, BottomLabelAndMarksByKindAndSortIndex) {
    struct Case {
        const char* name;
        int kind;
        std::vector<std::pair<std::string, std::string>> extra;
        std::string label;
        engine::Color3B color;
        bool isNew, inUse, lock, rareCoin, energy;
    };
    const engine::Color3B white(255, 255, 255), yellow(255, 255, 0), red(255, 0, 0);
    // Kind 5 covers the label rules and the other kinds cover the marks. "helper attack" differs
    // from "sort attack" only in kind, yet expects the plain atk 11 instead of the buffed 111.
    // Sort index 6 has no value of its own to show and falls back to the level.
    const std::vector<Case> cases = {
        {"plain", 5, {}, "Lv.5", white, true, true, true, false, false},
        {"red level", 5, {{"level_label_red", "1"}}, "Lv.5", red, true, true, true, false, false},
        {"max beats red", 5, {{"level", "50"}, {"level_label_red", "1"}}, "Lv.MAX", yellow, true, true, true, false, false},
        {"empty max level", 5, {{"max_level", ""}, {"level", "99"}}, "Lv.99", white, true, true, true, false, false},
        {"sort energy", 5, {{"sort_criterion", "3"}}, "9", white, true, true, true, false, false},
        {"sort attack", 5, {{"sort_criterion", "4"}}, "111", white, true, true, true, false, false},
        {"sort hp", 5, {{"sort_criterion", "5"}}, "222", white, true, true, true, false, false},
        {"sort other", 5, {{"sort_criterion", "6"}}, "Lv.5", white, true, true, true, false, false},
        {"helper attack", 6, {{"sort_criterion", "4"}}, "11", white, true, true, true, false, false},
        {"team organisation", 2, {}, "Lv.5", white, false, false, false, false, true},
        {"sale", 4, {}, "Lv.5", white, false, true, false, true, false},
        {"tutorial deck", 43, {}, "Lv.5", white, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitItem* item = cell(c.kind);
        engine::Dictionary* r = baseRow();
        // Extras overwrite the base row before load. In "max beats red" level becomes 50, equal to
        // max_level, so the label is a yellow "Lv.MAX" despite the red flag. With max_level empty
        // there is no maximum to reach, so level 99 stays "Lv.99".
        for (auto& kv : c.extra) r->setObject(engine::String::create(kv.second), kv.first);
        item->load(r, nullptr);
        EXPECT_EQ(labelText(item->levelLabel()), c.label);
        EXPECT_TRUE(item->levelLabel()->getColor() == c.color);
        EXPECT_EQ(shown(item, UnitItem::kNew), c.isNew);
        EXPECT_EQ(shown(item, UnitItem::kInUse), c.inUse);
        EXPECT_EQ(shown(item, UnitItem::kLock), c.lock);
        EXPECT_EQ(shown(item, UnitItem::kRareCoin), c.rareCoin);
        EXPECT_EQ(item->energyLabel()->isVisible(), c.energy);
        if (c.energy) {
            EXPECT_EQ(labelText(item->energyLabel()), "9");
        }
        if (c.rareCoin) {
            EXPECT_EQ(labelText(item->rareCoinLabel()), "×4");
        }
        // No case changes these fields: unit_id 12 is padded to 0012, race_id 2 picks frame 02 and
        // unit_type 1 picks type frame 01.
        EXPECT_EQ(item->pictName(), "unit_thumb_0012_01.png");
        EXPECT_EQ(item->frameName(), "00_frm_thumb_02.png");
        EXPECT_EQ(item->typeFrameName(), "00_frm_thumb_type_01.png");
        EXPECT_TRUE(shown(item, UnitItem::kStarNode));
        EXPECT_EQ(labelText(item->rarityLabel()), "3");
        // Asserted because the next line dereferences it.
        ASSERT_NE(item->getUnitUID(), nullptr);
        EXPECT_STREQ(item->getUnitUID()->getCString(), "7");
    }
}

TEST_F(UnitItemTest, NothingShownStatesAndParts) {
    // Starts from a row with nearly everything zero or absent, then calls the setters directly on
    // the same cell.
    UnitItem* item = cell(0);
    // No level: the label hides, and a sort index changes its text but not its visibility.
    item->load(row({{"unit_id", "3"}, {"level", "0"}, {"rarity", "0"}, {"race_id", "6"}, {"sort_criterion", "4"},
                    {"buffed_atk", "55"}, {"usable", "0"}}),
               nullptr);
    EXPECT_FALSE(item->levelLabel()->isVisible());
    // Sort index 4 still writes buffed_atk into the hidden label.
    EXPECT_EQ(labelText(item->levelLabel()), "55");
    EXPECT_FALSE(shown(item, UnitItem::kStarNode));
    // Race 6 gets the neutral frame, not a numbered one.
    EXPECT_EQ(item->frameName(), "00_frm_thumb_non.png");
    EXPECT_FALSE(item->typePict()->isVisible());  // an absent type counts as 0
    // The "usable" value "0" is what turns the grey-out on.
    EXPECT_TRUE(item->grayoutPict()->isVisible());
    // A loaded row without a unit_uid gives an empty string, not null; null is what clear()
    // leaves, as checked at the end.
    EXPECT_EQ(item->getUnitUID()->str(), "");

    item->setRarity(0);
    EXPECT_FALSE(shown(item, UnitItem::kStarNode));
    // Types 6 to 8 use the material icon, named by the number itself, such as 03_icn_06.png for 6.
    // Type 5 below hides the icon again.
    for (int type : {6, 7, 8}) {
        item->setTypeIcon(type, 1);
        EXPECT_TRUE(item->materialType()->isVisible());
        EXPECT_EQ(item->materialFrameName(), "03_icn_0" + std::to_string(type) + ".png");
    }
    item->setTypeIcon(5, 1);
    EXPECT_FALSE(item->materialType()->isVisible());
    item->setPict(99999);
    // Here the name itself changes to the question picture, whereas a unit whose picture file is
    // merely missing keeps its own name.
    EXPECT_EQ(item->pictName(), "unit_thumb_question.png");
    item->setPict(0);
    EXPECT_EQ(item->pictName(), "00_frm_thumb_bg.png");
    const bool leader = item->mark(UnitItem::kLeader)->isVisible();
    // Asks for the opposite of the leader mark's present state, so if kNone were taken for that
    // mark the next check would see it flip.
    item->setVisible(UnitItem::kNone, !leader);
    EXPECT_EQ(item->mark(UnitItem::kLeader)->isVisible(), leader);
    item->setVisible(UnitItem::kLeader, true);
    EXPECT_TRUE(item->mark(UnitItem::kLeader)->isVisible());
    item->clear();
    EXPECT_EQ(item->getUnitUID(), nullptr);
}

TEST_F(UnitItemTest, BookEntriesFromTheCollection) {
    // Only unit 12 is in the collection, which makes 12 the collected entry and 13 the missing
    // one.
    sql("INSERT INTO u_collection (unit_id, level, is_new) VALUES ('12', '1', '0');");
    UnitItem* collected = cell(3);
    engine::Dictionary* master = row({{"unit_id", "12"}, {"max_level", "50"}, {"rarity", "3"}, {"race_id", "2"},
                                      {"unit_type", "2"}, {"favorite_flg", "1"}});
    collected->load(master, nullptr);
    EXPECT_EQ(labelText(collected->levelLabel()), "No.12");
    EXPECT_EQ(collected->pictName(), "unit_thumb_0012_01.png");
    // Stays hidden although the master row has favorite_flg set to 1.
    EXPECT_FALSE(collected->mark(UnitItem::kLock)->isVisible());
    EXPECT_NE(collected->getItemData(), master);  // the collection row became the data

    UnitItem* missing = cell(3);
    missing->load(row({{"unit_id", "13"}, {"rarity", "4"}, {"race_id", "2"}, {"unit_type", "2"}}), nullptr);
    EXPECT_EQ(missing->pictName(), "unit_thumb_question.png");
    EXPECT_EQ(labelText(missing->levelLabel()), "No.13");
    // The row's race 2 would normally give frame 02, but an uncollected entry gives away neither
    // race nor type; only its number is shown.
    EXPECT_EQ(missing->frameName(), "00_frm_thumb_non.png");
    EXPECT_FALSE(missing->typePict()->isVisible());
}

TEST_F(UnitItemTest, FramesAndPicturesComeFromTheCaches) {
    // Must be registered before the cell loads. The checks below also look these frames up by name
    // and dereference the result.
    sheet("thumbs.plist", {"00_frm_thumb_02.png", "00_frm_thumb_non.png", "00_frm_thumb_type_01.png"});
    picture("unit_thumb_0012_01.png");
    picture("unit_thumb_question.png", 4, 4);
    UnitItem* item = cell(5);
    item->load(baseRow(), nullptr);
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(item->propertyFrame()->displayFrame()->getRect() == cache->spriteFrameByName("00_frm_thumb_02.png")->getRect());
    // Shows that the two frames have different rects, so the match above can't come from the
    // neutral frame.
    EXPECT_FALSE(item->propertyFrame()->displayFrame()->getRect() == cache->spriteFrameByName("00_frm_thumb_non.png")->getRect());
    // Comparing pointers works because addImage hands back the cached texture for a name already
    // loaded.
    EXPECT_EQ(item->unitPict()->getTexture(), engine::TextureCache::getInstance()->addImage("unit_thumb_0012_01.png"));

    // Recycled for a unit whose picture is missing: the question picture, not the old unit.
    engine::Dictionary* other = baseRow();
    // No picture was made for unit 44, so its texture has to fall back.
    other->setObject(engine::String::create("44"), "unit_id");
    item->load(other, nullptr);
    EXPECT_EQ(item->unitPict()->getTexture(), engine::TextureCache::getInstance()->addImage("unit_thumb_question.png"));
    // The name still tells which unit was asked for, even though the texture is the fallback.
    EXPECT_EQ(item->pictName(), "unit_thumb_0044_01.png");
}

TEST_F(UnitItemTest, AlternationStartsOnTheSixSecondBoundaryOfTheWallClock) {
    clock.setSeconds(1700000004);  // 1700000004 mod 6 = 0 ... so start 1.5 s into a cycle
    clock.advanceMicros(1500000);
    // Taken before load so that the wait is worked out from the moment the cell starts.
    const int64_t startMicros = engine::Clock::micros();
    UnitItem* a = cell(5);
    a->load(baseRow(), nullptr);
    // Before the first change the level is fully visible and the rarity fully transparent.
    EXPECT_EQ(a->levelLabel()->getOpacity(), 255);
    EXPECT_EQ(a->rarityLabel()->getOpacity(), 0);
    const double t = startMicros / 1e6;
    // With the clock 1.5 s into a cycle, wait is 6.0 - 1.5 = 4.5 s. The test first runs 4.4 s,
    // just short of the boundary, then 0.2 s more to land about 0.1 s past it.
    const double wait = 6.0 - std::fmod(t, 6.0);
    // Nothing moves before the boundary.
    seconds(static_cast<float>(wait) - 0.1f);
    EXPECT_EQ(a->levelLabel()->numberOfRunningActions(), 0u);
    seconds(0.2f);
    EXPECT_EQ(a->levelLabel()->numberOfRunningActions(), 1u);
    EXPECT_EQ(a->star()->numberOfRunningActions(), 1u);
    // A second cell loaded later joins the same boundary.
    UnitItem* b = cell(5);
    // Loaded about 0.1 s into the new cycle, so its own wait is about 5.9 s. After the next 0.5 s
    // the first cell is already fading while this one has no action yet.
    b->load(baseRow(), nullptr);
    seconds(0.5f);
    EXPECT_LT(a->levelLabel()->getOpacity(), 255);
    EXPECT_EQ(b->levelLabel()->numberOfRunningActions(), 0u);
    // Reloading with a row without rarity stops the old alternation on the reused cell.
    engine::Dictionary* plain = baseRow();
    // A rarity of 0 leaves nothing to alternate with.
    plain->setObject(engine::String::create("0"), "rarity");
    a->load(plain, nullptr);
    EXPECT_EQ(a->levelLabel()->numberOfRunningActions(), 0u);
    // The label was partly faded when the reload came, so stopping the action isn't enough: full
    // opacity has to be restored too.
    EXPECT_EQ(a->levelLabel()->getOpacity(), 255);
    a->stopAnimation();
}

}  // namespace
}  // namespace unittest
