// The road of a skill: flick and long touch on a card, the queue, the cut-in, the effect layout
// with its point and its shake, the quest enemies' cycles and the arena opponent's try; with
// the battle's packaged assets only (no cut-in or effect layout: each finishes at once) and with
// the small timeline layouts of this folder.
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "UI/CCBAnimationLayer.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }
UserControlManager* q() { return UserControlManager::getInstance(); }

using battletest::kNoSpawn;
// Both sides get 1000 hp, so one use of the fixed 50 damage skill leaves 950, the number most
// tests here look for.
const std::string kStats = "\"hp\":\"1000\",\"atk\":\"100\",\"knockback_hp\":\"0.9\",\"cost\":\"10\"";

// Counts the notifications of one name.
class Listener : public engine::Object {
public:
    explicit Listener(const char* name) {
        engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(Listener::heard), name, nullptr);
    }
    // Listeners are locals of the tests, so each one must leave the notification center before its
    // stack address goes out of use.
    ~Listener() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    void heard(engine::Object* o) { objects.push_back(o); }
    // The posted objects are kept as bare pointers and not retained, so use them only for counting
    // and for comparing identity.
    std::vector<engine::Object*> objects;
};

class SkillRoad : public battletest::BattleSceneTest {
protected:
    // Skill 1 deals a fixed 50 damage, held in reserve. Skill 2 is the gauge reset: used by an
    // enemy it empties the player's gauges, used by the player it restarts the enemies' spans.
    void SetUp() override {
        BattleSceneTest::SetUp();
        sql("INSERT INTO m_unit_skill (skill_id, skill_type, target_type, target_filter, element, repeat, duration, force, "
            "variance, reserve) VALUES (1, 1, 5, 0, -1, 0, 0, 0, 0, 50), (2, 19, 0, 0, -1, 0, 0, 0, 0, 0)");
    }
    // The timeline layouts of this folder ahead of the packaged ones.
    void withLayouts() {
        // The folder goes to the front of the list because the first path holding a layout wins.
        // The tests call this before field(), so the battle is entered with the paths already in
        // place.
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), testsupport::builtPath("layouts/Classes/battle/layouts/"));
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
    // Enters a battle with two player cards and one enemy card. playerMore is appended to the
    // first card's JSON only and enemyMore to the enemy's, so each must begin with a comma; the
    // second card stays without a skill. With asArena the whole input is replaced and both strings
    // are ignored.
    BattleMain* field(const std::string& playerMore, const std::string& enemyMore = "", bool asArena = false) {
        const std::string p = "[" + unit(1, 10, kStats + playerMore) + "," + unit(2, 11, kStats) + "]";
        if (asArena) {
            input = this->arena;
        } else {
            input["player_deck"] = p;
            input["enemy_deck"] = "[" + enemy(100, 20, kStats + enemyMore) + "]";
            // No enemy comes by itself, so a test that needs one on the field puts it there with
            // addEnemyUnit.
            input["appear_time"] = kNoSpawn;
        }
        b = enter();
        return b;
    }
    // Stands in for the HUD: the handlers read the card from the node's tag, which is one-based,
    // so deck index 0 is sent as tag 1.
    void post(const char* name, int deckIndex) {
        engine::Node* card = engine::Node::create();
        card->setTag(deckIndex + 1);
        engine::NotificationCenter::getInstance()->postNotification(name, card);
    }
    UnitData* player(int i) { return dm()->getUnitDataByPlayerDeckIdx(i); }
    BattleMain* b = nullptr;
};

TEST_F(SkillRoad, AFlickedSkillWithoutLayoutsTakesEffectTwoFramesOn) {
    breakPacingLayouts();
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\",\"skill_name\":\"一閃\""));
    Listener started("btnotificationctrlunitskill"), done("btnotificationunitskilldone");
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    UnitData* r = player(0);
    const float energy = dm()->getPlayerUserData()->energy;

    post("btuinotificationflickcard", 0);
    EXPECT_EQ(0u, b->getSkillQueueCount()) << "a gauge not full: the flick is a tap";
    EXPECT_LT(dm()->getPlayerUserData()->energy, energy);
    frames(1);

    // The gauge now equals the card's unit_skill_gauge of 10, which is enough for the same flick
    // to start the skill.
    r->gaugeProgress = 10;
    post("btuinotificationflickcard", 0);
    // No frame has run since the post, so the flick is handled inside the notification call
    // itself. The object handed on is the unit's record, not the card node.
    ASSERT_EQ(1u, started.objects.size());
    EXPECT_EQ(r, started.objects[0]);
    EXPECT_EQ(1, b->getCutInCount());
    EXPECT_FLOAT_EQ(0, r->gaugeProgress);
    EXPECT_EQ(1u, b->getSkillQueueCount());
    EXPECT_FALSE(b->isPausedGame()) << "no cut-in layout: it finished at once";
    EXPECT_FALSE(b->getUILayer()->getDisUI());

    // The first frame moves the skill out of the battle's skill queue and leaves one command with
    // the UserControlManager; the second frame runs that command and the damage lands.
    frames(1);
    EXPECT_EQ(0u, b->getSkillQueueCount());
    EXPECT_EQ(1u, q()->queuedCount()) << "taken, its layout missing: the point's command waits a frame";
    frames(1);
    EXPECT_EQ(950, e->getHp()) << "the fixed damage";
    EXPECT_EQ(1, r->skillUseCount);
    EXPECT_EQ(1u, done.objects.size());
    EXPECT_FALSE(b->isPausedGame());
}

