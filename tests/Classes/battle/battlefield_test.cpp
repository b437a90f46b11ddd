// The battlefield on its own: its stage, towers, tint, gimmicks and pausing; the camera's limits,
// gestures and following; units, bars, icons and hit effects. Driven through the frame loop with
// injected touches on a 320 x 568 window whose HUD band is the bottom 245 points.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleDataManager.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Array.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "stage/LHBatch.h"
#include "stage/LevelHelperLoader.h"

using namespace voskbattle;
using engine::Point;

namespace battletest {
namespace {

// Builds a fresh field for a test, drives it by whole frames and compares positions, scales and
// children with numbers worked out by hand. SetUp() must have a scene running before field() is
// called, because field() hangs the layer into it. A frame counts as a sixtieth of a second, so 30
// frames are half a second, and the waits in the tests are chosen on that basis. Touch helpers
// take points with y counted from the bottom of the window.
class Battlefield : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        const std::string apps = testsupport::builtPath("resources/apps/");
        // assets.path() has to be among the search paths, because stage() writes its files there
        // and hands back only a relative name.
        engine::FileUtils::getInstance()->setSearchPaths(
            {apps + "battle/ccb/ccbi/", apps + "battle/lh/sh/", assets.path(), apps});
        // field() asks the director for the running scene, so one is started and given a frame
        // before a test body runs.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
    void TearDown() override {
        // A test may stop at a failed ASSERT with a finger still down; clearing the touches here
        // keeps that finger from outliving the test.
        engine::Director::getInstance()->getOpenGLView()->resetTouches();
        BattleSceneTest::TearDown();
    }
    // A stage description of the test's own under battle/lh/.
    std::string stage(const std::string& name, const std::string& text) {
        engine::FileUtils::createDirectory(assets.path() + "battle/lh/");
        testsupport::writeFile(assets.path() + "battle/lh/" + name, text);
        return "battle/lh/" + name;
    }
    // Set up as the battle scene does, entered into the running scene.
    GameLayer* field(const std::string& file = "battle/lh/stage_00003.plhs", bool towers = true) {
        // The stage is loaded before scrolling is set up. The scroll rectangle starts at 245 and
        // is 323 high, so it ends at 568, the top of the window, and the layer's own origin is put
        // on the same line. Entering the scene through addChild() is what gives the field its
        // default scale of 0.7.
        GameLayer* g = GameLayer::create();
        g->initLh(file.c_str());
        g->initScroll(true, false, engine::Rect(0, 245, 320, 323));
        g->setAnchorPoint(Point(0, 0));
        g->setPosition(Point(0, 245));
        engine::Director::getInstance()->getRunningScene()->addChild(g, 0, 1);
        if (towers) {
            // The first number picks the look and the second the stage of the picture, so (1, 1)
            // shows gate_01_1. Tests that need a missing tower pass false and place their own.
            g->setTower(1, 1);
            g->setEnemyTower(1, 1);
        }
        return g;
    }
    // A field of the screen rectangle's height and the given width.
    GameLayer* fieldOfWidth(float width) {
        // 323 is the height of the scroll rectangle, so only the width varies between the cases
        // that use this.
        return field(stage("w.plhs", "world " + std::to_string(width) + " 323\nlayer MAIN_LAYER 1\n"));
    }
    engine::GLView* view() { return engine::Director::getInstance()->getOpenGLView(); }
    void pixels(const Point& gl, float& x, float& y) {
        // The view's raw touch handlers count in pixels, two to a point, from the top of the
        // window. The point (100, 400) becomes (200, 336), since (568 - 400) * 2 is 336.
        x = gl.x * 2;
        y = (568 - gl.y) * 2;
    }
    // Two fingers in one event each time.
    void two(void (engine::GLView::*f)(int, const int[], const float[], const float[]), Point a, Point b) {
        // The ids stay the same from call to call, so a begin, its moves and its end belong to the
        // same two fingers.
        const int ids[2] = {1, 2};
        float xs[2], ys[2];
        pixels(a, xs[0], ys[0]);
        pixels(b, xs[1], ys[1]);
        (view()->*f)(2, ids, xs, ys);
        frames(1);
    }
    void doubleTap(const Point& at) {
        loop->tap(at);
        // Three frames keep the second tap close enough to pair with the first. The 12 frames
        // after it let the zoom step finish, so callers can read the final scale at once.
        frames(3);
        loop->tap(at);
        frames(12);
    }
    UnitSprite* unitAt(GameLayer* g, float y, UnitData* data = nullptr) {
        UnitSprite* u = g->addUnit(1, Point(160, y), 1.0f);
        // Data is attached only when the caller gives some. The caller keeps its own hold on it
        // and detaches it before letting go.
        if (u && data) u->setBaseData(data);
        return u;
    }
};

TEST_F(Battlefield, TowersStandOnTheStageAndAreReskinnedInPlace) {
    GameLayer* g = field();
    engine::Sprite* t = g->getLhTower();
    engine::Sprite* e = g->getLhEnemyTower();
    ASSERT_NE(nullptr, t);
    ASSERT_NE(nullptr, e);
    // 256-point pictures: 32 + 128 in from each end of the 2400-point field.
    EXPECT_FLOAT_EQ(160, t->getPositionX());
    EXPECT_FLOAT_EQ(120, t->getPositionY());
    EXPECT_FLOAT_EQ(2240, g->getTowerPositionX(1));
    // The range is the distance between the two towers: 2240 - 160 = 2080.
    EXPECT_FLOAT_EQ(2080, g->getTowerRangeX());
    // Multiplied by the field's default scale of 0.7, 5/7 comes to 0.5.
    EXPECT_FLOAT_EQ(5.0f / 7.0f, t->getScale());
    EXPECT_EQ(2, t->getTag());
    EXPECT_EQ(g->getTowerBatch(), t->getParent());
    EXPECT_FLOAT_EQ(-160, g->getPlayerLimitX());
    EXPECT_FLOAT_EQ(-160, g->getEnemyLimitX());
    EXPECT_TRUE(t->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("gate_01_1")));
    // Bars of one side share a tag, so the lookup also needs the owner, here the tower, as user
    // data. The bar's height is 120 + 162 = 282.
    auto* bar = dynamic_cast<engine::ProgressTimer*>(g->getChildByTagAndUserDataFromNdEtc(2, t));
    ASSERT_NE(nullptr, bar);
    EXPECT_FLOAT_EQ(282, bar->getPositionY()) << "162 above the tower";
    EXPECT_FLOAT_EQ(100, bar->getPercentage());
    EXPECT_NE(nullptr, g->getChildByTagAndUserDataFromNdIcons(2, t)) << "its frame";
    ASSERT_EQ(1u, t->getChildrenCount()) << "the flash overlay";

