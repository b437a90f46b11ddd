// What a hit, a heal and a death show on the field: the numbers and words on the battle scene's
// effect node at the random point on the unit or tower, the hit and heal effects at that same
// point, the death's spaced coin sounds; and the two rules of the field's edges in time and
// space: a dead unit stays for its death action's time, a pushed unit may go behind its tower.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "audio/AudioLog.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleGDLabel.h"
#include "battle/BattleMain.h"
#include "battle/GameLayer.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrameCache.h"
#include "support/TestSupport.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;
using engine::Point;

namespace {

using battletest::kNoSpawn;
// Deck JSON fields spliced into a unit's entry. With 100000 hp the 500 and 120 point hits of these
// tests leave a unit standing, so a label can be checked without a death mixing in.
const std::string kSturdy = "\"hp\":\"100000\",\"knockback_hp\":\"0.5\"";

// Holds the entered scene in b and turns field points into the world points in which the labels on
// the effect node are placed. One of the field builders, or enter() itself, has to run before the
// other helpers, since they all go through b.
class FieldNumbers : public battletest::BattleSceneTest {
protected:
    // A field with the hit and heal effects' sheets and no scheduled enemies.
    BattleMain* field(const std::string& players, const std::string& enemies) {
        const std::string apps = testsupport::binaryDir() + "/resources/apps/";
        // The search paths and the three input entries are set before enter(), because the scene
        // is built from them. The test's own asset folder comes last, so a packaged file of the
        // same name is found first.
        engine::FileUtils::getInstance()->setSearchPaths(
            {apps + "battle/ccb/ccbi/", apps + "battle/lh/sh/", apps, assets.path()});
        input["player_deck"] = players;
        input["enemy_deck"] = enemies;
        input["appear_time"] = kNoSpawn;
        b = enter();
        return b;
    }
    BattleMain* plainField() { return field("[" + unit(1, 10, kSturdy) + "]", "[" + enemy(100, 20, kSturdy) + "]"); }
    // The labels on the effect node, oldest first.
    std::vector<BattleGDLabel*> labels() const {
        // The result is a copy of the pointers, not the node's live child array. That is what lets
        // the tests loop over labels() and call removeFromParent() on each one without changing
        // the list they are walking.
        std::vector<BattleGDLabel*> out;
        for (engine::Object* o : *b->getEffectNode()->getChildren())
            if (auto* l = dynamic_cast<BattleGDLabel*>(o)) out.push_back(l);
        return out;
    }
    // Matches the whole text and returns the oldest label that has it, or null. Where the same
    // number may be shown twice, the earlier labels must be removed first, or the old one is
    // found.
    BattleGDLabel* labelWith(const std::string& text) const {
        for (BattleGDLabel* l : labels())
            if (text == l->getString()) return l;
        return nullptr;
    }
    Point world(const Point& p) const { return b->getGameLayer()->convertToWorldSpace(p); }
    // The newest child of an effect batch, in world points.
    Point newestIn(engine::Node* batch) const {
        // The batch must hold at least one child: on an empty one count() - 1 is not a valid
        // index. The last child is the newest as long as it is read right after the call that
        // added it.
        engine::Array* c = batch->getChildren();
        return world(static_cast<engine::Node*>(c->objectAtIndex(c->count() - 1))->getPosition());
    }
    // Taken from the bounding box, so the label's scale is already in it; the lifts in these tests
    // are fractions of this scaled height.
    static float height(engine::Node* n) { return n->boundingBox().size.height; }
    // Compares addresses and does not look into u, so it can still be asked about a unit that has
    // already left the list.
    bool onField(UnitSprite* u) const {
        for (UnitSprite* x : b->getGameLayer()->getLhUnitList())
            if (x == u) return true;
        return false;
    }
    // Start times in milliseconds of one cue, counting from log entry `from`. Callers take the
    // log's size before the act under test, which keeps earlier sounds out of the result.
    static std::vector<int64_t> startsOf(int cue, size_t from) {
        std::vector<int64_t> at;
        const std::vector<audio::PlayerEvent> s = audio::AudioLog::started();
        for (size_t i = from; i < s.size(); ++i)
            if (s[i].cueId == cue) at.push_back(s[i].atMs);
        return at;
    }
    BattleMain* b = nullptr;
};

TEST_F(FieldNumbers, DamageAndHealNumbersTakeTheirLookFromTheRate) {
    ASSERT_NE(nullptr, plainField());
    const Point p(200, 60), w = world(p);
    // lift is the share of the label's own height by which it is raised. z is the damage divided
    // by 100 with the fraction dropped, plus 100 at the high rate and minus 100 at the low one:
    // 1234 gives 12, 112 and -88, while 99 gives 0. The element picks the number in the font's
    // file name.
    struct Case {
        int damage;
        int element;
        float rate;
        float scale;
        float lift;
        int z;
        const char* font;
    } cases[] = {
        {1234, 2, 1.5f, 0.33f, 0.99f, 112, "damage_02.fnt"}, {1234, 0, 1.0f, 0.275f, 0.44f, 12, "damage_00.fnt"},
        {1234, 5, 0.5f, 0.22f, 0, -88, "damage_05.fnt"},     {99, 1, 1.0f, 0.275f, 0.44f, 0, "damage_01.fnt"},
        {0, 3, 1.0f, 0.275f, 0.44f, 0, "damage_03.fnt"},
    };
    for (const Case& c : cases) {
        b->addGameDispDamage(c.damage, p, c.element, c.rate);
        // Read straight after the call, before a frame runs, so the last label is the one just
        // added.
        BattleGDLabel* l = labels().back();
        EXPECT_EQ(std::to_string(c.damage), l->getString()) << c.rate;
        EXPECT_FLOAT_EQ(c.scale, l->getScale()) << c.rate;
        EXPECT_EQ(c.z, l->getZOrder()) << c.damage << " at " << c.rate;
        EXPECT_FLOAT_EQ(w.x, l->getPositionX());
        EXPECT_NEAR(w.y + height(l) * c.lift, l->getPositionY(), 1e-3) << c.rate;
        const std::string font = l->getFntFile();
        // Compares just the tail of the path, so the folder the font was found in does not matter.
        EXPECT_EQ(c.font, font.substr(font.size() - std::string(c.font).size())) << c.element;
    }
    // Here z is the amount divided by 10, fraction dropped: 9999 gives 999 and 5 gives 0. The
    // larger scale shows at 12000 and not yet at 9999. Unlike damage numbers, heals stand on the
    // point itself with no lift.
    struct Heal {
        int amount;
        float scale;
        int z;
    } heals[] = {{50, 0.22f, 5}, {9999, 0.22f, 999}, {12000, 0.275f, 1200}, {5, 0.22f, 0}};
    for (const Heal& h : heals) {
        b->addGameDispHeal(h.amount, p);
        BattleGDLabel* l = labels().back();
        EXPECT_EQ("HP+" + std::to_string(h.amount), l->getString());
        EXPECT_FLOAT_EQ(h.scale, l->getScale()) << h.amount;
        EXPECT_EQ(h.z, l->getZOrder()) << h.amount;
        EXPECT_EQ(w, l->getPosition());
    }
    // The z order is given as a float and loses its fraction, 201.7 becoming 201, and the label
    // ends up at half the scale passed in, 0.44 becoming 0.22.
    BattleGDLabel* word = b->addGameDispString("WORD", p, engine::Color3B(1, 2, 3), 0.44f, 201.7f);
    ASSERT_NE(nullptr, word);
    EXPECT_EQ(201, word->getZOrder());
    EXPECT_FLOAT_EQ(0.22f, word->getScale());
    EXPECT_EQ(0u, word->numberOfRunningActions()) << "the caller animates it";

    // Off the battlefield's screen (the enemy's end of the lane) nothing is shown.
    const size_t shown = labels().size();
    // Tower 1 is the enemy's. For a point off the screen the word function returns null, so
    // whoever animates its result has to check for that.
    const Point far(b->getGameLayer()->getTowerPositionX(1), 60);
    b->addGameDispDamage(10, far, 0, 1.0f);
    b->addGameDispHeal(10, far);
    EXPECT_EQ(nullptr, b->addGameDispString("WORD", far, engine::Color3B(1, 2, 3), 0.44f, 201));
    EXPECT_EQ(shown, labels().size());
    // Each number removes itself after its animation.
    frames(90);
    EXPECT_EQ(1u, labels().size()) << "only the word, which the caller animates";
}

TEST_F(FieldNumbers, AHitShowsItsNumberItsWordAndItsEffectAtOnePointOnTheTarget) {
    ASSERT_NE(nullptr, plainField());
    GameLayer* g = b->getGameLayer();
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = b->addEnemyUnit(0);
    ASSERT_TRUE(p && e);
    // PosX is measured from the unit's own tower. A new enemy stands at its tower, off the screen
    // where no label is made, so it is moved to the far end of the lane first. The zero-time
    // logicMove brings its drawn position up to date without letting it walk.
    e->setPosX(g->getTowerRangeX() - 150);
    b->logicMove(e, 0);
    const engine::Size s = e->getSize();
    // An enemy's point lies half a width toward its tower and a quarter height up, give or take
    // a quarter of its size.
    auto onTarget = [&](const Point& w) {
        const Point c = world(Point(e->getPositionX() - s.width * 0.5f, e->getPositionY() + s.height * 0.25f));
        // The sizes are in layer units but both points are in world units, so the allowed distance
        // is multiplied by the layer's scale. For a unit 100 wide the x range is 75 to 25 left of
        // its position, before scaling.
        const float sx = g->getScale();
        return std::fabs(w.x - c.x) <= s.width * 0.25f * sx + 1e-3f && std::fabs(w.y - c.y) <= s.height * 0.25f * sx + 1e-3f;
    };

    // The expected text is built from d after the call, and d is set again before each further
    // hit, so the check holds even if damageUnit changes the value it is handed.
    float d = 500;
    ASSERT_TRUE(b->damageUnit(e, d, 0, p, false));
    BattleGDLabel* number = labelWith(std::to_string(static_cast<int>(d)));
    ASSERT_NE(nullptr, number);
    // The effect's point is drawn at random, so the test reads it back from the batch and compares
    // the label with it instead of with a fixed place.
    const Point hit = newestIn(g->getHitBatch());
    EXPECT_TRUE(onTarget(hit));
    EXPECT_FLOAT_EQ(hit.x, number->getPositionX()) << "the number stands where the hit shows";
    // 0.44 is the lift of a normal-rate number; x is not shifted.
    EXPECT_NEAR(hit.y + height(number) * 0.44f, number->getPositionY(), 1e-3);

    // A critical hit: "CRITICAL" over the number, at the same point.
    for (BattleGDLabel* l : labels()) l->removeFromParent();
    // The labels were cleared just before this because the first hit may have left the same text,
    // and labelWith would return that older one.
    d = 500;
    ASSERT_TRUE(b->damageUnit(e, d, 0, p, true));
    BattleGDLabel* critical = labelWith("CRITICAL");
    number = labelWith(std::to_string(static_cast<int>(d)));
    ASSERT_TRUE(critical && number);
    EXPECT_EQ(201, critical->getZOrder());
    EXPECT_FLOAT_EQ(0.165f, critical->getScale());
    const Point hard = newestIn(g->getHitBatch());
    EXPECT_TRUE(onTarget(hard));
    EXPECT_FLOAT_EQ(hard.x, critical->getPositionX());
    EXPECT_NEAR(hard.y + height(critical), critical->getPositionY(), 1e-3) << "raised by its own height";
    EXPECT_FLOAT_EQ(hard.x, number->getPositionX());

    // A heal: "HP+" and the heal effect at one point on the unit.
    for (BattleGDLabel* l : labels()) l->removeFromParent();
    // Heal label and effect share the point exactly, with no lift. The point lies within a quarter
    // of the width on either side of the unit's own x, without the half-width shift toward the
    // tower that a hit has.
    b->healHpUnit(e, 300);
    BattleGDLabel* heal = labelWith("HP+300");
    ASSERT_NE(nullptr, heal);
    EXPECT_EQ(newestIn(g->getEffectBatch()), heal->getPosition());
    EXPECT_LE(std::fabs(heal->getPositionX() - world(e->getPosition()).x), s.width * 0.25f * g->getScale() + 1e-3f);

    // Poison and interception: the number at the point of the hit effect.
    for (BattleGDLabel* l : labels()) l->removeFromParent();
    b->damageUnitSimple(e, 40, true);
    BattleGDLabel* poison = labelWith("40");
    ASSERT_NE(nullptr, poison);
    EXPECT_FLOAT_EQ(newestIn(g->getHitBatch()).x, poison->getPositionX());

    // An outright kill: "DEATH", no number.
    for (BattleGDLabel* l : labels()) l->removeFromParent();
    // 2 to the power 31, one more than the largest 32-bit int and exact as a float. With this
    // damage the word stands in for the number, so the single label on the node must be "DEATH",
    // and the unit's 100000 hp drop to 0.
    d = 2147483648.0f;
    ASSERT_TRUE(b->damageUnit(e, d, 0, p, false));
    ASSERT_EQ(1u, labels().size());
    BattleGDLabel* death = labels().front();
    EXPECT_STREQ("DEATH", death->getString());
    EXPECT_EQ(201, death->getZOrder());
    EXPECT_FLOAT_EQ(0.22f, death->getScale());
    EXPECT_EQ(0, e->getHp());
}

TEST_F(FieldNumbers, DrainedLifeFliesToTheDrainerAndACounterFlashesOverTheOneHit) {
    // The rows are put in before the field is entered, so the decks can refer to them. Ability 1
    // with effect 11 is the player's drain, run through doAttackAbility; ability 2 with effect 12
    // is the enemy's counter, run through doDefendAbility.
    sql("INSERT INTO m_unit_ability (ability_id, trigger_type, trigger_rate, effect_ids) VALUES (1, 1, 1, '11'), (2, 2, 1, '12')");
    sql("INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, target_type, target_filter, element, duration, "
        "force, variance, reserve) VALUES (11, 2, 4, 0, -1, 0, 0.3, 0, 0), (12, 1, 0, 0, -1, 0, 0, 0, 40)");
    // The two unit sizes fix the heights checked below. Three quarters of 80 is the 60 added for
    // the drainer's chest, and three quarters of 60 is the 45 at which the counter stands over the
    // enemy.
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kSturdy + ",\"unit_size\":\"80\",\"ability\":[\"1\"]") + "]",
                             "[" + enemy(100, 20, kSturdy + ",\"unit_size\":\"60\",\"ability\":[\"2\"]") + "]"));
    GameLayer* g = b->getGameLayer();
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = b->addEnemyUnit(0);
    ASSERT_TRUE(p && e);
    p->setPosX(g->getTowerRangeX() - 300);
    b->logicMove(p, 0);
    e->setPosX(200);
    b->logicMove(e, 0);
    b->updateArrivalUnits(kCtrlPlayer);

    const size_t sounds = audio::AudioLog::started().size();
    // Kept in the layer's own units, not world points, because it is compared with the drain
    // sprite's position inside its batch. It is taken before the ability runs.
    const Point chest = p->getPosition() + Point(0, 60);
    b->doAttackAbility(p, e, 100);
    engine::Array* shown = g->getEffectBatch()->getChildren();
    ASSERT_GT(shown->count(), 0u);
    auto* drain = dynamic_cast<engine::Sprite*>(shown->objectAtIndex(shown->count() - 1));
    ASSERT_NE(nullptr, drain);
    // The sprite is read for 47 more frames, during which its animation may end and take it out of
    // the batch. The extra reference keeps the pointer valid until the matching release() below.
    drain->retain();
    EXPECT_EQ(e->getPosition(), drain->getPosition()) << "it starts at the one hit";
    EXPECT_FLOAT_EQ(0.25f, drain->getScale());
    EXPECT_EQ(0, drain->getOpacity()) << "transparent";
    frames(1);
    EXPECT_EQ(1u, startsOf(2033, sounds).size()) << "voice 33";
    // The scale starts and ends at 0.25, so its peak can be seen only by sampling every frame. The
    // peak may fall between two frames, hence the tolerance of 0.02 around 1.25.
    float largest = 0;
    for (int i = 0; i < 46; ++i) {
        frames(1);
        largest = std::max(largest, drain->getScale());
    }
    EXPECT_EQ(255, drain->getOpacity());
    EXPECT_NEAR(1.25f, largest, 0.02f);
    EXPECT_FLOAT_EQ(0.25f, drain->getScale());
    EXPECT_NEAR(chest.x, drain->getPositionX(), 1e-3) << "at the drainer, three quarters of its height up";
    EXPECT_NEAR(chest.y, drain->getPositionY(), 1e-3);
    drain->release();

    // The enemy answers the hit: the counter stands over it, tinted.
    const unsigned int before = g->getHitBatch()->getChildrenCount();
    b->doDefendAbility(e, p, 50);
    engine::Array* hits = g->getHitBatch()->getChildren();
    ASSERT_GT(hits->count(), before) << "the counter, then the hit it deals";
    auto* counter = dynamic_cast<engine::Sprite*>(hits->objectAtIndex(before));
    ASSERT_NE(nullptr, counter);
    EXPECT_EQ(e->getPosition() + Point(0, 45), counter->getPosition());
    const engine::Color3B tint = counter->getColor();
    EXPECT_EQ(175, tint.r);
    EXPECT_EQ(239, tint.g);
    EXPECT_EQ(255, tint.b);
}

