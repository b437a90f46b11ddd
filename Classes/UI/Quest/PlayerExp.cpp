/*
 * Counts the experience, money and village points of a finished quest up on screen, then plays the
 * rank-up and leads on to the unit experience screen. load prepares the amounts, the bonus texts,
 * the upgrade notice and the first gauge span. Once the screen has entered, either an area story
 * is pushed or beginCounting starts the delayed per-frame update. The gauge reports the end of
 * each span to endExpGaugeAnimation, which sets up the next rank until m_expLeft is used up.
 * Touches stay off until update has finished and any rank-up animation has ended.
 */
#include "UI/Quest/PlayerExp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/Quest/UnitExp.h"
#include "UI/SoundManager.h"
#include "UI/Quest/QuestStory.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "controller/AppShell.h"
#include "controller/QuestController.h"
#include "debug/DebugDump.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "model/CostRecoverySpeed.h"
#include "model/MaxCost.h"
#include "model/ModelContainer.h"
#include "model/Player.h"
#include "model/QuestArea.h"
#include "model/QuestStage.h"
#include "model/StoryMaster.h"
#include "model/TowerHp.h"
#include "model/Upgrade.h"
#include "model/User.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Quest/UI_PlayerExp";
const char* const kFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";

// The layout names accepted into m_nodes, which member() looks up later. A name missing here is
// not bound, and the code that uses it then finds null.
const char* const kNodeNames[] = {
    "stageName", "getMoney", "getExp", "getMana", "advance", "rankUp", "afterRank", "noRankUp", "moreExp",
    "wordNode0", "wordNode1", "word0", "word1", "before0", "before1", "after0", "after1", "bonusExp",
    "bonusMoney", "bonusMana", "bonusNode", "bonusPict", "timeStar0", "timeStar1", "timeStar2", "variableNode",
    "effectExp0", "effectExp1", "effectMoney0", "effectMoney1", "effectMana0", "effectMana1", "bottons", "lobi",
    "shield"};

std::string num(int v) { return std::to_string(v); }

// Returns the experience at which a rank begins, or 0 when the table has no such rank. Callers
// take a value below 1 as a sign that there is no further rank.
int levelAt(const std::map<std::string, std::string>& table, int rank) {
    auto it = table.find(num(rank));
    return it == table.end() ? 0 : std::atoi(it->second.c_str());
}

// Asks one upgrade model for its highest grade at a rank and gives the instance back at once.
// Without a model the grade is 0.
template <typename M>
int gradeOf(const std::string& rank) {
    M* model = M::getInstance();
    int grade = model ? model->maxGrade(rank) : 0;
    M::destroyInstance();
    return grade;
}

}  // namespace

const char* const PlayerExp::kClassName[] = {"PlayerExp", "GaugeSprite", "VillageUnlockDlg"};
const LoadFunc PlayerExp::kLoadFunc[] = {
    &loaderFunc<PlayerExpLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<VillageUnlockDlgLoader>,
};
const LoaderInfo PlayerExp::kLoaderInfo = {3, PlayerExp::kClassName, PlayerExp::kLoadFunc, false, true};

PlayerExp* PlayerExp::create() { return createNode<PlayerExp>(); }

bool PlayerExp::init() {
    if (!AnimDataLayer::init()) return false;
    m_quest = new QuestController();
    setTouchMode(kTouchesOneByOne);
    return true;
}

PlayerExp::~PlayerExp() {
    for (auto& e : m_nodes) safeRelease(e.second);
    safeRelease(m_expImage);
    safeRelease(m_villageUnlock);
    // Still set here just when the story was found but not pushed; pushStory clears the field when
    // it takes over the reference.
    safeRelease(m_story);
    safeRelease(m_result);
    safeRelease(m_quest);
}

