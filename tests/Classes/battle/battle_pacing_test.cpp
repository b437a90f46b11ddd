// The packaged layouts that pace a battle: their timelines against the asset manifest, a skill
// taking effect at its layout's point with and without the picture, the won stage's show and
// result window, the slide to the next battle, and the loss with its continue offer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "UI/CCBAnimationLayer.h"
#include "UI/LabelEx.h"
#include "audio/AudioLog.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/GameLayer.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "support/TestSupport.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

using battletest::kNoSpawn;
const std::string kStats = "\"hp\":\"1000\",\"atk\":\"50\",\"cost\":\"5\",\"move_spd\":\"100\",\"atk_range\":\"10\"";

std::string particle(const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><real>10</real><key>duration</key><real>0.5</real>"
           "<key>particleLifespan</key><real>0.5</real><key>textureFileName</key><string>" +
           texture + "</string></dict></plist>";
}

// The times (ms of the engine clock) at which a cue started.
std::vector<int64_t> startsOf(int cue) {
    std::vector<int64_t> out;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId == cue) out.push_back(e.atMs);
    return out;
}

class Pacing : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        sql("INSERT INTO m_unit_skill (skill_id, skill_type, target_type, target_filter, element, repeat, duration, force, "
            "variance, reserve) VALUES (1, 1, 5, 0, -1, 0, 0, 0, 0, 50)");
        testsupport::writeBlankPng(assets.path() + "dot.png", 4, 4);
        for (const char* file : {"eff_flame_03.plist", "vosk_06_towerheal_01.plist", "vosk_06_towerheal_02.plist"})
            testsupport::writeFile(assets.path() + file, particle("dot.png"));
        testsupport::writeBlankPng(assets.path() + "unit_full_0010_01.png", 32, 32);
        audio::AudioLog::clearLogs();
    }
    void TearDown() override {
        BattleMain::setRulesOnly(false);
        BattleSceneTest::TearDown();
    }
    BattleMain* field(const std::string& playerMore = "") {
        input["player_deck"] = "[" + unit(1, 10, kStats + ",\"name\":\"剣士\",\"serif_2\":\"勝った@やった\",\"win_cv\":\"5\"" + playerMore) +
                               "," + unit(2, 11, kStats) + "]";
        input["enemy_deck"] = "[" + enemy(100, 20, kStats) + "]";
        input["appear_time"] = kNoSpawn;
        b = enter();
        return b;
    }
    CCBAnimationLayer* result() const { return dynamic_cast<CCBAnimationLayer*>(b->getChildByTag(kTagResultLayer)); }
    std::string running() const {
        CCBAnimationLayer* r = result();
        const char* name = r && r->getAnimMgr() ? r->getAnimMgr()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    int64_t nowMs() const { return engine::Clock::micros() / 1000; }
    // Frames until the battle leaves for its exit; -1 when it does not within the limit.
    int framesToClose(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (b->isClosed()) return i;
            frames(1);
        }
        return b->isClosed() ? limit : -1;
    }
    BattleMain* b = nullptr;
};

// ---- the layouts against the manifest ----

