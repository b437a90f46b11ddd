/*
 * Counts the stage's experience, gold and mana up on screen, then shows the rank-up panel if a
 * level was gained and waits for a touch to go on. The first onEnter calls setup, which works out
 * all totals and starts the first gauge run; update then advances the counters frame by frame. The
 * gauge runs one level at a time, and the callback at the end of a run starts the next. The three
 * "left" amounts are the shared state: update finishes when all are below 1.
 */
#include "UI/Tutorial/TutoPlayerExpLayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/SoundManager.h"
#include "UI/Tutorial/TutoUnitExpLayer.h"
#include "controller/QuestController.h"
#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Tutorial.h"
#include "model/UserLevelMaster.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Tutorial/TutoPlayerExpLayer";

// The names accepted from the layout, which are also the keys of m_nodes; expImage is bound apart
// because it needs its gauge type.
const char* const kNodeNames[] = {"stageName", "getMorny", "getExp",  "getMana", "advance", "rankUp",
                                  "afterRank", "noRankUp", "moreExp", "wordNode0", "wordNode1", "word0",
                                  "word1",     "before0",  "before1", "after0",  "after1",  "shield"};

std::string num(int v) { return std::to_string(v); }

typedef QuestResultRoad R;

// Gives 1 to limit, cut to what is left: limit 4 with 2 left gives 1 or 2. The added 1 makes each
// step move forward, so the countdown ends. The limit must be at least 1, or the modulo divides by
// zero.
int randomStep(int limit, int left) {
    const int step = static_cast<int>(static_cast<unsigned long>(Random::next()) % static_cast<unsigned>(limit)) + 1;
    return std::min(step, left);
}

}  // namespace

const char* const TutoPlayerExpLayer::kClassName[] = {"TutoPlayerExpLayer", "GaugeSprite"};
const LoadFunc TutoPlayerExpLayer::kLoadFunc[] = {
    &loaderFunc<TutoPlayerExpLayerLoader>,
    &loaderFunc<GaugeSpriteLoader>,
};
const LoaderInfo TutoPlayerExpLayer::kLoaderInfo = {2, TutoPlayerExpLayer::kClassName, TutoPlayerExpLayer::kLoadFunc, false, true};

TutoPlayerExpLayer* TutoPlayerExpLayer::create() { return createNode<TutoPlayerExpLayer>(); }

bool TutoPlayerExpLayer::init() {
    if (!AnimDataLayer::init()) return false;
    m_quest = new QuestController();
    setTouchMode(kTouchesOneByOne);
    return true;
}

TutoPlayerExpLayer::~TutoPlayerExpLayer() {
    for (auto& e : m_nodes) safeRelease(e.second);
    safeRelease(m_expImage);
    safeRelease(m_stage);
    safeRelease(m_quest);
}

bool TutoPlayerExpLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    if (strcmp(name, "expImage") == 0)
        return LayoutMemberBinding::bind(m_expImage, node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kNodeNames) {
        if (strcmp(name, known) == 0) {
            // A reference into the map, so bind fills the entry itself; the lookup creates it as
            // null on first use.
            Node*& slot = m_nodes[known];
            return LayoutMemberBinding::bind(slot, node, kSource, __FUNCTION__, __LINE__), true;
        }
    }
    return false;
}

Node* TutoPlayerExpLayer::member(const std::string& name) const {
    if (name == "expImage") return m_expImage;
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

void TutoPlayerExpLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgQuest, 1);
    if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(false);
    SoundManager::getInstance()->playBgm(2, 0, false);
    if (!isShowTrans()) {
        // The first entry sets up and starts counting; setShowTrans(true) sends later entries to
        // the other branch, so the gains are not counted twice.
        if (!m_setUp) setup();
        m_running = true;
        scheduleUpdate();
        setTouchEnabled(false);
        setShowTrans(true);
    } else if (m_running) {
        scheduleUpdate();  // back on stage while still counting
    }
}

void TutoPlayerExpLayer::onExit() {
    // m_running is left as it is, which lets onEnter resume an unfinished count.
    unscheduleUpdate();
    AnimDataLayer::onExit();
}

void TutoPlayerExpLayer::enterTransFinished() { AnimDataLayer::enterTransFinished(); }

// The experience at which the level starts, or 0 when the level is not in the table; callers treat
// a value below 1 as no such level.
int TutoPlayerExpLayer::threshold(int level) const {
    auto it = m_levels.find(num(level));
    return it == m_levels.end() ? 0 : std::atoi(it->second.c_str());
}