TEST_F(FieldNumbers, ATowerHitShowsItsNumberUnlessItTakesEverything) {
    ASSERT_NE(nullptr, plainField());
    GameLayer* g = b->getGameLayer();
    engine::Sprite* tower = g->getLhTower();
    ASSERT_NE(nullptr, tower);
    const engine::Size box = tower->boundingBox().size;
    ASSERT_TRUE(b->damageTower(tower, 120, false));
    BattleGDLabel* number = labelWith("120");
    ASSERT_NE(nullptr, number);
    // For a tower only x is random, up to a quarter of the width to either side, while y is fixed
    // a quarter of the height up. So low and high share one y: a tower 200 wide gives a range of
    // 50 on both sides.
    const Point low = world(Point(tower->getPositionX() - box.width * 0.25f, tower->getPositionY() + box.height * 0.25f));
    const Point high = world(Point(tower->getPositionX() + box.width * 0.25f, tower->getPositionY() + box.height * 0.25f));
    EXPECT_GE(number->getPositionX(), low.x - 1e-3f);
    EXPECT_LE(number->getPositionX(), high.x + 1e-3f);
    EXPECT_NEAR(low.y + height(number) * 0.44f, number->getPositionY(), 1e-3);
    EXPECT_FLOAT_EQ(0.275f, number->getScale());

    for (BattleGDLabel* l : labels()) l->removeFromParent();
    // The hit still counts, as the call returns true, but no label is made for this value. The
    // labels were cleared first so that an empty list proves it.
    ASSERT_TRUE(b->damageTower(tower, FLT_MAX, false));
    EXPECT_TRUE(labels().empty()) << "the float maximum shows no number";
}