    // The call swaps the frame on the existing sprite, so t stays valid. After the failed call
    // with 9 the picture is still the one set just before it, and three calls for this tower have
    // made one bar, not three.
    g->setTower(1, 2);
    g->setTower(1, 9);  // no such picture: nothing changes
    EXPECT_TRUE(t->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("gate_01_2")));
    EXPECT_EQ(t, g->getLhTower());
    EXPECT_FLOAT_EQ(160, t->getPositionX());
    EXPECT_FLOAT_EQ(-160, g->getPlayerLimitX());
    EXPECT_EQ(2u, g->getNdEtcChildren(2)->count()) << "one bar per tower";

    auto* flash = static_cast<engine::Sprite*>(t->getChildren()->objectAtIndex(0));
    // The first number, 0, selects the player's tower. The overlay starts fully transparent, peaks
    // after about 30 frames and is nearly gone after 62.
    g->beginBrightTower(0, 1);
    EXPECT_EQ(0, flash->getOpacity());
    EXPECT_TRUE(flash->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("gate_01_bright")));
    frames(30);
    EXPECT_GT(flash->getOpacity(), 200) << "faded in over half a second";
    frames(32);
    EXPECT_LT(flash->getOpacity(), 10);

    g->setTower(0, 1);
    EXPECT_TRUE(logged("tower number 0 below 1"));
}