TEST_F(Pacing, EveryPackagedPacingTimelineIsTheManifests) {
    struct Case {
        const char* file;
        std::vector<const char*> timelines;
    };
    const std::vector<Case> cases = {
        {"cutin.ccbi", {"Cutin"}},         {"cutin_mirror.ccbi", {"Cutin"}},   {"skill_0001.ccbi", {"SkillEffect"}},
        {"skill_title.ccbi", {"Title"}},   {"boss_appear.ccbi", {"Appear"}},   {"boss_down.ccbi", {"Down"}},
        {"helper_come.ccbi", {"Come"}},    {"win.ccbi", {"win", "constant", "newrecord"}},
        {"win_pvp.ccbi", {"win"}},         {"lose.ccbi", {"lose"}},            {"lose_pvp.ccbi", {"lose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CCBAnimationLayer* layer = CCBAnimationLayer::createWithCCBI(c.file, false);
        ASSERT_NE(nullptr, layer) << "packaged with the battle";
        engine::LayoutAnimationManager* mgr = layer->getAnimMgr();
        ASSERT_NE(nullptr, mgr);
        EXPECT_EQ(c.timelines.size(), mgr->getSequences().size());
        std::vector<engine::LayoutSequence> paced;
        if (c.timelines.size() == 1)
            paced = BattleMain::pacedTimelines(c.file, {c.timelines[0]});
        else
            paced = BattleMain::pacedTimelines(c.file, {c.timelines[0], c.timelines[1], c.timelines[2]});
        ASSERT_EQ(c.timelines.size(), paced.size());
        for (size_t i = 0; i < paced.size(); ++i) {
            SCOPED_TRACE(c.timelines[i]);
            const engine::LayoutSequence* drawn = mgr->getSequence(mgr->getSequenceId(c.timelines[i]));
            ASSERT_NE(nullptr, drawn);
            EXPECT_FLOAT_EQ(drawn->duration, paced[i].duration);
            auto pointsOf = [](const engine::LayoutSequence& s) {
                std::vector<std::pair<std::string, float>> out;
                for (const auto& cb : s.callbacks) out.emplace_back(cb.name, cb.time);
                return out;
            };
            EXPECT_EQ(pointsOf(*drawn), pointsOf(paced[i]));
        }
        layer->cleanup();
    }
}

// Every skill effect that the stand-in server's units and the battle fixtures name has its
// packaged layout, paced alike by the manifest: no skill of theirs goes without its show.
TEST_F(Pacing, EverySkillEffectTheStandInUnitsUseIsPackaged) {
    const std::string src = testsupport::sourceDir() + "/";
    std::vector<std::string> files = {src + "host/FixturePackages.cpp"};
    for (const char* dir : {"tools/battle/fixtures", "tests/server/fixtures"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(src + dir))
            if (e.is_regular_file()) files.push_back(e.path().string());
    // A value beside its key, in JSON (escaped or not) or in the host's rows.
    const std::regex named(R"(unit_skill_effect_id[\\"]*\s*[:,]\s*[\\"]*([0-9]+))");
    std::set<int> layouts = {1};
    for (const std::string& f : files) {
        const std::string text = testsupport::readFile(f);
        if (f.size() > 4 && f.compare(f.size() - 4, 4, ".sql") == 0) {
            EXPECT_EQ(std::string::npos, text.find("unit_skill_effect_id")) << f << ": read its effect ids here too";
            continue;
        }
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) {
            const int id = std::atoi((*m)[1].str().c_str());
            layouts.insert(id < 2 ? 1 : (id > 9999 ? 9999 : id));
        }
    }
    for (int n : layouts) {
        char file[32];
        snprintf(file, sizeof(file), "skill_%04d.ccbi", n);
        SCOPED_TRACE(file);
        CCBAnimationLayer* layer = CCBAnimationLayer::createWithCCBI(file, false);
        ASSERT_NE(nullptr, layer) << "packaged with the battle";
        engine::LayoutAnimationManager* mgr = layer->getAnimMgr();
        ASSERT_NE(nullptr, mgr);
        const engine::LayoutSequence* drawn = mgr->getSequence(mgr->getSequenceId("SkillEffect"));
        ASSERT_NE(nullptr, drawn);
        const engine::LayoutSequence paced = BattleMain::pacedTimelines(file, {"SkillEffect"})[0];
        EXPECT_FLOAT_EQ(drawn->duration, paced.duration) << "its manifest line";
        ASSERT_EQ(drawn->callbacks.size(), paced.callbacks.size());
        for (size_t i = 0; i < paced.callbacks.size(); ++i) {
            EXPECT_EQ(drawn->callbacks[i].name, paced.callbacks[i].name);
            EXPECT_FLOAT_EQ(drawn->callbacks[i].time, paced.callbacks[i].time);
        }
        layer->cleanup();
    }
}

TEST_F(Pacing, TheLayoutsHoldThePartsTheBattleFillsIn) {
    CCBAnimationLayer* cutin = CCBAnimationLayer::createWithCCBI("cutin.ccbi", true);
    ASSERT_NE(nullptr, cutin);
    engine::Node* parts = cutin->getChildByTag(1);
    ASSERT_NE(nullptr, parts);
    EXPECT_NE(nullptr, dynamic_cast<engine::Sprite*>(parts->getChildByTag(1)));
    EXPECT_NE(nullptr, dynamic_cast<N_UI::LabelEx*>(parts->getChildByTag(2)));
    EXPECT_NE(nullptr, dynamic_cast<engine::ParticleSystem*>(parts->getChildByTag(3)));
    for (int tag = 4; tag <= 7; ++tag) EXPECT_NE(nullptr, dynamic_cast<engine::LabelTTF*>(parts->getChildByTag(tag))) << tag;

    CCBAnimationLayer* win = CCBAnimationLayer::createWithCCBI("win.ccbi", true);
    ASSERT_NE(nullptr, win);
    EXPECT_NE(nullptr, dynamic_cast<engine::Sprite*>(win->getChildByTag(1)));
    EXPECT_NE(nullptr, dynamic_cast<engine::LabelTTF*>(win->getChildByTag(2)));
    ASSERT_NE(nullptr, win->getChildByTag(3));
    EXPECT_NE(nullptr, dynamic_cast<N_UI::LabelEx*>(win->getChildByTag(3)->getChildByTag(1)));
    ASSERT_NE(nullptr, win->getChildByTag(4));
    for (int tag = 1; tag <= 3; ++tag) EXPECT_NE(nullptr, win->getChildByTag(4)->getChildByTag(tag)) << "star " << tag;
    ASSERT_NE(nullptr, win->getChildByTag(5));
    for (int tag = 1; tag <= 2; ++tag)
        EXPECT_NE(nullptr, dynamic_cast<engine::LabelTTF*>(win->getChildByTag(5)->getChildByTag(tag))) << tag;

    CCBAnimationLayer* helper = CCBAnimationLayer::createWithCCBI("helper_come.ccbi", false);
    ASSERT_NE(nullptr, helper);
    ASSERT_NE(nullptr, helper->getChildByTag(1));
    EXPECT_NE(nullptr, dynamic_cast<engine::Sprite*>(helper->getChildByTag(1)->getChildByTag(1)));
    for (int tag = 2; tag <= 3; ++tag)
        EXPECT_NE(nullptr, dynamic_cast<engine::LabelTTF*>(helper->getChildByTag(1)->getChildByTag(tag))) << tag;
    for (CCBAnimationLayer* l : {cutin, win, helper}) l->cleanup();
}

// ---- a skill on its layouts' timing ----

TEST_F(Pacing, ASkillTakesEffectAtItsLayoutsPointWithAndWithoutThePicture) {
    struct Seen {
        int cutInGone = -1;
        int hit = -1;
        int done = -1;
    };
    auto play = [this](bool rulesOnly) {
        BattleMain::setRulesOnly(rulesOnly);
        EXPECT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\""));
        Seen seen;
        if (!b) return seen;
        battletest::Counter done("btnotificationunitskilldone");
        UnitSprite* e = b->addEnemyUnit(0);
        e->setPosX(800);
        dm()->getUnitDataByPlayerDeckIdx(0)->gaugeProgress = 10;
        engine::Node* card = engine::Node::create();
        card->setTag(1);
        engine::NotificationCenter::getInstance()->postNotification("btuinotificationflickcard", card);
        EXPECT_NE(nullptr, b->getChildByTag(kTagSkillCutIn));
        EXPECT_TRUE(b->isPausedGame());
        for (int f = 1; f <= 240 && seen.done < 0; ++f) {
            frames(1);
            if (seen.cutInGone < 0 && !b->getChildByTag(kTagSkillCutIn)) seen.cutInGone = f;
            if (seen.hit < 0 && e->getHp() < 1000) seen.hit = f;
            if (seen.done < 0 && done.count > 0) seen.done = f;
        }
        return seen;
    };
    const Seen drawn = play(false);
    TearDown();
    SetUp();
    const Seen rules = play(true);
    // Cut-in 1.0 s, effect point at 0.5 s, effect end at 1.5 s.
    EXPECT_NEAR(60, drawn.cutInGone, 2);
    EXPECT_NEAR(90, drawn.hit, 4);
    EXPECT_NEAR(150, drawn.done, 4);
    EXPECT_EQ(drawn.cutInGone, rules.cutInGone);
    EXPECT_EQ(drawn.hit, rules.hit);
    EXPECT_EQ(drawn.done, rules.done);
}