TEST_F(FieldNumbers, ADeathsCoinSoundsComeTwoTenthsOfASecondApart) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kSturdy) + "]",
                             "[" + enemy(100, 20, "\"hp\":\"100\"") + "," + enemy(101, 21, "\"hp\":\"100\",\"boss_flg\":\"2\"") + "," +
                                 enemy(102, 22, "\"hp\":\"100\",\"boss_flg\":\"1\"") + "]"));
    // gaps holds the times between sounds, so there is one sound more than gaps: one for the plain
    // enemy, two for boss_flg 2 and three for boss_flg 1.
    struct Case {
        int deckIndex;
        std::vector<int64_t> gaps;
    } cases[] = {{0, {}}, {1, {200}}, {2, {200, 200}}};
    for (const Case& c : cases) {
        UnitSprite* e = b->addEnemyUnit(c.deckIndex);
        ASSERT_NE(nullptr, e);
        const size_t from = audio::AudioLog::started().size();
        b->dieUnit(e, nullptr);
        // Forty frames are about 667 ms, enough for the last of three sounds at 400 ms.
        frames(40);
        const std::vector<int64_t> at = startsOf(1092, from);
        // Stops the test on a wrong count, because the loop below reads at[i + 1]. The 17 ms
        // allowed there is one frame at 60 fps, the finest step in which a sound can start.
        ASSERT_EQ(c.gaps.size() + 1, at.size()) << "deck index " << c.deckIndex;
        for (size_t i = 0; i < c.gaps.size(); ++i) EXPECT_NEAR(c.gaps[i], at[i + 1] - at[i], 17) << c.deckIndex;
    }
}