bool PlayerExp::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    if (strcmp(name, "expImage") == 0)
        return LayoutMemberBinding::bind(m_expImage, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "villageUnlock") == 0)
        return LayoutMemberBinding::bind(m_villageUnlock, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kNodeNames) {
        if (strcmp(name, known) == 0) {
            // A reference into the map, so that bind writes the slot itself; the first use of a
            // name creates it as null.
            Node*& slot = m_nodes[known];
            return LayoutMemberBinding::bind(slot, node, kSource, __FUNCTION__, __LINE__), true;
        }
    }
    return false;
}

SEL_CCControlHandler PlayerExp::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnShare") == 0) return cccontrol_selector(PlayerExp::btnShare);
    return nullptr;
}

Node* PlayerExp::member(const std::string& name) const {
    if (name == "expImage") return m_expImage;
    if (name == "villageUnlock") return m_villageUnlock;
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

// Expects the result wrapped under "data". Everything that update counts down is set here, so it
// has to run before the screen enters; onStoryCompleted relies on that when it fills a fresh
// screen.
void PlayerExp::load(Dictionary* outer, const LoaderInfo2*) {
    using R = QuestResultRoad;
    R::setVisible(m_villageUnlock, false);
    R::setVisible(member("rankUp"), false);

    Dictionary* data = R::dict(outer, "data");
    // Retained before parts of it are picked out, because m_stage is a plain pointer into this
    // dictionary.
    assignRetained(m_result, data);
    if (data) cclogObject(data, "PlayerExp", 0);
    m_stage = R::dict(data, "stage_data");
    Dictionary* user = R::dict(data, "user_data");
    const std::string beforeLevel = R::text(user, "before_level");
    const std::string level = R::text(user, "level");

    m_moneyLeft = R::integer(user, "get_money");
    R::setLabel(member("getMoney"), "0");
    // The largest step per frame, about a thirtieth of the gain: 600 gives steps of 1 to 20. The
    // lower limit of 1 keeps the remainder in update from dividing by zero for small gains.
    m_moneyStep = std::max(1, m_moneyLeft / 30);
    m_pointsLeft = R::integer(user, "get_village_point");
    m_pointsStep = std::max(1, m_pointsLeft / 30);
    R::setLabel(member("getMana"), "0");
    m_expLeft = R::integer(user, "get_exp");
    // Kept apart from m_expLeft, which runs down to 0, so that the label can end on the exact
    // gain.
    m_expTotal = m_expLeft;

    const float bonus = static_cast<float>(std::atof(R::text(data, "star_bonus").c_str()));
    // A factor of 1 or less means no bonus. Above it, m_bonusPending holds back the end of the
    // counting until the bonus animations are through.
    if (bonus > 1.0f) {
        m_bonusPending = true;
        // Horizontal place of the group as a share of the window width; it moves to the right as
        // more stars are shown. Star counts other than 2 and 3 keep this first value.
        float factor = 0.43f;
        const int stars = R::integer(data, "timeattack_star");
        if (stars == 2) {
            factor = 0.495f;
            R::setVisible(member("timeStar1"), true);
        } else if (stars == 3) {
            factor = 0.525f;
            R::setVisible(member("timeStar1"), true);
            R::setVisible(member("timeStar2"), true);
        }
        const Size win = Director::getInstance()->getWinSize();
        if (Node* group = member("variableNode")) group->setPosition(Point(win.width * factor, win.height * 0.6f));
        if (auto* pict = dynamic_cast<Sprite*>(member("bonusPict"))) {
            char frame[48];
            // Two digits with a leading zero: 3 stars give "02_icn_spdbonus_03.png".
            snprintf(frame, sizeof frame, "02_icn_spdbonus_%02d.png", stars);
            if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame))
                pict->setTextureRect(f->getRect());
        }
        // The gains already contain the bonus, so its share is taken back out: 1200 at a factor of
        // 1.5 is 800 without it, and "(+400)" is shown. Fractions are cut off.
        const int bonusMoney = static_cast<int>(m_moneyLeft - m_moneyLeft / bonus);
        const int bonusPoints = static_cast<int>(m_pointsLeft - m_pointsLeft / bonus);
        const int bonusExp = static_cast<int>(m_expLeft - m_expLeft / bonus);
        R::setLabel(member("bonusMoney"), "(+" + N_QZ::intNumberFormat(bonusMoney) + ")");
        R::setLabel(member("bonusMana"), "(+" + N_QZ::intNumberFormat(bonusPoints) + ")");
        R::setLabel(member("bonusExp"), "(+" + num(bonusExp) + ")");
    }

    // Upgrade buildings whose grade the new rank raises: 1 maximum cost, 2 recovery speed, 3 tower.
    const int before[3] = {gradeOf<MaxCost>(beforeLevel), gradeOf<CostRecoverySpeed>(beforeLevel),
                           gradeOf<TowerHp>(beforeLevel)};
    // Index n - 1 in both arrays belongs to upgrade n in the loop below.
    const int after[3] = {gradeOf<MaxCost>(level), gradeOf<CostRecoverySpeed>(level), gradeOf<TowerHp>(level)};
    Array* entries = Array::create();
    Upgrade* upgrade = Upgrade::getInstance();
    UserDefault* settings = UserDefault::getInstance();
    for (int n = 1; n <= 3; ++n) {
        // An unchanged grade makes no entry, so the notice lists just what the new rank really
        // raised.
        if (before[n - 1] == after[n - 1]) continue;
        Dictionary* row = upgrade ? upgrade->getRecord(num(n)) : nullptr;
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create(R::text(row, "name")), "name");
        entry->setObject(String::create("3"), "village_type");
        entry->setObject(String::create(R::text(row, "upgrade_id")), "village_type_id");
        entry->setObject(String::create(num(after[n - 1])), "grade");
        entries->addObject(entry);
        // Makes the first touch after the counting open the notice panel instead of leaving.
        m_noticePending = true;
        // One flag per upgrade, "bUpgrade1" to "bUpgrade3"; they are flushed together after the
        // loop.
        settings->setBoolForKey("bUpgrade" + num(n), true);
    }
    Upgrade::destroyInstance();
    if (entries->count() > 0) {
        settings->flush();
        Dictionary* notice = Dictionary::create();
        notice->setObject(entries, "data");
        // The panel's own load: the list cell's load of the base class would leave it empty.
        if (m_villageUnlock) m_villageUnlock->load(notice);
    }

    m_rankGain = R::integer(user, "level_up_val");
    R::setLabel(member("stageName"), R::text(m_stage, "stage_name"));
    R::setLabel(member("afterRank"), level);
    m_finalRank = std::atoi(level.c_str());
    // The starting text comes from the player model; while the gauge runs, update replaces it with
    // the gauge's own remainder.
    if (Player* player = Player::get()) R::setLabel(member("moreExp"), "あと" + num(player->nextExp() - player->exp()));

    if (m_rankGain != 0) {
        User* users = User::getInstance();
        Dictionary* params = users ? users->getUserLvUpParam(beforeLevel, level) : nullptr;
        if (params) cclogObject(params, "PlayerExp", 0);
        Dictionary* was = R::dict(params, "before");
        Dictionary* now = R::dict(params, "after");
        int line = 0;
        // Fills the next free line, so a single gain stands in the first one whichever it is: with
        // just the friend limit raised, its caption goes to word0. The layout names cover two
        // lines, matching the two calls below.
        auto fill = [&](const char* caption, const char* key) {
            const std::string n = num(line++);
            R::setVisible(member("wordNode" + n), true);
            R::setLabel(member("word" + n), caption);
            R::setLabel(member("before" + n), R::text(was, key));
            R::setLabel(member("after" + n), R::text(now, key));
            if (auto* ttf = dynamic_cast<LabelTTF*>(member("word" + n))) ttf->setFontName(kFont);
        };
        auto truth = [&](const char* key) {
            const std::string t = R::text(user, key);
            // The server's flags arrive as text; empty, "0" and "false" count as no.
            return !t.empty() && t != "0" && t != "false";
        };
        if (truth("is_stamina_up")) fill("スタミナ上限UP!", "stamina");
        if (truth("is_friend_up")) fill("フレンドの上限枠UP!", "friend_num");
        // Comes after the last use of the parameter rows, which were obtained from this model.
        User::destroyInstance();
    }

    m_shownRank = std::atoi(beforeLevel.c_str());
    m_currentExp = R::integer(user, "before_exp");
    // The counting looks up ranks from the old one to one above the new one. Going from rank 10 to
    // 11 needs the entries 10, 11 and 12, which is the gain of 1 plus 2.
    m_levels = m_quest->getNextLevelupInfo(beforeLevel, num(m_rankGain + 2));
    const int start = levelAt(m_levels, m_shownRank);
    int end = levelAt(m_levels, m_shownRank + 1);
    // With no next rank the span has no length, which setupSpan recognises as the top rank.
    if (end < 1) end = start;
    setupSpan(start, end);
    m_expShown = 0;
    R::setLabel(member("getExp"), "0");
    showAdvance();
}