TEST_F(Battlefield, StageLoadsOnceAndAStageWithoutPicturesKeepsTheManifestsPlaces) {
    GameLayer* g = field("battle/lh/stage_00003.plhs", false);
    // A second load is ignored: the file name and the 2400-point world of the first stage both
    // stay.
    g->initLh("battle/lh/stage_00004.plhs");
    EXPECT_EQ("battle/lh/stage_00003.plhs", g->getStageFile());
    ASSERT_NE(nullptr, g->getLhLayer());
    EXPECT_FLOAT_EQ(2400, g->getGameWorldSize().width);
    // The range needs a tower at both ends and stays 0 with one. The front line's rate is a share
    // of that range, so it falls back to 1.
    g->setTower(1, 1);
    EXPECT_FLOAT_EQ(0, g->getTowerRangeX()) << "one tower only";
    EXPECT_FLOAT_EQ(1, g->getFrontLineRate(0, true)) << "no range";

    // Without the tower sheet (the headless rules' case) the manifest places the towers.
    const std::string apps = testsupport::builtPath("resources/apps/");
    // The tower sheet has to go from both places: the search path without battle/lh/sh/, and the
    // frame cache, where the first field's frames would still be found by name.
    engine::FileUtils::getInstance()->setSearchPaths({apps + "battle/ccb/ccbi/", assets.path(), apps});
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("gamelayer_obj_tower.plist");
    GameLayer* bare = field("battle/lh/stage_09999.plhs");
    EXPECT_TRUE(logged("stage battle/lh/stage_09999.plhs missing"));
    ASSERT_NE(nullptr, bare->getLhLayer()) << "an empty field stands in";
    EXPECT_FLOAT_EQ(160, bare->getTowerPositionX(0));
    EXPECT_FLOAT_EQ(2240, bare->getTowerPositionX(1));
}

// Without the picture the manifest's widths stand for the packaged frames', so both runs draw
// the same limit lines.
TEST_F(Battlefield, EveryTowerWidthOfTheManifestIsItsPackagedFrames) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // No field is built in this test, so the sheet is loaded by hand.
    cache->addSpriteFramesWithFile("gamelayer_obj_tower.plist");
    const BattleAssetManifest& m = BattleAssetManifest::get();
    int seen = 0;
    // Looks and stages are tried by name over their whole two-digit and one-digit ranges, and
    // names without a frame are skipped, so newly packaged pictures are covered without touching
    // the test.
    for (int side = 0; side < 2; ++side)
        for (int look = 1; look <= 99; ++look)
            for (int stage = 1; stage <= 9; ++stage) {
                char name[32];
                snprintf(name, sizeof(name), side == 0 ? "gate_%02d_%1d" : "target_%02d_%1d", look, stage);
                engine::SpriteFrame* f = cache->spriteFrameByName(name);
                if (!f) continue;
                ++seen;
                // towerWidth() takes no stage, so the pictures of one look must share a width
                // across their stages. The original size is compared because it includes
                // transparent borders trimmed off in the sheet.
                EXPECT_FLOAT_EQ(f->getOriginalSize().width, m.towerWidth(side, look)) << name;
            }
    // Without this count a sheet that failed to load would pass, as the loop would have compared
    // nothing.
    EXPECT_GE(seen, 2) << "a tower picture of each side is packaged";
    // Every line of the packaged manifest, a look of its own included, is held above.
    std::istringstream lines(testsupport::readFile(testsupport::builtPath("resources/apps/battle/battle_manifest.txt")));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, side, look;
        float width = 0;
        // Lines with another key or fewer than four fields are skipped; the width is read only to
        // make sure that it is there.
        if (!(words >> key >> side >> look >> width) || key != "tower_width") continue;
        SCOPED_TRACE(line);
        // A star stands for no single look, so there is no picture name to build from it.
        if (look == "*") continue;
        char name[32];
        snprintf(name, sizeof(name), side == "player" ? "gate_%02d_1" : "target_%02d_1", std::atoi(look.c_str()));
        EXPECT_NE(nullptr, cache->spriteFrameByName(name)) << "a look of its own has its picture";
    }
}