TEST_F(Pacing, TheBossBannerAndTheResultHoldTheSameFramesWithAndWithoutThePicture) {
    struct Seen {
        int hudBack = -1;
        int closed = -1;
    };
    auto play = [this](bool rulesOnly) {
        BattleMain::setRulesOnly(rulesOnly);
        input["enemy_deck"] = "[" + enemy(100, 20, kStats + ",\"boss_flg\":\"1\"") + "]";
        input["appear_time"] = kNoSpawn;
        b = enter();
        Seen seen;
        EXPECT_NE(nullptr, b);
        if (!b) return seen;
        b->addEnemyUnit(0);
        for (int f = 1; f <= 400 && seen.hudBack < 0; ++f) {
            frames(1);
            if (f > 80 && !b->getUILayer()->getDisUI()) seen.hudBack = f;
        }
        b->damageTower(b->getGameLayer()->getLhEnemyTower(), FLT_MAX, false);
        seen.closed = framesToClose(400);
        return seen;
    };
    const Seen drawn = play(false);
    TearDown();
    SetUp();
    const Seen rules = play(true);
    // The banner 1.25 s after the entry for 2.5 s; "win", then 2.5 s (no time-attack targets).
    EXPECT_NEAR(225, drawn.hudBack, 3);
    EXPECT_NEAR(270, drawn.closed, 3);
    EXPECT_EQ(drawn.hudBack, rules.hudBack);
    EXPECT_EQ(drawn.closed, rules.closed);
}