// Prepares the gauge for one rank. Both bounds are total experience, as m_currentExp is, and
// m_spanAmount becomes the part of the remaining gain that fits below the next rank.
void PlayerExp::setupSpan(int start, int end) {
    m_spanStart = start;
    m_spanEnd = end;
    m_spanAmount = m_expLeft;
    // With a span of 100 to 200, 150 reached and 80 to come, 230 would pass the end, so this span
    // takes 50 and leaves 30 for the next.
    if (m_spanEnd < m_currentExp + m_expLeft) m_spanAmount = m_spanEnd - m_currentExp;
    // Without a gauge no callback would ever lower m_expLeft; update then shows the gain in one
    // step.
    if (!m_expImage) return;
    if (m_spanAmount <= 0 && m_expLeft > 0) {
        // No rank above (the top rank): the gauge stays full and the gain is shown at once.
        m_expShown += m_expLeft;
        m_expLeft = 0;
        m_spanAmount = 0;
        m_gaugeFull = true;
        // The callback is removed because this span does not run; endExpGaugeAnimation must not
        // count the gain a second time.
        m_expImage->deleteCallback();
        m_expImage->setupGaugeInfo(m_spanStart, std::max(m_spanStart, m_spanEnd), std::max(m_spanStart, m_spanEnd), 0);
        QuestResultRoad::setLabel(member("getExp"), num(m_expShown));
        return;
    }
    m_expImage->setDirection(GaugeSprite::kDirectionWidth);
    m_expImage->setFullGaugeSize(m_expImage->getContentSize());
    m_expImage->setMinGaugeSize(m_expImage->getPreferredSize());
    m_expImage->setupGaugeInfo(m_spanStart, m_spanEnd, m_currentExp, m_spanAmount);
    // Set anew for each span, since endExpGaugeAnimation deletes it on arrival.
    m_expImage->setCallback(callfunc_selector(PlayerExp::endExpGaugeAnimation), this);
    m_expImage->startAnimation();
}