TEST_F(Battlefield, TintDependsOnThePlanesDepth) {
    // Four planes at depths -10, -5, 0 and 3 hold one sprite each, so a sprite's colour shows how
    // its depth was treated.
    GameLayer* g = field(stage("tint.plhs",
                               "world 2400 560\nlayer MAIN_LAYER 1\nbatch a -10 -\nsprite a a1 0 0 10 10\n"
                               "batch b -5 -\nsprite b b1 0 0 10 10\nbatch c 0 -\nsprite c c1 0 0 10 10\n"
                               "batch d 3 -\nsprite d d1 0 0 10 10\n"));
    // A duration of 0 applies the colour at once, so no frame is needed before reading it.
    g->beginChangeBgColor(0, engine::Color3B(127, 127, 127));
    // The tint weakens towards the front. At depth -10 the sprite takes 127 as given; at -5 it
    // takes 127 * 1.5 = 190.5, cut to 190; at 0 it takes 127 * 2 = 254. The plane in front of 0
    // shows full 255.
    struct Case {
        const char* sprite;
        int value;
    } cases[] = {{"a1", 127}, {"b1", 190}, {"c1", 254}, {"d1", 255}};
    for (const Case& c : cases) EXPECT_EQ(c.value, g->getLoader()->spriteWithUniqueName(c.sprite)->getColor().r) << c.sprite;
    g->beginChangeBgColor(1, engine::Color3B(255, 255, 255));
    frames(30);
    const int half = g->getLoader()->spriteWithUniqueName("a1")->getColor().r;
    EXPECT_GT(half, 127);
    EXPECT_LT(half, 255) << "tinting over a second";
    frames(40);
    EXPECT_EQ(255, g->getLoader()->spriteWithUniqueName("a1")->getColor().r);
}

TEST_F(Battlefield, GimmicksAreTheTypedPartsOfBatch03) {
    GameLayer* g = field(stage("gim.plhs", "world 2400 560\nlayer MAIN_LAYER 1\nbatch 03 2 -\n"
                                           "sprite 03 plain 100 50 40 20\n"
                                           "sprite 03 ice 300 50 40 20 - class LHGimicParts type 1.7\n"
                                           "batch 04 2 -\nsprite 04 far 500 50 40 20 - class LHGimicParts type 1\n"));
    // A part without a custom object must not pass for type 0, which is why 0 is asked for here.
    EXPECT_FALSE(g->checkGimicTypeWithPoint(Point(100, 50), 0)) << "no custom object";
    EXPECT_TRUE(g->checkGimicTypeWithPoint(Point(300, 50), 1)) << "1.7 counts as 1";
    EXPECT_FALSE(g->checkGimicTypeWithPoint(Point(300, 50), 2));
    // The part is 40 wide around x = 300, so it reaches from 280 to 320 and 330 misses it.
    EXPECT_FALSE(g->checkGimicTypeWithPoint(Point(330, 50), 1)) << "outside its box";
    EXPECT_FALSE(g->checkGimicTypeWithPoint(Point(500, 50), 1)) << "only batch 03";
    ASSERT_NE(nullptr, g->getLhBgChildren());
    // The two parts of batch 03 are counted, the untyped one included; the part in batch 04 is
    // not.
    EXPECT_EQ(2u, g->getLhBgChildren()->count());
}

TEST_F(Battlefield, BackgroundEffectNeedsANumberAndAFile) {
    GameLayer* g = field();
    const unsigned int n = g->getChildrenCount();
    // 0 means no effect and 7 has no file; neither call may leave a node behind.
    g->beginBackgroundEffect(0);
    g->beginBackgroundEffect(7);
    EXPECT_EQ(n, g->getChildrenCount());
}