void TutoPlayerExpLayer::setup() {
    m_setUp = true;
    Tutorial* tutorial = Tutorial::getInstance();
    UserLevelMaster* levels = UserLevelMaster::getInstance();
    Dictionary* status = tutorial->getUserStatus(false);
    // Retained because Tutorial::destroyInstance is called below, while the stage is still needed
    // for the next screen.
    assignRetained(m_stage, tutorial->getQuestStageMaster("3"));

    const int expBefore = R::integer(status, "exp");
    const int stageExp = R::integer(m_stage, "user_exp");
    const int expAfter = expBefore + stageExp;
    Dictionary* rowBefore = levels->getLvWithExp(num(expBefore));
    Dictionary* rowAfter = levels->getLvWithExp(num(expAfter));
    const int levelBefore = std::max(1, R::integer(rowBefore, "level"));
    // Clamped so that the level after is never below the level before, which keeps m_rankUps from
    // going negative.
    const int levelAfter = std::max(levelBefore, R::integer(rowAfter, "level"));
    Dictionary* nextRow = levels->getItem("level", num(levelAfter + 1));
    // At the top level no row follows: nothing more is needed.
    const int stillNeeded = nextRow ? std::max(0, R::integer(nextRow, "exp") - expAfter) : 0;

    R::setLabel(member("stageName"), R::text(m_stage, "stage_name"));
    m_goldLeft = R::integer(m_stage, "money");
    // A thirtieth of the total, but at least 1: 100 gold gives steps of 1 to 3, and 20 gold would
    // give 0 and is raised to 1.
    m_goldStep = std::max(1, m_goldLeft / 30);
    R::setLabel(member("getMorny"), "0");
    m_manaLeft = R::integer(m_stage, "village_point");
    m_manaStep = std::max(1, m_manaLeft / 30);
    R::setLabel(member("getMana"), "0");
    R::setLabel(member("afterRank"), num(levelAfter));
    m_finalLevel = levelAfter;
    R::setLabel(member("moreExp"), num(stillNeeded));

    m_rankUps = levelAfter - levelBefore;
    const bool rankUp = m_rankUps != 0;
    if (rankUp) {
        int line = 0;
        auto fill = [&](const char* key, const char* title) {
            const int was = R::integer(rowBefore, key), now = R::integer(rowAfter, key);
            // Values that did not grow take no line, so the shown lines stay packed: if just
            // friend_num grew, it uses wordNode0.
            if (was >= now) return;
            const std::string n = num(line++);
            R::setVisible(member("wordNode" + n), true);
            R::setLabel(member("word" + n), title);
            R::setLabel(member("before" + n), num(was));
            R::setLabel(member("after" + n), num(now));
        };
        fill("stamina", "スタミナ上限UP!");
        fill("friend_num", "フレンドの上限枠UP!");
    }

    m_gaugeValue = expBefore;
    m_expLeft = stageExp;
    m_level = levelBefore;
    m_expStart = expBefore;
    // Asks for one level more than is reached, since the last run needs the top of its gauge: from
    // level 3 to 5 it starts at 4 and asks for 3 entries.
    m_levels = m_quest->getNextLevelupInfo(num(levelBefore + 1), num(levelAfter - levelBefore + 1));
    const int lower = R::integer(rowBefore, "exp") + 1;
    m_gaugeTop = threshold(levelBefore + 1);
    if (m_gaugeTop < 1) m_gaugeTop = lower;
    m_expShown = 0;
    R::setLabel(member("getExp"), "0");
    startRun(lower);

    UserLevelMaster::destroyInstance();
    Tutorial::destroyInstance();
    TutorialController* controller = new TutorialController();
    controller->updateUserData(true, rankUp);
    controller->release();
    // Comes after startRun because the percentage is read from the gauge that startRun has set up.
    showAdvance();
}

// Runs the gauge to the end of the gain or to the top of the level, whichever is nearer. With
// value 80, 50 left and top 100 the run is 20; endExpGaugeAnimation then leaves 30 and calls this
// again with lower 100. If the next top is 160, the second run takes the whole 30 and ends at 130.
void TutoPlayerExpLayer::startRun(int lower) {
    m_runAmount = m_expLeft;
    if (m_gaugeValue + m_expLeft > m_gaugeTop) m_runAmount = m_gaugeTop - m_gaugeValue;
    if (!m_expImage) {
        // No gauge in the layout: the experience shows at once.
        m_expShown += m_expLeft;
        // Must reach zero here: update moves experience only through the gauge, so without one any
        // rest would keep it from finishing.
        m_expLeft = 0;
        R::setLabel(member("getExp"), num(m_expShown));
        return;
    }
    if (m_runAmount <= 0) {
        // No level above: the gauge stays full and the gain shows at once.
        m_gaugeFull = true;
        m_expShown += m_expLeft;
        m_expLeft = 0;
        m_expImage->deleteCallback();
        const int top = std::max(lower, m_gaugeTop);
        m_expImage->setupGaugeInfo(lower, top, top, 0);
        R::setLabel(member("getExp"), num(m_expShown));
        return;
    }
    m_expImage->setDirection(GaugeSprite::kDirectionWidth);
    m_expImage->setFullGaugeSize(m_expImage->getContentSize());
    m_expImage->setMinGaugeSize(m_expImage->getPreferredSize());
    m_expImage->setupGaugeInfo(lower, m_gaugeTop, m_gaugeValue, m_runAmount);
    // This callback chains the runs; without it m_expLeft would not go down and the count would
    // not end.
    m_expImage->setCallback(callfunc_selector(TutoPlayerExpLayer::endExpGaugeAnimation), this);
    m_expImage->startAnimation();
}