TEST_F(Pacing, ALayoutThatCannotBeMadeFinishesAtOnce) {
    breakPacingLayouts();
    ASSERT_NE(nullptr, field(",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"10\""));
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    dm()->getUnitDataByPlayerDeckIdx(0)->gaugeProgress = 10;
    engine::Node* card = engine::Node::create();
    card->setTag(1);
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationflickcard", card);
    EXPECT_EQ(nullptr, b->getChildByTag(kTagSkillCutIn));
    ASSERT_TRUE(loop->stepUntil([&] { return e->getHp() < 1000; }, 3)) << "the skill is never lost";
    b->damageTower(b->getGameLayer()->getLhEnemyTower(), FLT_MAX, false);
    EXPECT_TRUE(b->isClosed()) << "no result window to wait for";
}

// A layout without a timeline the battle plays later would leave the battle waiting for ever
// with the picture; both runs judge it alike, once, and finish that step at once.
TEST_F(Pacing, ALayoutWithoutATimelineItNeedsIsNotUsedInEitherRun) {
    for (const bool rulesOnly : {false, true}) {
        SCOPED_TRACE(rulesOnly ? "rules only" : "with the picture");
        if (rulesOnly) {
            TearDown();
            SetUp();
        }
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), testsupport::builtPath("layouts/Classes/battle/layouts/partial/"));
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        BattleMain::setRulesOnly(rulesOnly);
        sql("INSERT INTO m_quest_stage (stage_id, timeattack_star1, timeattack_star2, timeattack_star3) "
            "VALUES (7, '00:03:00', '00:02:00', '00:01:00')");
        ASSERT_NE(nullptr, field());
        EXPECT_TRUE(BattleMain::unusablePacedLayouts().empty()) << "a new battle judges anew";
        frames(30);
        b->damageTower(b->getGameLayer()->getLhEnemyTower(), FLT_MAX, false);
        EXPECT_EQ(nullptr, result());
        EXPECT_TRUE(b->isClosed()) << "no result window to wait for";
        EXPECT_EQ(std::vector<std::string>{"win.ccbi: has no timeline \"constant\""}, BattleMain::unusablePacedLayouts());
    }
}