TEST_F(Battlefield, PauseStopsTheFieldButNotTheTowers) {
    GameLayer* g = field();
    UnitSprite* u = unitAt(g, 40);
    ASSERT_NE(nullptr, u);
    u->runAction(engine::MoveBy::create(1, Point(100, 0)));
    g->getLhTower()->runAction(engine::MoveBy::create(1, Point(0, 100)));
    // Both moves run at 100 points a second. In the 30 paused frames the tower climbs from 120 to
    // about 170 while the unit stays at 160; the unit's move then goes on from there to about 210.
    g->pauseGame();
    frames(30);
    EXPECT_FLOAT_EQ(160, u->getPositionX());
    EXPECT_GT(g->getLhTower()->getPositionY(), 140) << "towers are not paused";
    g->resumeGame();
    frames(30);
    EXPECT_GT(u->getPositionX(), 200);
}

TEST_F(Battlefield, ZoomLimitsAndScrollRange) {
    // The smallest scale is the one at which the field just fills the 320-point window, but not
    // below 0.3. A width of 914.2857 gives 320 / 914.2857 = 0.35; 1120 would give 0.286 and is
    // raised to 0.3.
    struct Case {
        float width;
        float min, max;
    } cases[] = {{1120, 0.3f, 1.0f}, {914.2857f, 0.35f, 1.0f}, {2400, 0.3f, 1.0f}};
    for (const Case& c : cases) {
        GameLayer* g = fieldOfWidth(c.width);
        EXPECT_NEAR(c.min, g->getMinScale(), 1e-4) << c.width;
        EXPECT_NEAR(c.max, g->getMaxScale(), 1e-4) << c.width;
        EXPECT_FLOAT_EQ(0.7f, g->getScale()) << "entering takes the default scale";
        // The far limit puts the field's right edge on the window's: for 1120 that is -(1120 * 0.7
        // - 320) = -464. The y of 50 is ignored.
        g->doScroll(Point(-100000, 50), false);
        EXPECT_FLOAT_EQ(-(c.width * 0.7f - 320), g->getPositionX()) << "clamped at the far end";
        EXPECT_FLOAT_EQ(245, g->getPositionY()) << "no vertical scrolling";
        g->doScroll(Point(100000, 0), false);
        EXPECT_FLOAT_EQ(0, g->getPositionX());
        g->removeFromParent();
    }
}

TEST_F(Battlefield, UpwardDragZoomsAroundTheFinger) {
    GameLayer* g = fieldOfWidth(1120);
    const Point at(100, 400);
    view()->touchBegin(1, at);
    frames(1);
    // The field point under the finger is noted before the zoom, so that it can be mapped back
    // afterwards.
    const Point anchor = g->convertToNodeSpace(at);
    // Moving up 20 points adds 0.1 to the scale. The point under the finger is 100 / 0.7 = 142.86
    // in the field, so at 0.8 the layer must shift to about -14.3, well inside the scroll limits.
    view()->touchMove(1, Point(100, 420));
    frames(1);
    EXPECT_NEAR(0.8f, g->getScale(), 1e-5);
    EXPECT_NEAR(100, g->convertToWorldSpace(anchor).x, 1e-3) << "the field point stays under the finger";
    view()->touchEnd(1, Point(100, 420));
    frames(1);
}

TEST_F(Battlefield, AQuickSwipeGlides) {
    GameLayer* g = field();
    view()->touchBegin(1, Point(200, 400));
    frames(6);
    view()->touchMove(1, Point(104, 400));  // 96 points: 30 % of the window
    frames(6);
    view()->touchEnd(1, Point(104, 400));  // 200 ms after the start
    // Read before another frame runs, so only the drag itself counts.
    EXPECT_FLOAT_EQ(-96, g->getPositionX()) << "dragged first";
    frames(40);
    // The glide's length follows the finger's speed: 96 points in 200 ms is 0.48 a millisecond,
    // times 320 makes 153.6, so the field rests near -249.6.
    EXPECT_NEAR(-96 - 96.0f / 200 * 320, g->getPositionX(), 1.0) << "then glided";
    EXPECT_TRUE(g->isManualView());

    // The swipe back covers 100 points in three frames, or 50 ms. That speed would carry the field
    // 640 points, far more than the roughly 150 left, so the limit has to stop it.
    view()->touchBegin(1, Point(200, 400));
    frames(2);
    view()->touchMove(1, Point(300, 400));
    frames(1);
    view()->touchEnd(1, Point(300, 400));
    frames(60);
    EXPECT_FLOAT_EQ(0, g->getPositionX()) << "a glide stops at the limit";
}