void PlayerExp::showAdvance() {
    int percent = 100;
    // Stays at 100 when there is no gauge, when the top rank has filled it, or when its bounds are
    // equal, which would otherwise divide by zero.
    if (m_expImage && !m_gaugeFull && m_expImage->getMaxValue() != m_expImage->getMinValue())
        percent = static_cast<int>((m_expImage->getNowValue() - m_expImage->getMinValue()) /
                                   (m_expImage->getMaxValue() - m_expImage->getMinValue()) * 100);
    QuestResultRoad::setLabel(member("advance"), num(percent));
}

void PlayerExp::onEnter() {
    AnimDataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(false);
    SoundManager::getInstance()->playBgm(2, 0, false);
    if (UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false))
        QuestResultRoad::setVisible(member("lobi"), true);
    // Touches come back in rankUpDlg or when the "RankUp" animation ends, so the counting cannot
    // be skipped by touching.
    setTouchEnabled(false);
}

void PlayerExp::onExit() {
    // Off the stage the counting stops; the scheduler would otherwise keep the screen alive.
    unscheduleUpdate();
    unschedule(schedule_selector(PlayerExp::startCounting));
    AnimDataLayer::onExit();
}

// Finds the background through stage, area and world, then chooses how to go on. It also runs when
// the screen returns to the stage, so m_countStarted and m_storyPushed keep the story and the
// count from starting over.
void PlayerExp::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    const std::string stageId = QuestResultRoad::text(m_stage, "stage_id");
    QuestStage* stages = QuestStage::getInstance();
    const int area = stages ? stages->getAreaId(stageId) : 0;
    QuestStage::destroyInstance();
    int world = 1;
    if (area != 0) {
        VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
        Dictionary* row = areas && areas->getList()
                              ? areas->getList()->objectForKeyAndValue("u_quest_area.area_id", num(area), false)
                              : nullptr;
        world = QuestResultRoad::integer(row, "world_id");
        VO_Model::QuestArea::destroyInstance();
    }
    // A stage without an area gets the background of world 1.
    setBgPict(kBgQuest, area != 0 ? world : 1);
    // The story found is stored in m_story within the condition itself. On this path the counting
    // is not begun; pushStory decides about it later.
    if (!m_countStarted && !m_storyPushed && area != 0 && (m_story = areaClearStory(area)) != nullptr) {
        // Pushed once the screen's own entering has finished (the host takes no push before).
        m_story->retain();
        m_storyArea = area;
        return;
    }
    if (m_countStarted) {
        scheduleUpdate();  // back on stage: the counting goes on (or gives the touches back)
        return;
    }
    beginCounting();
}