// ---- the won stage ----

TEST_F(Pacing, AWonStageShowsItsResultAndClosesOnItsTimelines) {
    struct Case {
        const char* name;
        bool targets;
        std::string record;
        int continues;
        std::string then;  // the timeline after "win", empty for none
        int se;
        float closeAfter;  // seconds from the win
    };
    const std::vector<Case> cases = {
        {"no record yet", true, "", 0, "newrecord", 210, 4.0f},
        {"record beaten", true, "100", 0, "newrecord", 210, 4.0f},
        {"record kept", true, "1", 0, "constant", 210, 3.5f},
        {"after a continue", true, "", 1, "", 207, 4.5f},
        {"no time-attack targets", false, "", 0, "", 207, 4.5f},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        if (c.targets)
            sql("INSERT INTO m_quest_stage (stage_id, timeattack_star1, timeattack_star2, timeattack_star3) "
                "VALUES (7, '00:03:00', '00:02:00', '00:01:00')");
        if (!c.record.empty())
            input["user_data"] = "{\"user_id\":\"1\",\"tower_hp\":\"1000\",\"timeattack_record\":\"" + c.record + "\"}";
        ASSERT_NE(nullptr, field());
        dm()->getUnitDataByPlayerDeckIdx(0)->summonCount = 1;
        dm()->getResultData()->continueCount = c.continues;
        frames(150);
        audio::AudioLog::clearLogs();
        const int64_t won = nowMs();
        b->damageTower(b->getGameLayer()->getLhEnemyTower(), FLT_MAX, false);
        CCBAnimationLayer* layer = result();
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(8, layer->getZOrder());
        EXPECT_EQ("win", running());
        EXPECT_EQ(1u, startsOf(1000 + c.se).size()) << "sound " << c.se;
        EXPECT_EQ(1, dm()->getResultData()->result);

        // The featured unit and the times.
        auto* picture = dynamic_cast<engine::Sprite*>(layer->getChildByTag(1));
        ASSERT_NE(nullptr, picture);
        EXPECT_NE(nullptr, picture->getTexture()) << "unit_full_0010_01.png";
        auto* name = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(2));
        ASSERT_NE(nullptr, name);
        EXPECT_EQ("剣士", std::string(name->getString()));
        EXPECT_EQ(std::string(N_UI::LabelEx::kFontName), std::string(name->getFontName()));
        auto* comment = dynamic_cast<N_UI::LabelEx*>(layer->getChildByTag(3)->getChildByTag(1));
        ASSERT_NE(nullptr, comment);
        EXPECT_EQ("勝った\nやった", std::string(comment->getString()));
        const int stars = c.continues > 0 ? 0 : (c.targets ? 3 : -1);
        const float hidden = engine::Director::getInstance()->getVisibleSize().height + 128;
        for (int tag = 1; tag <= 3; ++tag)
            EXPECT_EQ(tag > stars, layer->getChildByTag(4)->getChildByTag(tag)->getPositionY() == hidden) << "star " << tag;
        auto* clear = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(5)->getChildByTag(1));
        auto* best = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(5)->getChildByTag(2));
        EXPECT_EQ("00:02", std::string(clear->getString()));
        EXPECT_EQ(c.record == "100" ? "01:40" : (c.record == "1" ? "00:01" : "99:59"), std::string(best->getString()));

        frames(119);
        EXPECT_EQ("win", running());
        EXPECT_FALSE(b->isClosed());
        frames(3);
        EXPECT_EQ(c.then, running());
        const int closing = framesToClose(400);
        const float seconds = static_cast<float>(nowMs() - won) / 1000.0f;
        ASSERT_GE(closing, 0);
        EXPECT_NEAR(c.closeAfter, seconds, 0.06f);
        const std::vector<int64_t> voice = startsOf(2005);
        ASSERT_EQ(1u, voice.size()) << "the featured unit's win voice";
        EXPECT_NEAR(2000, voice[0] - won, 40);
    }
}