TEST_F(Battlefield, DoubleTapsStepThroughTheZoomLevels) {
    // The steps go from 0.7 to 0.5, then to the smallest scale, then back. For 914.2857 the
    // smallest is 0.35. For 533.3333 it is 320 / 533.3333 = 0.6, so 0.5 is out of reach and the
    // cycle has two steps.
    struct Case {
        float width;
        std::vector<float> scales;
    } cases[] = {{914.2857f, {0.5f, 0.35f, 0.7f}}, {533.3333f, {0.6f, 0.7f}}};
    for (const Case& c : cases) {
        GameLayer* g = fieldOfWidth(c.width);
        for (float s : c.scales) {
            doubleTap(Point(160, 400));
            EXPECT_NEAR(s, g->getScale(), 1e-3) << c.width;
            // With the 12 frames in doubleTap() this leaves more than half a second, so the next
            // tap starts a new pair.
            frames(20);
        }
        g->removeFromParent();
        frames(20);
    }
}

TEST_F(Battlefield, SlowTapsAndLateSecondTapsAreNoDoubleTap) {
    GameLayer* g = fieldOfWidth(914.2857f);
    view()->touchBegin(1, Point(160, 400));
    frames(36);  // 600 ms: no tap
    view()->touchEnd(1, Point(160, 400));
    frames(1);
    // This tap comes one frame after the long press. Had the press counted as a tap, the two would
    // pair up and change the scale.
    loop->tap(Point(160, 400));
    frames(18);  // the next starts 300 ms after this release
    loop->tap(Point(160, 400));
    frames(12);
    EXPECT_FLOAT_EQ(0.7f, g->getScale());
}

TEST_F(Battlefield, PinchZoomsOnlyOverTheField) {
    GameLayer* g = fieldOfWidth(1120);
    // The midpoint is at y = 100, below the field's lower edge at 245, so the spread is ignored
    // although it is as wide as one that would zoom.
    two(&engine::GLView::handleTouchesBegin, Point(110, 100), Point(210, 100));
    two(&engine::GLView::handleTouchesMove, Point(100, 100), Point(220, 100));
    two(&engine::GLView::handleTouchesMove, Point(90, 100), Point(230, 100));
    EXPECT_FLOAT_EQ(0.7f, g->getScale()) << "the fingers' midpoint lies over the HUD band";
    // Both fingers are lifted here because the next pinch uses the same ids.
    two(&engine::GLView::handleTouchesEnd, Point(90, 100), Point(230, 100));

    two(&engine::GLView::handleTouchesBegin, Point(110, 400), Point(210, 400));
    two(&engine::GLView::handleTouchesMove, Point(100, 400), Point(220, 400));  // starts at 120
    two(&engine::GLView::handleTouchesMove, Point(85, 400), Point(235, 400));   // 150
    // The first move sets the base distance, not the touch-down at 100 points. From 120 to 150 the
    // scale becomes 0.7 * 1.25 = 0.875; measured from 100 it would be 1.05, past the upper limit.
    EXPECT_NEAR(0.7f * 150 / 120, g->getScale(), 1e-4);
    two(&engine::GLView::handleTouchesEnd, Point(85, 400), Point(235, 400));
}

