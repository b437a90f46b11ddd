// The reveal screens: the gate's frames and shines by rarity, its touches; the unit reveal's
// colours, timelines and sounds per rarity, touches, skip and where it leads; the result grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "support/ShownPicture.h"
#include "GachaStage.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Gacha/GachaGetResult.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/device/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/text/LabelProtocol.h"

using N_UI::EffectGacha;
using N_UI::GachaGetResult;
using N_UI::GachaGetUnit;

namespace {

// Fixture for the reveal screens. It gives the user five units, then opens the lottery, so the
// lottery lies underneath whatever a test pushes. showReveal and the gate helper of the derived
// fixture load a screen first and push it afterwards. Sounds are read through effects(), which
// empties its log, so a test calls it once to discard earlier sounds before it checks new ones.
class GachaRevealTest : public gachatest::GachaStage {
protected:
    void SetUp() override {
        GachaStage::SetUp();
        setUser({{"unit_num", "100"}});
        masters();
        // Uids 900 to 904 are kinds 101 to 105 in the same order, and is_new alternates 1, 0, 1,
        // 0, 1. The lists passed to reveal() repeat these pairs, so a change here has to be
        // carried into the tests below.
        sql("INSERT INTO u_unitbox (unit_uid, unit_id, level, is_new) VALUES (900, 101, 1, 1), (901, 102, 1, 0), "
            "(902, 103, 1, 1), (903, 104, 1, 0), (904, 105, 1, 1);");
        ASSERT_NE(nullptr, enterLottery());
    }
    // Pushes the reveal for data (kind set first) and lets its entry end.
    GachaGetUnit* showReveal(engine::Dictionary* data, int kind = 0) {
        auto* screen = dynamic_cast<GachaGetUnit*>(N_UI::loadCCB2(GachaGetUnit::kLoaderInfo));
        EXPECT_NE(nullptr, screen);
        if (!screen) return nullptr;
        screen->setType(kind);
        screen->load(data, nullptr);
        N_UI::BaseScene::get()->pushFullScreenLayer(screen);
        idle();
        return screen;
    }
    static std::string running(N_UI::AnimDataLayer* layer) {
        const char* name = layer && layer->animMgr() ? layer->animMgr()->getRunningSequenceName() : nullptr;
        return name ? name : "<none>";
    }
    // Judges a spirit node by its first child rather than by its own visibility. A missing node or
    // a missing first child counts as not shown.
    static bool childrenShown(engine::Node* node) {
        auto* child = node ? static_cast<engine::Node*>(node->getChildren()->objectAtIndex(0)) : nullptr;
        return child && child->isVisible();
    }
};

TEST_F(GachaRevealTest, EachRarityHasItsColourTimelineSoundAndLayers) {
    // Expected results for one unit revealed at different rarities. "spirit" and "layer" are
    // member names looked up on the screen. Rarities 1 and 2 differ in their timeline alone, while
    // "0" must give the row of "1" and "9" the row of "5".
    const struct {
        const char* rarity;
        const char* timeline;
        int sound;
        const char* spirit;
        const char* layer;
        engine::Color3B shine;
    } cases[] = {
        {"1", "nomal", 201, "spiritNodeNormal", "nomal", {142, 142, 142}},
        {"2", "nomal 2", 201, "spiritNodeNormal", "nomal", {142, 142, 142}},
        {"3", "rare", 202, "spiritNodeRare", "rare", {192, 214, 226}},
        {"4", "great_rare", 203, "spiritNodeSRare", "greatRare", {255, 255, 0}},
        {"5", "super_rare", 204, "spiritNodeSSRare", "superRare", {36, 255, 226}},
        // Outside 1 to 5: the nearest rarity.
        {"0", "nomal", 201, "spiritNodeNormal", "nomal", {142, 142, 142}},
        {"9", "super_rare", 204, "spiritNodeSSRare", "superRare", {36, 255, 226}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        // Throws away the sounds logged so far, so that the check further down sees what this
        // case's reveal started and nothing from the case before.
        effects();
        GachaGetUnit* screen = showReveal(reveal({"103"}, {c.rarity}, {"902"}, {"1"}));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.timeline, running(screen));
        EXPECT_EQ(std::vector<int>{c.sound}, effects());
        EXPECT_TRUE(childrenShown(screen->member(c.spirit)));
        // The remaining spirit nodes must be dark, which catches a reveal that lights two rarities
        // together. The names are compared as std::string, since comparing the raw pointers would
        // not compare the text.
        for (const char* s : {"spiritNodeNormal", "spiritNodeRare", "spiritNodeSRare", "spiritNodeSSRare"})
            if (std::string(s) != c.spirit) {
                EXPECT_FALSE(childrenShown(screen->member(s))) << s;
            }
        EXPECT_TRUE(screen->member(c.layer)->isVisible());
        // The layer's partner carries the same name with "MS" added, so "greatRare" is checked
        // together with "greatRareMS".
        EXPECT_TRUE(screen->member(std::string(c.layer) + "MS")->isVisible());
        const engine::Color3B shine = static_cast<engine::Sprite*>(screen->member("shineSprite"))->getColor();
        EXPECT_EQ(c.shine.r, shine.r);
        EXPECT_EQ(c.shine.g, shine.g);
        EXPECT_EQ(c.shine.b, shine.b);
        // Unit 103 is used in all the cases, so its comment text must stay the same while the
        // rarity changes.
        EXPECT_EQ("line 3", std::string(dynamic_cast<engine::LabelProtocol*>(screen->member("comment"))->getString()));
        // Back to the lottery before the next case, so that reveals don't pile up on each other.
        N_UI::BaseScene::get()->popFullScreenLayer(true, true);
        idle();
    }
}

TEST_F(GachaRevealTest, FiveUnitsOneByOneThenTheGridAndBack) {
    // Path through the five units: index 0, a touch to 1, the end of the timeline to 2, two
    // touches to 4, and one more touch to the grid. Rarities 1 to 5 in order let the sound and the
    // timeline prove which unit is on show.
    GachaGetUnit* screen = showReveal(reveal({"101", "102", "103", "104", "105"}, {"1", "2", "3", "4", "5"},
                                             {"900", "901", "902", "903", "904"}, {"1", "0", "1", "0", "1"}));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0, screen->getIndex());
    EXPECT_TRUE(screen->member("skipBtn")->isVisible());
    // Touches wait for the timeline's call.
    EXPECT_FALSE(screen->isTouchEnabled());
    touchAt(160, 240);
    EXPECT_EQ(0, screen->getIndex());
    wait(0.3f);
    EXPECT_TRUE(screen->isTouchEnabled());
    // Drops the first unit's sound, which is also 201. Without this the next check would find 201
    // twice.
    effects();
    touchAt(160, 240);
    EXPECT_EQ(1, screen->getIndex());
    EXPECT_EQ("nomal 2", running(screen));
    EXPECT_EQ(std::vector<int>{201}, effects());
    // A rarity timeline that runs to its end shows the next unit.
    wait(1.3f);
    EXPECT_EQ(2, screen->getIndex());
    EXPECT_EQ("rare", running(screen));
    EXPECT_EQ(std::vector<int>{202}, effects());
    // No wait stands between these touches: once enabled for the first unit, touches keep working
    // on the following ones. Index 2 becomes 3 and then 4, with sounds 203 and 204 in that order.
    touchAt(160, 240);
    touchAt(160, 240);
    EXPECT_EQ(4, screen->getIndex());
    EXPECT_EQ((std::vector<int>{203, 204}), effects());
    // Index 4 is the last of five, so this touch has no next unit to show and leads to the result
    // grid instead.
    touchAt(160, 240);
    idle();
    auto* grid = topAs<GachaGetResult>();
    ASSERT_NE(nullptr, grid);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(grid->getUnitItem(i)->isVisible());
        engine::Node* fresh = grid->getUnitItem(i)->mark(N_UI::UnitItem::kNew);
        // Thumbnails 0, 2 and 4 must show the new mark, as the last list given to reveal() says.
        // For 1 and 3 a missing mark passes just like a hidden one.
        EXPECT_EQ(i % 2 == 0, fresh && fresh->isVisible());
        char pict[32];
        // The picture follows the unit id padded to four digits: thumbnail 0 expects
        // unit_thumb_0101_01.png.
        std::snprintf(pict, sizeof pict, "unit_thumb_%04d_01.png", 101 + i);
        EXPECT_EQ(pict, testsupport::shownPict(grid->getUnitItem(i)));
    }
    // The grid takes its thumbnails' touches as a targeted delegate and the rest as the layer: one
    // registration of each kind (the second is no longer refused as a repeat of the first).
    int targeted = 0, standard = 0;
    for (const auto& r : engine::Director::getInstance()->getTouchDispatcher()->registrations())
        if (r.object == grid) ++(r.targeted ? targeted : standard);
    EXPECT_EQ(1, targeted);
    EXPECT_EQ(1, standard);
    // Empty space, below the header and above the back button, leaves for the lottery.
    const engine::Point empty(300, 330);
    // Checks the test's own assumption. The picture box is in the item's coordinates, so its
    // origin is moved to world space before it is compared with the touch point. If the layout
    // changes and a thumbnail covers the spot, the test stops here instead of opening a unit by
    // accident.
    for (int i = 0; i < 5; ++i) {
        engine::Rect box = grid->getUnitItem(i)->getPictBoundingBox();
        box.origin = grid->getUnitItem(i)->convertToWorldSpace(box.origin);
        ASSERT_FALSE(box.containsPoint(empty)) << "thumbnail " << i << " lies under the empty spot";
    }
    touchAt(empty.x, empty.y);
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::GachaListScene>());
}