TEST_F(SkillRoad, CutInThenEffectLayoutThenTheSkillAtItsPoint) {
    withLayouts();
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\",\"unit_skill_effect_id\":\"1\""));
    Listener done("btnotificationunitskilldone");
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    player(0)->gaugeProgress = 10;
    // Taken before the effect starts, so that the end of the test can tell whether the shake left
    // an offset behind.
    const engine::Point home = b->getGameLayer()->getPosition();

    post("btuinotificationflickcard", 0);
    ASSERT_NE(nullptr, b->getChildByTag(kTagSkillCutIn));
    EXPECT_TRUE(b->isPausedGame());
    EXPECT_TRUE(b->getUILayer()->getDisUI());
    // The gauge is refilled so that the showing cut-in is the only thing left to refuse the second
    // flick. The one entry in the queue is still the first flick's.
    player(0)->gaugeProgress = 10;
    post("btuinotificationflickcard", 0);
    EXPECT_EQ(1u, b->getSkillQueueCount()) << "no second cut-in while one shows";

    // The frame counts given to stepUntil are upper limits: it returns as soon as the condition
    // holds and fails the assertion if it never does.
    ASSERT_TRUE(loop->stepUntil([&] { return !b->getChildByTag(kTagSkillCutIn); }, 120));
    EXPECT_FALSE(b->getUILayer()->getDisUI());

    // The frame after the cut-in takes the skill and plays its effect, paused up to its point.
    ASSERT_TRUE(loop->stepUntil([&] { return b->getChildByTag(kTagSkillEffect) != nullptr; }, 2));
    EXPECT_EQ(0u, b->getSkillQueueCount());
    EXPECT_TRUE(b->isPausedGame());
    EXPECT_EQ(1000, e->getHp());
    ASSERT_TRUE(loop->stepUntil([&] { return e->getHp() == 950; }, 30));
    EXPECT_NE(nullptr, b->getChildByTag(kTagSkillEffect)) << "applied at the point, before the layout ends";
    EXPECT_FALSE(b->isPausedGame());
    ASSERT_TRUE(loop->stepUntil([&] { return !b->getChildByTag(kTagSkillEffect); }, 60));
    EXPECT_EQ(1u, done.objects.size());
    // Gives the shake time to run out, since it may outlast the layout that started it.
    frames(10);
    EXPECT_EQ(home.x, b->getGameLayer()->getPosition().x) << "the shake put the field back";
    EXPECT_EQ(home.y, b->getGameLayer()->getPosition().y);
}

TEST_F(SkillRoad, ALaterPointNeitherRepeatsTheSkillNorLiftsAnotherPause) {
    withLayouts();
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\",\"unit_skill_effect_id\":\"2\""));
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    player(0)->gaugeProgress = 10;
    post("btuinotificationflickcard", 0);
    loop->stepUntil([&] { return b->getChildByTag(kTagSkillEffect) != nullptr; }, 120);
    // The end of the pause marks the first point of the layout; the skill is applied there while
    // the layout plays on towards its second point.
    ASSERT_TRUE(loop->stepUntil([&] { return !b->isPausedGame(); }, 60));
    b->pauseGame();  // the tutorial's, say
    ASSERT_TRUE(loop->stepUntil([&] { return !b->getChildByTag(kTagSkillEffect); }, 120));
    EXPECT_TRUE(b->isPausedGame()) << "the second point lifted the other pause";
    b->resumeGame();
    frames(2);
    // A second application would have left 900.
    EXPECT_EQ(950, e->getHp()) << "applied once";
}