void TutoPlayerExpLayer::showAdvance() {
    int percent = 100;
    // A missing gauge, a full one, or one whose ends are equal counts as 100 percent; the last
    // test also avoids dividing by zero.
    if (m_expImage && !m_gaugeFull && m_expImage->getMaxValue() != m_expImage->getMinValue())
        percent = static_cast<int>((m_expImage->getNowValue() - m_expImage->getMinValue()) /
                                   (m_expImage->getMaxValue() - m_expImage->getMinValue()) * 100);
    R::setLabel(member("advance"), num(percent));
}

void TutoPlayerExpLayer::update(float) {
    if (m_expLeft < 1 && m_goldLeft < 1 && m_manaLeft < 1) {
        if (m_rankUps == 0) {
            setTouchEnabled(true);
            unscheduleUpdate();
            m_running = false;
            return;
        }
        R::setVisible(member("shield"), true);
        R::setVisible(member("rankUp"), true);
        // Cleared so the panel and its sounds start once; the next update then takes the branch
        // above, which stops the updates.
        m_rankUps = 0;
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("RankUp");
        SoundManager::getInstance()->playSe(38);
        SoundManager::getInstance()->playCv(8);
        return;
    }
    if (m_expLeft > 0 && m_expImage) {
        // render can end a run and so call endExpGaugeAnimation, which changes m_gaugeValue and
        // m_expLeft. That is why m_expLeft is tested again below.
        m_expImage->render();
        // Counted from the gauge itself: a run's last move is lost when its end starts the next run.
        const int inRun = m_expLeft > 0 ? std::max(0, static_cast<int>(m_expImage->getNowValue()) - m_gaugeValue) : 0;
        // Finished runs plus the current one: started at 80, with m_gaugeValue now 100 and the
        // gauge at 110, it shows 20 + 10 = 30.
        m_expShown = m_gaugeValue - m_expStart + inRun;
        SoundManager::getInstance()->playSe(90);
        R::setLabel(member("getExp"), num(m_expShown));
        R::setLabel(member("moreExp"), num(std::max(0, m_expImage->getMaxRemainingValue())));
        showAdvance();
    }
    if (m_goldLeft > 0) {
        const int step = randomStep(m_goldStep, m_goldLeft);
        m_goldShown += step;
        m_goldLeft -= step;
        R::setLabel(member("getMorny"), num(m_goldShown));
    }
    if (m_manaLeft > 0) {
        const int step = randomStep(m_manaStep, m_manaLeft);
        m_manaShown += step;
        m_manaLeft -= step;
        R::setLabel(member("getMana"), num(m_manaShown));
    }
}

void TutoPlayerExpLayer::endExpGaugeAnimation() {
    if (!m_expImage) return;
    m_expImage->deleteCallback();
    // Books the finished run before deciding on another; with nothing left, the gauge stays where
    // it stopped.
    m_gaugeValue += m_runAmount;
    m_expLeft -= m_runAmount;
    if (m_expLeft < 1) return;
    m_level += 1;
    const int lower = m_gaugeTop;
    int top = threshold(m_level + 1);
    // With no entry for the next level the top stays put, so startRun finds no room and takes its
    // full-gauge branch.
    if (top < 1) top = m_gaugeTop;
    if (m_level > m_finalLevel) {
        m_expShown = m_gaugeValue - m_expStart + m_expLeft;
        // Past the final level no further run starts; clearing the rest lets update reach its
        // finish.
        m_expLeft = 0;
        R::setLabel(member("getExp"), num(m_expShown));
        m_expImage->skipAnimaton();
        return;
    }
    m_gaugeTop = top;
    startRun(lower);
}

void TutoPlayerExpLayer::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (name && strcmp(name, "RankUp") == 0) setTouchEnabled(true);
}

void TutoPlayerExpLayer::ccTouchEnded(Touch*, Event*) {
    SoundManager::getInstance()->playSe(2);
    R::setVisible(member("shield"), false);
    R::setVisible(member("rankUp"), false);
    BaseScene* host = BaseScene::get();
    auto* next = dynamic_cast<TutoUnitExpLayer*>(loadCCB2(TutoUnitExpLayer::kLoaderInfo));
    if (!host || !next) return;
    next->load(m_stage, nullptr);
    next->initialize(3);
    // Touches are turned off only once the replacement is accepted, so after a refusal the player
    // can touch again.
    if (host->replaceLayer(next, true, false)) setTouchEnabled(false);
}

}  // namespace N_UI