TEST_F(GachaRevealTest, SkipOnTheFirstUnitEndsAtOnce) {
    GachaGetUnit* screen = showReveal(reveal({"101", "102", "103"}, {"1", "2", "3"}, {"900", "901", "902"},
                                             {"0", "0", "0"}));
    ASSERT_NE(nullptr, screen);
    effects();
    tapAt(screen->member("skipBtn"));
    // The index jumps to the number of units, one past the last valid index 2, which is how the
    // screen stands when nothing is left to show.
    EXPECT_EQ(3, screen->getIndex());
    EXPECT_EQ(std::vector<int>{2}, effects()) << "the press's sound only: no further unit is shown";
    idle();
    auto* grid = topAs<GachaGetResult>();
    ASSERT_NE(nullptr, grid);
    // Three units fill items 0 to 2, and the unused places of the five must be hidden.
    EXPECT_TRUE(grid->getUnitItem(2)->isVisible());
    EXPECT_FALSE(grid->getUnitItem(3)->isVisible());
    EXPECT_FALSE(grid->getUnitItem(4)->isVisible());
}

TEST_F(GachaRevealTest, AGridThumbnailOpensItsUnitUnlessTheTouchSlidesOff) {
    // The grid is loaded directly, without a reveal before it, so this test depends on
    // GachaGetResult alone.
    auto* grid = dynamic_cast<GachaGetResult*>(N_UI::loadCCB2(GachaGetResult::kLoaderInfo));
    ASSERT_NE(nullptr, grid);
    grid->load(reveal({"101", "102"}, {"1", "2"}, {"900", "901"}, {"1", "0"}), nullptr);
    N_UI::BaseScene::get()->pushFullScreenLayer(grid);
    idle();
    EXPECT_FALSE(grid->getUnitItem(2)->isVisible());
    N_UI::UnitItem* second = grid->getUnitItem(1);
    engine::Rect box = second->getPictBoundingBox();
    // Centre of the second thumbnail's picture in world space, where touches are given.
    const engine::Point at = second->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Pressed, slid off, lifted: nothing opens and the grid stays.
    effects();
    view->touchBegin(1, at);
    // The selection counts from 1: item index 1 is reported as 2.
    EXPECT_EQ(2, grid->getSelected());
    EXPECT_EQ(std::vector<int>{2}, effects());
    // Both the move and the lift are 200 points away on each axis, well off the picture that was
    // pressed. The lift must neither open the unit nor count as a touch on empty space, which
    // would leave the grid.
    view->touchMove(1, engine::Point(at.x + 200, at.y + 200));
    view->touchEnd(1, engine::Point(at.x + 200, at.y + 200));
    idle();
    EXPECT_EQ(grid, top());
    // Pressed and lifted inside: that unit's detail page.
    view->touchBegin(1, at);
    view->touchEnd(1, at);
    idle();
    auto* detail = topAs<N_UI::UnitDetail>();
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(N_UI::UnitDetail::kMine, detail->mode());
}