TEST_F(SkillRoad, AnEffectWithoutItsPointAppliesTheSkillAtItsEnd) {
    withLayouts();
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\",\"unit_skill_effect_id\":\"3\""));
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    player(0)->gaugeProgress = 10;
    post("btuinotificationflickcard", 0);
    ASSERT_TRUE(loop->stepUntil([&] { return b->getChildByTag(kTagSkillEffect) != nullptr; }, 120));
    // Five frames into the layout the battle is still held, because no point has come to lift the
    // pause.
    frames(5);
    EXPECT_TRUE(b->isPausedGame());
    ASSERT_TRUE(loop->stepUntil([&] { return !b->getChildByTag(kTagSkillEffect); }, 120));
    EXPECT_FALSE(b->isPausedGame());
    // The end of the layout lifts the pause; the skill's command is given one more frame to run.
    frames(1);
    EXPECT_EQ(950, e->getHp());
}

TEST_F(SkillRoad, LongTouchShowsTheDetailAndPausesUntilItsEnd) {
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\""));
    // An end that arrives without its beginning must leave the pause count at 0; a count pushed
    // below zero would swallow the next real pause.
    post("btuinotificationendltouchcard", 0);
    EXPECT_EQ(0, q()->getPauseCount()) << "an end without a long touch lifts nothing";
    struct Case {
        float gauge, lock;
        bool ready;
    };
    // The detail opens and pauses in the same way for a full gauge, for one short of full (9 of
    // 10) and for a full one under a flick lock of 2 seconds. Each round must also end unpaused,
    // or the next would start from a leftover pause.
    for (const Case c : {Case{10, 0, true}, Case{9, 0, false}, Case{10, 2, false}}) {
        player(0)->gaugeProgress = c.gauge;
        player(0)->flickLockTime = c.lock;
        post("btuinotificationltouchcard", 0);
        EXPECT_TRUE(b->isPausedGame());
        post("btuinotificationendltouchcard", 0);
        EXPECT_FALSE(b->isPausedGame());
    }
    q()->setRestCmd(true);
    post("btuinotificationltouchcard", 0);
    EXPECT_FALSE(b->isPausedGame()) << "commands rest: no detail";
}

TEST_F(SkillRoad, QuestEnemiesOfferTheirSkillEverySpan) {
    breakPacingLayouts();
    // Both rates are 1, so neither chance nor the enemy's hp decides here and the span of 4 is the
    // only gate.
    ASSERT_NE(nullptr, field("", ",\"unit_skill_id\":[\"2\"],\"skill_rate\":\"1\",\"unit_skill_span\":\"4\","
                                 "\"unit_skill_cond_hp_rate\":\"1\",\"atk_spd\":\"1\""));
    UnitData* r = dm()->getUnitDataByEnemyDeckIdx(0);
    b->logicEnemySkill(r, 0.5f);
    EXPECT_FLOAT_EQ(0, r->skillSpanProgress) << "none on the field";
    b->addEnemyUnit(0);
    // The progress starts at the span less the attack speed, 4 - 1 = 3, and this step of 0.5
    // brings it to 3.5. beginEnemySkill therefore still refuses, and the next 0.5 reaches 4 and
    // lets it through.
    b->logicEnemySkill(r, 0.5f);
    EXPECT_TRUE(r->skillFires);
    EXPECT_FLOAT_EQ(3.5f, r->skillSpanProgress) << "the first span is an attack speed shorter";
    EXPECT_FALSE(b->beginEnemySkill(r));
    b->logicEnemySkill(r, 0.5f);
    // Beginning the skill resets only the enemy's own span and flag. The player's gauge of 7 is
    // there to show that the effect itself comes with runCurrentSkill.
    player(0)->gaugeProgress = 7;
    ASSERT_TRUE(b->beginEnemySkill(r));
    EXPECT_EQ(1, r->skillUseCount);
    EXPECT_FLOAT_EQ(0, r->skillSpanProgress);
    EXPECT_FALSE(r->skillFires);
    b->runCurrentSkill();
    EXPECT_FLOAT_EQ(0, player(0)->gaugeProgress) << "an enemy's gauge reset empties the player's gauges";
    // A span under way, so that a restart shows as a drop from 3 to 0.
    r->skillSpanProgress = 3;
    player(0)->unit_skill_id = {2};
    b->doPlayerUnitSkill(0);
    EXPECT_FLOAT_EQ(0, r->skillSpanProgress) << "the player's restarts every enemy's span";

    // The condition on damage taken: never with rate 0, from the start with rate 1.
    r->unit_skill_gauge = -1;
    // The span starts from 0, so progress made while the condition is unmet would show as 1. The
    // negative gauge set above is a condition that is never met.
    r->skillSpanProgress = 0;
    b->logicEnemySkill(r, 1);
    EXPECT_FLOAT_EQ(0, r->skillSpanProgress);
    r->unit_skill_gauge = 300;
    // For an enemy the gauge counts damage taken: 299 of the required 300 still keeps the span
    // from running.
    r->gaugeProgress = 299;
    b->logicEnemySkill(r, 1);
    EXPECT_FLOAT_EQ(0, r->skillSpanProgress) << "not yet hurt enough";
}