void PlayerExp::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Next frame: the entering may end inside a timeline's end, which the push's exit would cut.
    if (m_story) scheduleOnce(schedule_selector(PlayerExp::pushStory), 0);
}

void PlayerExp::pushStory(float) {
    if (!m_story) return;
    QuestStory* story = m_story;
    // The reference moves into the local variable, so the destructor will not release it as well;
    // the release after the push gives it back.
    m_story = nullptr;
    BaseScene* host = BaseScene::get();
    story->setEndAction(callfunc_selector(PlayerExp::onStoryCompleted), this, false);
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(num(m_storyArea)), "area_id");
    params->setObject(String::create("2"), "progress");
    story->load(params, nullptr);
    m_storyPushed = host && host->pushFullScreenLayer(story);
    story->release();
    // If the host refuses the push, no story end will come to replace this screen, so the counting
    // starts here instead.
    if (!m_storyPushed) beginCounting();
}

void PlayerExp::beginCounting() {
    // Set before the delay of one second, so that a return to the stage in between resumes the
    // counting and does not begin again.
    m_countStarted = true;
    scheduleOnce(schedule_selector(PlayerExp::startCounting), 1.0f);
    SoundManager::getInstance()->playCv(11);
    if (m_bonusPending) {
        QuestResultRoad::setVisible(member("bonusNode"), true);
        // First link of a chain: "BonusPict" leads to "BonusLabel1" in
        // completedAnimationSequenceNamed, and the end of that clears m_bonusPending.
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("BonusPict");
        SoundManager::getInstance()->playSe(31);
    }
}

// Returns the story of a cleared area, or null if the area is not cleared, its progress is already
// 2, or no story is listed for it. Both answers are read before the area model is given back.
QuestStory* PlayerExp::areaClearStory(int area) {
    const std::string areaId = num(area);
    VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
    const bool cleared = areas && areas->isAreaCleared(areaId);
    const int progress = areas ? areas->getProgress(areaId) : 0;
    VO_Model::QuestArea::destroyInstance();
    if (!cleared || progress == 2) return nullptr;
    StoryMaster* stories = StoryMaster::getInstance();
    const int storyId = stories ? stories->getStoryId(areaId, "2") : 0;
    StoryMaster::destroyInstance();
    if (storyId == 0) return nullptr;
    char file[32];
    // The id is padded to four digits: 7 loads "story_0007.ccbi".
    std::snprintf(file, sizeof file, "story_%04d.ccbi", storyId);
    return dynamic_cast<QuestStory*>(QuestStory::loadStoryCCB(file));
}