TEST_F(GachaRevealTest, ShortListsShowOnlyTheUnitsAllOfThemName) {
    // Three ids and three uids but two rarities give a count of 2, since a unit without a rarity
    // can't be shown. The empty fourth list doesn't lower the count.
    GachaGetUnit* screen = showReveal(reveal({"101", "102", "103"}, {"1", "2"}, {"900", "901", "902"}, {}));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2, screen->getCount());
    // An empty dictionary gives a screen with no units. It is pushed over the first reveal, so
    // staying on top proves that neither the touch nor the skip button moved on.
    GachaGetUnit* none = showReveal(engine::Dictionary::create());
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->getCount());
    touchAt(160, 240);
    tapAt(none->member("skipBtn"));
    EXPECT_EQ(none, top()) << "nothing to show, nowhere to go";
}

TEST_F(GachaRevealTest, OneUnitLeadsToItsDetailPageByKind) {
    // With a single unit the reveal skips the grid and opens the detail page. The kind given to
    // setType decides the page's mode and its entry value: 0 gives kMine with 9999, 1 gives kGacha
    // with 2.
    const struct {
        int kind;
        int mode;
        int origin;
    } cases[] = {{0, N_UI::UnitDetail::kMine, 9999}, {1, N_UI::UnitDetail::kGacha, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GachaGetUnit* screen = showReveal(reveal({"103"}, {"3"}, {"902"}, {"1"}), c.kind);
        ASSERT_NE(nullptr, screen);
        // Gives the timeline time to enable touches. A touch sent earlier would be ignored and the
        // reveal would stay on top.
        wait(0.3f);
        touchAt(160, 240);
        idle();
        auto* detail = topAs<N_UI::UnitDetail>();
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(c.mode, detail->mode());
        EXPECT_EQ(c.origin, detail->entry());
        N_UI::BaseScene::get()->popLayer(true, true);
        idle();
    }
}

TEST_F(GachaRevealTest, TutorialPaths) {
    // Kind 101 returns to the reward screen without saving; kind 102 saves checkpoint 4 and then
    // opens the tutorial's unit screen at step 1.
    N_UI::DataLayer* below = top();
    GachaGetUnit* screen = showReveal(reveal({"103"}, {"3"}, {}, {}), 101);
    ASSERT_NE(nullptr, screen);
    tapAt(screen->member("skipBtn"));
    idle();
    EXPECT_EQ(below, top());
    // An empty request list is fine here. The empty() test comes first because back() on an empty
    // vector is undefined.
    EXPECT_TRUE(funcs().empty() || funcs().back() != "tutorial/save");

    // The answer has to be in place before the skip is tapped, because that tap is what sends the
    // request.
    m_server->script("tutorial/save", standin::ScriptedAnswer::ok("{}"));
    screen = showReveal(reveal({"103"}, {"3"}, {}, {}), 102);
    ASSERT_NE(nullptr, screen);
    tapAt(screen->member("skipBtn"));
    idle();
    ASSERT_FALSE(funcs().empty());
    EXPECT_EQ("tutorial/save", funcs().back());
    // The checkpoint travels as a JSON string, so the quotes around the 4 are part of what is
    // searched for.
    EXPECT_NE(std::string::npos, m_server->requests().back().json.find("\"checkpoint\":\"4\""));
    auto* tuto = topAs<N_UI::TutoUnitScene>();
    ASSERT_NE(nullptr, tuto);
    EXPECT_EQ(1, tuto->getStep());
}

// Adds recognisable gate frames to the reveal fixture, so that a test can tell from a sprite's
// texture rectangle which frame the gate chose.
class GachaGateTest : public GachaRevealTest {
protected:
    void SetUp() override {
        GachaRevealTest::SetUp();
        // The gate frames, each rectangle telling its frame apart.
        for (const char* prefix : {"05_gate_rare_0", "05_gate_great_rare_0", "05_gate_super_0"})
            for (int f = 1; f <= 4; ++f) {
                // prefix[8] is the first letter after "05_gate_": r, g or s. The letter gives the
                // hundreds and the frame number the tens, so great_rare frame 2 lies at 6 * 100 +
                // 20 = 620. Offsets stop at 40, so no two prefixes overlap.
                const float x = static_cast<float>((prefix[8] - 'a') * 100 + f * 10);
                engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                    engine::SpriteFrame::create("gate.png", engine::Rect(x, 0, 8, 8)),
                    std::string(prefix) + std::to_string(f) + ".png");
            }
    }
    EffectGacha* showGate(engine::Dictionary* data) {
        auto* gate = dynamic_cast<EffectGacha*>(N_UI::loadCCB2(EffectGacha::kLoaderInfo));
        EXPECT_NE(nullptr, gate);
        if (!gate) return nullptr;
        gate->load(data, nullptr);
        N_UI::BaseScene::get()->pushFullScreenLayer(gate);
        idle();
        return gate;
    }
    // Start colour of one emitter inside a shine: shine 2 is the member "shine02" and the tag
    // picks its child. The result is cast unchecked, so the tag must belong to a particle system.
    static engine::Color4F emitter(EffectGacha* gate, int shine, int tag) {
        char name[16];
        std::snprintf(name, sizeof name, "shine%02d", shine);
        return static_cast<engine::ParticleSystem*>(gate->member(name)->getChildByTag(tag))->getStartColor();
    }
};