TEST_F(Battlefield, FollowsUntilThePlayerTakesTheView) {
    GameLayer* g = field();
    g->setAutoFocusPos(Point(1500, 0));
    // Field x 1500 is to sit in the middle of the window: 160 - 1500 * 0.7 = -890.
    const float target = (160 / 0.7f - 1500) * 0.7f;
    frames(30);
    EXPECT_LT(g->getPositionX(), 0) << "under way";
    EXPECT_GT(g->getPositionX(), target);
    frames(360);
    EXPECT_FLOAT_EQ(target, g->getPositionX());

    g->lockUserControlls();
    loop->drag(Point(100, 400), Point(200, 400), 30);
    EXPECT_FLOAT_EQ(target, g->getPositionX()) << "locked: no drag";
    g->unlockUserControlls();

    // Slow drags: half a second each, no flick.
    loop->drag(Point(100, 400), Point(200, 400), 30);
    // The focus is still set to 1500, so a second without movement shows that following is
    // suspended, not merely slow.
    frames(60);
    EXPECT_TRUE(g->isManualView());
    EXPECT_NEAR(target + 100, g->getPositionX(), 0.5) << "stays where the player left it";
    // The first drag left the view 100 points off the target and this one takes back 50. The
    // remaining 50 is under the 60-point limit, so following takes over and returns the field to
    // -890.
    loop->drag(Point(200, 400), Point(150, 400), 30);
    frames(1);
    EXPECT_FALSE(g->isManualView()) << "within 60 points at the default scale";
    frames(120);
    EXPECT_FLOAT_EQ(target, g->getPositionX());
}

TEST_F(Battlefield, UnitsTakeTheirDepthFromTheLane) {
    GameLayer* g = field();
    // The depth is 113 minus the whole part of y, so units lower on the screen are drawn in front:
    // 17 gives 96 and 16.9 gives 97. It stops at 97, where 5 would otherwise give 108.
    struct Case {
        float y;
        int z;
    } cases[] = {{16.9f, 97}, {17, 96}, {112, 1}, {5, 97}};
    for (const Case& c : cases) {
        UnitSprite* u = unitAt(g, c.y);
        ASSERT_NE(nullptr, u);
        EXPECT_EQ(c.z, u->getZOrder()) << c.y;
        EXPECT_EQ(g->getLhLayer(), u->getParent());
        EXPECT_EQ(1, u->getTag());
    }
    EXPECT_EQ(4u, g->getLhUnits()->count());
    // Four units are already there, so i is the number on the field at each check and the loop
    // ends at 50. The two sides are counted apart.
    for (int i = 4; i < 50; ++i) {
        EXPECT_FALSE(g->isPlayerUnitMax()) << i;
        unitAt(g, 40);
    }
    EXPECT_TRUE(g->isPlayerUnitMax()) << "50 on the field";
    EXPECT_FALSE(g->isEnemyUnitMax());
}

TEST_F(Battlefield, IconsCycleInTableOrderAndStayRemovedUntilAsked) {
    GameLayer* g = field();
    UnitData* d = UnitData::create();
    // The data has to live through many frames, so the test holds its own reference until the end.
    d->retain();
    d->boss_flg = 1;
    d->unitKind = 2;
    UnitSprite* u = unitAt(g, 40, d);
    g->updateIconEffect(u);
    auto* icon = dynamic_cast<engine::Sprite*>(g->getChildByTagAndUserDataFromNdIcons(1, u));
    ASSERT_NE(nullptr, icon);
    EXPECT_TRUE(icon->isVisible());
    engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
    // Half a second in is the middle of an icon's time, so the later checks, 120 frames apart,
    // also stay clear of the moment of change. With two icons the third check is back at the
    // first.
    frames(30);
    EXPECT_TRUE(icon->isFrameDisplayed(fc->spriteFrameByName("02_icn_boss")));
    frames(120);
    EXPECT_TRUE(icon->isFrameDisplayed(fc->spriteFrameByName("icn_assistant"))) << "2 s per icon";
    frames(120);
    EXPECT_TRUE(icon->isFrameDisplayed(fc->spriteFrameByName("02_icn_boss")));

    g->removeHpBarAndIcons(u);
    // The unit is still on the field, so these frames would show a rebuild if the per-frame update
    // made one unasked.
    frames(2);
    EXPECT_EQ(nullptr, g->getChildByTagAndUserDataFromNdIcons(1, u));
    u->setUpdatedEffectFlg(false);
    frames(1);
    EXPECT_NE(nullptr, g->getChildByTagAndUserDataFromNdIcons(1, u)) << "rebuilt once the flag is cleared";

    d->boss_flg = 0;
    d->unitKind = 0;
    g->updateIconEffect(u);
    EXPECT_EQ(nullptr, g->getChildByTagAndUserDataFromNdIcons(1, u)) << "nothing to show";
    // The unit outlives this line, so it must drop its pointer before the test gives up its
    // reference.
    u->setBaseData(nullptr);
    d->release();
}