void PlayerExp::onStoryCompleted() {
    BaseScene* host = BaseScene::get();
    auto* fresh = dynamic_cast<PlayerExp*>(loadCCB2(kLoaderInfo));
    if (!host || !fresh) return;
    Dictionary* outer = Dictionary::create();
    // load expects the result one level down, so it is wrapped again. The new dictionary and the
    // new screen hold it from then on, independent of this layer.
    if (m_result) outer->setObject(m_result, "data");
    fresh->load(outer, nullptr);
    // Shown once for this result even when the server did not record the progress.
    fresh->m_storyPushed = true;
    host->replaceFullScreenLayerToLayer(fresh, true, false);
}

void PlayerExp::startCounting(float) { scheduleUpdate(); }

// Runs once per frame and moves the three counters side by side. It ends when they are used up and
// the bonus animations are done, so a short count still waits for the bonus.
void PlayerExp::update(float) {
    m_counting = true;
    if (m_expLeft <= 0 && m_moneyLeft <= 0 && m_pointsLeft <= 0 && !m_bonusPending) {
        unscheduleUpdate();
        // The gauge's rounded steps need not add up to the gain; the label ends on the gain.
        m_expShown = m_expTotal;
        QuestResultRoad::setLabel(member("getExp"), num(m_expShown));
        m_counting = false;
        // After a return to the stage this point can be reached again; the gain is 0 by then and
        // rankUpDlg just enables the touches.
        rankUpDlg(m_rankGain);
        return;
    }
    if (m_expLeft > 0 && m_expImage) {
        // Moves the gauge one step. m_expLeft is not lowered in this branch; that happens for a
        // whole span at once when the gauge calls endExpGaugeAnimation.
        m_expImage->render();
        m_expShown += m_expImage->getMoveValue();
        SoundManager::getInstance()->playSe(90);
        QuestResultRoad::setLabel(member("getExp"), num(m_expShown));
        QuestResultRoad::setLabel(member("moreExp"), "あと" + num(m_expImage->getMaxRemainingValue()));
        showAdvance();
    } else if (m_expLeft > 0) {
        m_expShown += m_expLeft;  // no gauge in the layout: the gain shows at once
        m_expLeft = 0;
        QuestResultRoad::setLabel(member("getExp"), num(m_expShown));
    }
    if (m_moneyLeft > 0) {
        // With a largest step of 20 the remainder is 0 to 19 and the step 1 to 20. The unsigned
        // conversion keeps the remainder from being negative, and the extra 1 makes sure that the
        // count moves each frame.
        int step = static_cast<int>(static_cast<unsigned long>(Random::next()) % static_cast<unsigned>(m_moneyStep)) + 1;
        // Cuts the last step so that the label stops exactly on the gain.
        step = std::min(step, m_moneyLeft);
        m_moneyShown += step;
        m_moneyLeft -= step;
        QuestResultRoad::setLabel(member("getMoney"), N_QZ::intNumberFormat(m_moneyShown));
    }
    if (m_pointsLeft > 0) {
        int step = static_cast<int>(static_cast<unsigned long>(Random::next()) % static_cast<unsigned>(m_pointsStep)) + 1;
        step = std::min(step, m_pointsLeft);
        m_pointsShown += step;
        m_pointsLeft -= step;
        QuestResultRoad::setLabel(member("getMana"), N_QZ::intNumberFormat(m_pointsShown));
    }
}