TEST_F(GachaGateTest, FramesByBestRarityAndShinesByEachRarity) {
    // Reference colour from a gate with one rarity 1 unit. The rarity 2 shine is compared with it
    // below, so the test needs no fixed number for the emitter's own colour.
    const engine::Color4F plain = emitter(showGate(reveal({"101"}, {"1"}, {"900"}, {"0"})), 1, 100);
    N_UI::BaseScene::get()->popFullScreenLayer(true, true);
    idle();
    // The rarities are deliberately out of order: the best one, 4, is neither first nor last, and
    // shine n must follow the nth unit. Shine 2 therefore takes the colour of rarity 3 and shine 4
    // that of rarity 4.
    EffectGacha* gate = showGate(reveal({"101", "103", "102", "104", "101"}, {"1", "3", "2", "4", "1"},
                                        {"900", "902", "901", "903", "900"}, {"0", "0", "0", "0", "0"}));
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ(4, gate->getBestRarity());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(gate->member("shine0" + std::to_string(i))->isVisible()) << i;
    // Both emitters of a shine must be coloured. The values are bytes divided by 255, since
    // particle colours run from 0 to 1.
    for (int tag : {100, 101}) {
        EXPECT_FLOAT_EQ(192 / 255.0f, emitter(gate, 2, tag).r);
        EXPECT_FLOAT_EQ(214 / 255.0f, emitter(gate, 2, tag).g);
        EXPECT_FLOAT_EQ(1.0f, emitter(gate, 4, tag).r);
        EXPECT_FLOAT_EQ(0.0f, emitter(gate, 4, tag).b);
        EXPECT_FLOAT_EQ(plain.r, emitter(gate, 3, tag).r) << "rarity 2 keeps the emitter's colour";
    }
    // Great-rare gate pieces: frames 1, 2, 2, 3, 3, 4, 4.
    const float base = static_cast<float>(('g' - 'a') * 100);
    // Frame number for each entry of kGatePieces. With the base of 600, the piece at index 3 uses
    // frame 3 and must start at x = 630.
    const int frames[7] = {1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(base + frames[i] * 10,
                        static_cast<engine::Sprite*>(gate->member(EffectGacha::kGatePieces[i]))->getTextureRect().origin.x)
            << EffectGacha::kGatePieces[i];
    N_UI::BaseScene::get()->popFullScreenLayer(true, true);
    idle();

    // One unit lights one shine. Rarity 5 takes the "super" frames, whose first one starts at 18 *
    // 100 + 10 = 1810.
    gate = showGate(reveal({"105"}, {"5"}, {"904"}, {"1"}));
    EXPECT_TRUE(gate->member("shine01")->isVisible());
    EXPECT_FALSE(gate->member("shine02")->isVisible());
    EXPECT_FLOAT_EQ(36 / 255.0f, emitter(gate, 1, 100).r);
    EXPECT_FLOAT_EQ(static_cast<float>(('s' - 'a') * 100 + 10),
                    static_cast<engine::Sprite*>(gate->member("gate_01"))->getTextureRect().origin.x);
}

TEST_F(GachaGateTest, MoreThanFiveUnitsLightFiveShines) {
    // Seven units for five shines, with the rarity 5 unit in last place. The best rarity must
    // still be 5, so the search for it may not stop at the fifth unit.
    engine::Dictionary* data = reveal({"101", "101", "101", "101", "101", "101", "101"},
                                      {"1", "1", "1", "1", "1", "1", "5"}, {}, {});
    EffectGacha* gate = showGate(data);
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ(5, gate->getBestRarity());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(gate->member("shine0" + std::to_string(i))->isVisible());
}

TEST_F(GachaGateTest, TouchesSkipOrOpenTheGate) {
    // A touch during "start" goes straight to the reveal, without the opening sound.
    EffectGacha* gate = showGate(reveal({"103"}, {"3"}, {"902"}, {"1"}));
    ASSERT_NE(nullptr, gate);
    EXPECT_TRUE(gate->isInStart());
    effects();
    touchAt(160, 240);
    idle();
    EXPECT_NE(nullptr, topAs<GachaGetUnit>());
    // The log may also hold the reveal's own sound, so the test looks for the absence of 200
    // instead of comparing the whole list.
    std::vector<int> played = effects();
    EXPECT_EQ(played.end(), std::find(played.begin(), played.end(), 200));
    N_UI::BaseScene::get()->popFullScreenLayer(true, true);
    idle();

    // After "start" the first touch opens the gate with its sound; a second one cuts it short.
    gate = showGate(reveal({"103"}, {"3"}, {"902"}, {"1"}));
    // Long enough for "start" to end. The gate then waits in "touch", and from here a touch opens
    // it instead of skipping it.
    wait(0.7f);
    EXPECT_FALSE(gate->isInStart());
    EXPECT_EQ("touch", running(gate));
    effects();
    touchAt(160, 240);
    EXPECT_TRUE(gate->isOpened());
    EXPECT_EQ("gate_open", running(gate));
    EXPECT_EQ(std::vector<int>{200}, effects());
    touchAt(160, 240);
    idle();
    EXPECT_NE(nullptr, topAs<GachaGetUnit>());
    N_UI::BaseScene::get()->popFullScreenLayer(true, true);
    idle();

    // Untouched, the opening runs to its end and hands over.
    gate = showGate(reveal({"103"}, {"3"}, {"902"}, {"1"}));
    wait(0.7f);
    // This touch starts the opening and no second one follows, so the wait after it has to outlast
    // the "gate_open" timeline.
    touchAt(160, 240);
    wait(1.1f);
    idle();
    EXPECT_NE(nullptr, topAs<GachaGetUnit>());
}

}  // namespace