TEST_F(Battlefield, HitEffectsBuildTheirPieces) {
    GameLayer* g = field();
    // The kind decides which batch holds the returned piece. 99 is no kind of its own and goes to
    // the same batch as 0. Kinds 1 and 2 are tested separately below.
    struct Case {
        int kind;
        bool hitBatch;
    } cases[] = {{0, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, true}, {99, true}};
    for (const Case& c : cases) {
        engine::Node* fx = g->beginDispUnitEffect(Point(300, 60), c.kind);
        ASSERT_NE(nullptr, fx) << c.kind;
        EXPECT_EQ(c.hitBatch ? g->getHitBatch() : g->getEffectBatch(), fx->getParent()) << c.kind;
    }
    const unsigned int before = g->getEffectBatch()->getChildrenCount();
    EXPECT_NE(nullptr, g->beginDispUnitEffect(Point(300, 60), 1)) << "the hard hit";
    EXPECT_EQ(before + 1, g->getEffectBatch()->getChildrenCount()) << "and one sound picture";
    frames(60);
    EXPECT_EQ(0u, g->getHitBatch()->getChildrenCount()) << "each removes itself";
    EXPECT_EQ(0u, g->getEffectBatch()->getChildrenCount());

    // A crowded effect batch keeps only the smoke that always comes.
    for (int i = 0; i < 51; ++i) g->getEffectBatch()->addChild(engine::Sprite::create(), 0, 9);
    // With 51 fillers in the batch, kind 2 returns null, yet each call still adds one piece. No
    // frame runs in between, so none of them can have expired before the count.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(nullptr, g->beginDispUnitEffect(Point(300, 60), 2));
    EXPECT_EQ(51u + 20u, g->getEffectBatch()->getChildrenCount()) << "one piece a call";

    engine::UserDefault::getInstance()->setIntegerForKey("qEffC", 0);
    // The stored option takes effect only once the data manager reads the settings again.
    BattleDataManager::getInstance()->loadOptionSettings();
    for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(nullptr, g->beginDispUnitEffect(Point(300, 60), kind)) << kind;
    EXPECT_EQ(0u, g->getHitBatch()->getChildrenCount());
    // Counted after the loop, so that anything the kinds above added is not mistaken for the
    // tower's smoke.
    const unsigned int pieces = g->getEffectBatch()->getChildrenCount();
    g->beginDispTowerEffect(Point(2240, 200), 1, 1);
    EXPECT_EQ(pieces + 1, g->getEffectBatch()->getChildrenCount()) << "tower smoke regardless";
}

TEST_F(Battlefield, TowerHitsThrowRubbleIntoTheMainLayer) {
    GameLayer* g = field();
    engine::Sprite* r = g->beginDispTowerEffect(Point(2240, 200), 1, 1);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(g->getLhLayer(), r->getParent());
    EXPECT_EQ(nullptr, g->beginDispTowerEffect(Point(2240, 200), 1, 42)) << "no such rubble";
    // 80 frames, about 1.3 seconds, outlast the flight. No unit was added, so an empty list means
    // that the rubble removed itself.
    frames(80);
    EXPECT_EQ(0u, g->getLhChildren()->count()) << "gone after its flight";
}

}  // namespace
}  // namespace battletest