// Books a finished span and opens the next. After 50 of 80 points up to 200, m_currentExp is 200
// and 30 remain, so the rank rises by one and the next span starts at 200. With nothing left the
// gauge stays where it is.
void PlayerExp::endExpGaugeAnimation() {
    if (!m_expImage) return;
    m_expImage->deleteCallback();
    m_currentExp += m_spanAmount;
    m_expLeft -= m_spanAmount;
    if (m_expLeft <= 0) return;
    m_shownRank += 1;
    QuestResultRoad::setLabel(member("advance"), "0");
    const int oldEnd = m_spanEnd;
    int end = levelAt(m_levels, m_shownRank + 1);
    // No entry for the next rank: the span gets equal bounds, and setupSpan shows the rest of the
    // gain at once with a full gauge.
    if (end < 1) end = oldEnd;
    // The rank reported by the server is the limit. If the table would carry the count past it,
    // the rest is added at once and the gauge is brought to its end.
    if (m_shownRank > m_finalRank) {
        m_expShown += m_expLeft;
        m_expLeft = 0;
        m_expImage->skipAnimaton();
        return;
    }
    setupSpan(oldEnd, end);
}

void PlayerExp::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name) return;
    const std::string n = name;
    if (n == "Exit") return;
    // A bonus still pending when the entering animation ends is started here, besides the start in
    // beginCounting.
    if (n == "Enter" && m_bonusPending) {
        QuestResultRoad::setVisible(member("bonusNode"), true);
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("BonusPict");
        SoundManager::getInstance()->playSe(32);
    } else if (n == "BonusPict") {
        QuestResultRoad::setVisible(member("bonusMoney"), true);
        QuestResultRoad::setVisible(member("bonusMana"), true);
        QuestResultRoad::setVisible(member("bonusExp"), true);
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed("BonusLabel1");
    } else if (n == "BonusLabel1") {
        // Lets update finish, provided that the three counters have run out.
        m_bonusPending = false;
    } else if (n == "RankUp") {
        setTouchEnabled(true);
    }
}

void PlayerExp::rankUpDlg(int rankGain) {
    // With no rank gained, or nothing to play the animation with, the touches are enabled right
    // away; otherwise they wait for the end of "RankUp".
    if (rankGain == 0 || !animMgr()) {
        setTouchEnabled(true);
        return;
    }
    // Cleared so that a later pass through update does not play the rank-up again.
    m_rankGain = 0;
    QuestResultRoad::setVisible(member("rankUp"), true);
    animMgr()->runAnimationsForSequenceNamed("RankUp");
    SoundManager::getInstance()->playCv(8);
}

bool PlayerExp::ccTouchBegan(Touch* touch, Event* event) { return AnimDataLayer::ccTouchBegan(touch, event); }

void PlayerExp::ccTouchEnded(Touch*, Event*) {
    if (m_left) return;
    SoundManager::getInstance()->playSe(2);
    // With upgrades to announce, the first touch replaces the rank-up display with the notice
    // panel and the second one closes it and goes on. Without them the first touch goes on
    // directly.
    if (m_noticePending) {
        QuestResultRoad::setVisible(member("shield"), false);
        QuestResultRoad::setVisible(member("rankUp"), false);
        dlgOpen();
        return;
    }
    dlgClose();
}

void PlayerExp::dlgOpen() {
    // Cleared here, so that the next touch reaches dlgClose.
    m_noticePending = false;
    QuestResultRoad::setVisible(member("shield"), true);
    QuestResultRoad::setVisible(m_villageUnlock, true);
}

void PlayerExp::dlgClose() {
    QuestResultRoad::setVisible(member("shield"), false);
    QuestResultRoad::setVisible(m_villageUnlock, false);
    // The layer counts as left only when the next screen was really pushed; otherwise the touches
    // stay on and another touch tries again.
    if (QuestResultRoad::pushNext(UnitExp::kLoaderInfo, m_result)) {
        m_left = true;
        setTouchEnabled(false);
    }
}

// The recording service's posting screen belongs to the app shell, which this layer cannot reach.
void PlayerExp::btnShare(Object*, unsigned int) { AppShell::presentShare(); }

}  // namespace N_UI