TEST_F(FieldNumbers, ADeadUnitLeavesTheFieldAfterItsDeathActionsTime) {
    ASSERT_NE(nullptr, plainField());
    // The waits in seconds are 0.25 for the shrink, 1.25 for the fade and 1.75 for the boss death.
    struct Case {
        EmDieActionType type;
        int frames;  // at 60 fps
    } cases[] = {{kDieShrink, 15}, {kDieFadeout, 75}, {kDieBoss, 105}};
    for (const Case& c : cases) {
        UnitSprite* e = b->addEnemyUnit(0);
        ASSERT_NE(nullptr, e);
        e->setDieType(c.type);
        // Counted after the new unit is added, so it includes the one about to die. The die type
        // is set before dieUnit, whose death action depends on it.
        const int before = b->getGameLayer()->countSide(kCtrlEnemy);
        b->dieUnit(e, nullptr);
        // The unit is looked for two frames before its time and again two frames after it, so the
        // leaving time is held to within two frames. For the shrink that means still there at
        // frame 13 and gone at 17.
        frames(c.frames - 2);
        EXPECT_TRUE(onField(e)) << "die type " << c.type;
        EXPECT_EQ(before, b->getGameLayer()->countSide(kCtrlEnemy)) << "it still counts on the field";
        frames(4);
        EXPECT_FALSE(onField(e)) << "die type " << c.type;
        EXPECT_EQ(before - 1, b->getGameLayer()->countSide(kCtrlEnemy));
    }
}