TEST_F(SkillRoad, AnEnemyEffectIsMirroredAndTitledInQuestsOnly) {
    withLayouts();
    ASSERT_NE(nullptr, field("", ",\"unit_skill_id\":[\"2\"],\"unit_skill_effect_id\":\"1\",\"skill_name\":\"大技\""));
    UnitData* r = dm()->getUnitDataByEnemyDeckIdx(0);
    b->addEnemyUnit(0);
    // The flag is set by hand instead of through logicEnemySkill; this enemy is given no
    // unit_skill_span, so there is no progress to build up first.
    r->skillFires = true;
    ASSERT_TRUE(b->beginEnemySkill(r));
    EXPECT_EQ(0, b->getCutInCount()) << "quest enemies have no cut-in";
    frames(1);
    auto* effect = dynamic_cast<CCBAnimationLayer*>(b->getChildByTag(kTagSkillEffect));
    ASSERT_NE(nullptr, effect);
    // The layout is drawn for the player's side, so an enemy's use flips it horizontally.
    EXPECT_FLOAT_EQ(-1, effect->getScaleX());
    int titles = 0;
    for (engine::Object* o : *b->getChildren()) {
        auto* layer = dynamic_cast<CCBAnimationLayer*>(o);
        // The title is found by elimination: another animation layer at z-order 2 that is not the
        // effect itself.
        if (layer && layer != effect && layer->getZOrder() == 2) ++titles;
    }
    EXPECT_EQ(1, titles);
}

TEST_F(SkillRoad, TheOpponentTriesOnlyItsOwnReadySkills) {
    withLayouts();
    ASSERT_NE(nullptr, field("", "", true));
    UnitData* mine = player(0);
    UnitData* theirs = dm()->getUnitDataByEnemyDeckIdx(0);
    ASSERT_NE(nullptr, theirs);
    // The arena input is fixed, so the skill and its gauge are written into the loaded records
    // instead of the deck JSON.
    theirs->unit_skill_id = {1};
    theirs->unit_skill_gauge = 5;
    mine->unit_skill_gauge = 5;
    // The player's own unit is made fully ready, so that only its side can be the reason for the
    // refusal.
    mine->gaugeProgress = 5;
    EXPECT_FALSE(b->checkOpponentSkill(mine)) << "not the opponent's";
    EXPECT_FALSE(b->checkOpponentSkill(theirs)) << "not ready";
    theirs->gaugeProgress = 5;
    Listener started("btnotificationctrlunitskill");
    EXPECT_TRUE(b->checkOpponentSkill(theirs));
    EXPECT_TRUE(started.objects.empty()) << "no notification for the opponent";
    EXPECT_FLOAT_EQ(5, theirs->gaugeProgress) << "its gauge is the logic's to reset";
    EXPECT_FALSE(b->getUILayer()->getDisUI());
    // The gauge is still at 5 of 5, which leaves the showing cut-in as the only reason to refuse.
    EXPECT_FALSE(b->checkOpponentSkill(theirs)) << "its cut-in shows";
}

TEST_F(SkillRoad, DuringTheFreeSummonsFlicksAreTapsAndOnlyTimedCardsComeFree) {
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\""));
    // A full gauge would normally turn the flick into a skill, and no energy would normally refuse
    // a summon. The queued command can then only be a free summon of the event.
    player(0)->gaugeProgress = 10;
    dm()->getPlayerUserData()->energy = 0;
    b->beginCorvane(0.5f);
    EXPECT_EQ(1, b->getUILayer()->getUIMode());
    post("btuinotificationflickcard", 0);
    EXPECT_EQ(0, b->getCutInCount()) << "no skill during the event";
    EXPECT_EQ(1u, q()->queuedCount()) << "a free summon instead";
    player(1)->corvaneTime = 0;
    post("btuinotificationtapcard", 1);
    EXPECT_EQ(1u, q()->queuedCount()) << "a card without event time stays";
    // At 60 frames a second this is about 0.83 s, past the event's 0.5 s, so the timer has stopped
    // at 0 and the HUD is back in its normal mode.
    frames(50);
    EXPECT_FLOAT_EQ(0, b->getCorvaneTime());
    EXPECT_EQ(0, b->getUILayer()->getUIMode());
}

}  // namespace