TEST_F(Pacing, TheEnemyTowerCollapsesAndTheCoinsRing) {
    ASSERT_NE(nullptr, field());
    engine::Sprite* tower = b->getGameLayer()->getLhEnemyTower();
    const engine::Point home = tower->getPosition();
    const float height = tower->getBoundingBox().size.height;
    frames(30);
    audio::AudioLog::clearLogs();
    const int64_t won = nowMs();
    b->damageTower(tower, FLT_MAX, false);
    EXPECT_EQ(0u, tower->getChildrenCount()) << "its flash and everything on it";
    int flames = 0;
    for (engine::Object* o : *b->getGameLayer()->getEtcNode()->getChildren())
        flames += dynamic_cast<engine::ParticleSystemQuad*>(o) != nullptr;
    EXPECT_EQ(1, flames);
    frames(153);
    EXPECT_EQ(0, tower->getOpacity());
    EXPECT_NEAR(home.y - height / 4, tower->getPositionY(), 0.01f);
    // Twelve coins at once and twelve a second later.
    std::vector<float> delays;
    for (const BattleMain::ShownDrop& d : b->getShownDrops())
        if (d.kind == 2) delays.push_back(d.delay);
    std::vector<float> expected(12, 0.0f);
    expected.resize(24, 1.0f);
    EXPECT_EQ(expected, delays);
    std::vector<int64_t> coins = startsOf(1092);
    ASSERT_EQ(6u, coins.size());
    const int64_t at[6] = {0, 200, 400, 1000, 1200, 1400};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(at[i], coins[i] - won, 20) << i;
}

// What the player sees of those coins: sprites of the packaged coin frames on the field, twelve
// shown at once and the other twelve a second later.
TEST_F(Pacing, TheWonStagesCoinsAreShownFromThePackagedCoinFrames) {
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(testsupport::builtPath("resources/standin/battle/lh/sh/"));
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    ASSERT_NE(nullptr, field());
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->hasSpriteFrame("coin_01")) << "the packaged sheet is on the field";
    std::vector<engine::SpriteFrame*> turns;
    for (const char* name : {"coin_01", "coin_02", "coin_03", "coin_04"})
        if (engine::SpriteFrame* f = cache->spriteFrameByName(name)) turns.push_back(f);
    engine::Node* etc = b->getGameLayer()->getEtcNode();
    auto coins = [&] {
        std::vector<engine::Sprite*> out;
        for (engine::Object* o : *etc->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(o))
                for (engine::SpriteFrame* f : turns)
                    if (s->isFrameDisplayed(f)) {
                        out.push_back(s);
                        break;
                    }
        return out;
    };
    ASSERT_TRUE(coins().empty());
    b->damageTower(b->getGameLayer()->getLhEnemyTower(), FLT_MAX, false);
    frames(1);
    std::vector<engine::Sprite*> later;
    int shown = 0;
    for (engine::Sprite* c : coins()) {
        if (c->isVisible()) {
            ++shown;
        } else {
            c->retain();
            later.push_back(c);
        }
    }
    EXPECT_EQ(12, shown);
    EXPECT_EQ(12u, later.size());
    frames(60);
    int shownLater = 0;
    for (engine::Sprite* c : later) {
        shownLater += c->isVisible() && c->getParent() == etc;
        c->release();
    }
    EXPECT_EQ(12, shownLater) << "a second later";
}