TEST_F(FieldNumbers, APushedUnitMayGoBehindItsTowerToTheLimitLine) {
    struct Case {
        const char* name;
        bool pictures;         // the packaged tower sheet on the search path
        const char* manifest;  // a manifest of the test's own ahead of the packaged one, or null
    };
    // Every way the line is -(32 + 256 / 2): the picture's width decides where it exists, the
    // manifest's (the packaged pictures' widths) where it does not.
    const Case cases[] = {
        {"the packaged pictures", true, nullptr},
        {"no picture, the packaged manifest", false, nullptr},
        {"a picture against a manifest that says otherwise", true, "tower_width player * 100\ntower_width enemy * 100\n"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a scene built from its own search paths, so the fixture is taken down
        // and set up by hand between cases. The first case uses the set-up the framework has
        // already run.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        const std::string apps = testsupport::binaryDir() + "/resources/apps/";
        std::vector<std::string> paths = {apps + "battle/ccb/ccbi/", apps, assets.path()};
        // The sheet's folder goes in second place while the list still has its basic order. The
        // manifest's folder, if any, is then put in front of everything, so the test's copy wins
        // over the packaged one.
        if (c.pictures) paths.insert(paths.begin() + 1, apps + "battle/lh/sh/");
        if (c.manifest) {
            testsupport::writeFile(assets.path() + "battle/battle_manifest.txt", c.manifest);
            paths.insert(paths.begin(), assets.path());
        }
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        // The manifest has to be read again after the search paths change and before the scene is
        // entered, or the limits would rest on the previous case's widths.
        BattleAssetManifest::reload();
        input["player_deck"] = "[" + unit(1, 10, kSturdy) + "]";
        input["enemy_deck"] = "[" + enemy(100, 20, kSturdy) + "]";
        input["appear_time"] = kNoSpawn;
        ASSERT_NE(nullptr, (b = enter()));
        GameLayer* g = b->getGameLayer();
        // Proves that the case is what its name says: the gate's frame can be found only when the
        // sheet's folder is on the path.
        EXPECT_EQ(c.pictures, engine::SpriteFrameCache::getInstance()->spriteFrameByName("gate_01_1") != nullptr);
        UnitSprite* p = b->addPlayerUnit(0, 0);
        UnitSprite* e = b->addEnemyUnit(0);
        ASSERT_TRUE(p && e);
        // Half the unit's width is added so that its rear edge, not its middle, meets the line:
        // with a half width of 30 the limit is -130. In the third case the manifest's width of 100
        // would put the line at -(32 + 50) = -82, so -160 shows that the picture wins.
        EXPECT_FLOAT_EQ(-160 + p->getHalfWidth(), g->getLimitX(p));
        EXPECT_FLOAT_EQ(-160 + e->getHalfWidth(), g->getLimitX(e));
        // Without a unit the limit is 0, the tower itself.
        EXPECT_FLOAT_EQ(0, g->getLimitX(nullptr));
        // A new unit starts at its tower: its first step does not push it forward.
        p->setMovingStat(kMovingStanding);
        // PosX 0 lies inside the limit, so a single step while standing must leave the unit
        // exactly where it is.
        b->logicMove(p, 1.0f / 60);
        EXPECT_FLOAT_EQ(0, p->getPosX());
        EXPECT_FLOAT_EQ(g->getTowerPositionX(0), p->getPositionX());
        // Knocked far back from its tower, it stops on the limit line behind it.
        for (UnitSprite* u : {p, e}) {
            // The knockback is prepared and then started with the same strength. logicMove is
            // called directly for a second and a half of steps, so just this unit moves and it has
            // time to reach the line.
            b->preKnockbackUnit(u, 4);
            b->doKnockbackUnit(u, 4);
            for (int i = 0; i < 90; ++i) b->logicMove(u, 1.0f / 60);
            EXPECT_FLOAT_EQ(-160 + u->getHalfWidth(), u->getPosX()) << "side " << u->getCtrlType();
        }
        // The same negative limit is mirrored on the field: the player's unit ends left of its
        // tower and the enemy's right of its own. With a limit of -130 they stand at tower 0 minus
        // 130 and tower 1 plus 130.
        EXPECT_FLOAT_EQ(g->getTowerPositionX(0) + g->getLimitX(p), p->getPositionX());
        EXPECT_FLOAT_EQ(g->getTowerPositionX(1) - g->getLimitX(e), e->getPositionX());
    }
}

}  // namespace