TEST_F(Pacing, AWonBattleSlidesTheFieldOutAndTheNextOneIn) {
    input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\"},{\"battle_seq\":\"2\",\"enemy_tower_hp\":\"1200\"}]";
    ASSERT_NE(nullptr, field());
    GameLayer* g = b->getGameLayer();
    engine::Sprite* tower = g->getLhEnemyTower();
    const engine::Point towerHome = tower->getPosition();
    b->damageTower(tower, FLT_MAX, false);
    EXPECT_EQ(nullptr, result()) << "no result between battles";
    const float half = engine::Director::getInstance()->getVisibleSize().width / 2;
    frames(160);
    const float before = g->getPositionX();
    frames(25);  // 3.08 s: slid out
    EXPECT_NEAR(before - half, g->getPositionX(), 1.0f);
    ASSERT_TRUE(loop->stepUntil([] { return dm()->getBattleSeq() == 1; }, 60));
    const float p = g->getPositionX() - half;
    EXPECT_EQ(towerHome.x, tower->getPositionX()) << "the next tower stands whole where the last one fell";
    EXPECT_EQ(towerHome.y, tower->getPositionY());
    EXPECT_EQ(255, tower->getOpacity());
    EXPECT_EQ(1u, tower->getChildrenCount()) << "its flash again";
    frames(80);
    EXPECT_NEAR(p + half, g->getPositionX(), 1.0f) << "waits 1.5 s";
    EXPECT_TRUE(g->isFollowHeld());
    frames(30);
    EXPECT_NEAR(p, g->getPositionX(), 1.0f) << "in by 1.75 s";
    EXPECT_FALSE(g->isFollowHeld()) << "then the view follows the battle again";
    EXPECT_EQ(1200, dm()->getEnemyTowerHp());
    b->damageTower(tower, FLT_MAX, false);
    EXPECT_NE(nullptr, result()) << "the last battle shows its result";
}

// ---- the lost quest ----

TEST_F(Pacing, ALostQuestOffersTheContinueAfterItsTimelineAndTheAnswersSpeak) {
    ASSERT_NE(nullptr, field());
    GameLayer* g = b->getGameLayer();
    b->damageTower(g->getLhTower(), FLT_MAX, false);
    ASSERT_NE(nullptr, result());
    EXPECT_EQ("lose", running());
    EXPECT_FALSE(b->isContinueOffered());
    frames(118);
    EXPECT_FALSE(b->isContinueOffered()) << "the 2 s of the lose timeline first";
    ASSERT_TRUE(loop->stepUntil([&] { return b->isContinueOffered(); }, 4));

    audio::AudioLog::clearLogs();
    const int64_t answered = nowMs();
    const unsigned int before = g->getEtcNode()->getChildrenCount();
    b->runContinue(1);
    EXPECT_EQ(nullptr, result());
    EXPECT_EQ(before + 2, g->getEtcNode()->getChildrenCount()) << "the two tower-heal particles";
    for (engine::Object* o : *g->getEtcNode()->getChildren())
        if (auto* heal = dynamic_cast<engine::ParticleSystemQuad*>(o)) {
            EXPECT_EQ(g->getLhTower()->getPosition().x, heal->getPosition().x);
            EXPECT_EQ(0.5f, heal->getAnchorPoint().x);
        }
    EXPECT_EQ(1u, startsOf(1009).size());
    EXPECT_TRUE(startsOf(2014).empty());
    frames(62);
    const std::vector<int64_t> voice = startsOf(2014);
    ASSERT_EQ(1u, voice.size());
    EXPECT_NEAR(1000, voice[0] - answered, 20);

    b->damageTower(g->getLhTower(), FLT_MAX, false);
    ASSERT_TRUE(loop->stepUntil([&] { return b->isContinueOffered(); }, 130));
    b->runContinue(0);
    EXPECT_TRUE(b->isClosed());
    EXPECT_EQ(1u, startsOf(2016).size()) << "the decline's voice";
}

TEST_F(Pacing, AnArenaBattleClosesAfterItsResultTimelinePlusTwoAndAHalfSeconds) {
    input = arena;
    b = enter();
    ASSERT_NE(nullptr, b);
    const int64_t lost = nowMs();
    b->damageTower(b->getGameLayer()->getLhTower(), FLT_MAX, false);
    ASSERT_NE(nullptr, result());
    EXPECT_EQ("lose", running());
    ASSERT_GE(framesToClose(400), 0);
    EXPECT_FALSE(b->isContinueOffered());
    EXPECT_NEAR(4.5f, static_cast<float>(nowMs() - lost) / 1000.0f, 0.06f);
}

}  // namespace
