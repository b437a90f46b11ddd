/*
 * Drives the scripted tutorial battles as a state machine over tutorial id, chapter id and wait
 * mode. startChapter plays a chapter's timeline; callback points in it pause the battle and set
 * the wait mode, and its end comes back through completedAnimationSequenceNamed to chapterEnd,
 * which highlights nodes and opens controls. Battle events move the script on only while no wait
 * is in force, and player actions on the HUD count only in the action wait once the timeline is
 * over. Wherever a wait is released and a chapter started together, the release comes first,
 * because it hides the layer that startChapter shows again.
 */
#include "battle/BattleTutorial.h"

#include <cstdio>
#include <cstring>

#include "UI/TouchPriority.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleTutorialLoader.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBMFont.h"

namespace voskbattle {

namespace {

const char* const kSource = "Classes/battle/BattleTutorial";

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

bool inList(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

// Entry i belongs to handlers[i] in the constructor, so the two lists must keep the same order and
// length. The strings are the registration keys exactly as spelled here; a changed letter would
// leave its callback without events.
const char* const BattleTutorial::kObservedNames[10] = {
    "btnotificationdiscoverdtarget",  "btnotificationenemyincoming",     "btnotificationatttackedtotower",
    "btnotificationattackedtounit",   "btnotificationunitdied",          "btnotificationunitskilldone",
    "btnotificationbossappeared",     "btnotificationunitctrladdedunit", "btnotificationctrlunitskill",
    "btnotificationunitctrllvup",
};

// When init fails the object is deleted directly, and the destructor takes back the observers that
// the constructor had already registered.
BattleTutorial* BattleTutorial::create() {
    auto* t = new BattleTutorial();
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

BattleTutorial::BattleTutorial() {
    const engine::SEL_CallFuncO handlers[10] = {
        callfuncO_selector(BattleTutorial::callbackBtDiscoveredTarget),
        callfuncO_selector(BattleTutorial::callbackBtEnemyIncoming),
        callfuncO_selector(BattleTutorial::callbackBtAttackedToTower),
        callfuncO_selector(BattleTutorial::callbackBtAttackedToUnit),
        callfuncO_selector(BattleTutorial::callbackBtUnitDied),
        callfuncO_selector(BattleTutorial::callbackBtUnitSkillDone),
        callfuncO_selector(BattleTutorial::callbackBtBossAppeared),
        callfuncO_selector(BattleTutorial::callbackBtAddedUnit),
        callfuncO_selector(BattleTutorial::callbackBtUnitSkill),
        callfuncO_selector(BattleTutorial::callbackBtLvUp),
    };
    // Registration happens before init and before setBattleMain, so a callback can run with no
    // battle set. That is why the callbacks and helpers test m_battle before they use it.
    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    for (int i = 0; i < 10; ++i) nc->addObserver(this, handlers[i], kObservedNames[i], nullptr);
}

// The observers go first, so that no notification can reach a destroyed layer. m_touchArea was
// bound from the layout and its reference is given back here.
BattleTutorial::~BattleTutorial() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::safeRelease(m_touchArea);
}

BattleTutorial* BattleTutorial::createWithTutoId(int tutorialId, BattleMain* battle) {
    if (tutorialId < 1) return nullptr;
    char name[40];
    // Id 3 gives "tutorial_battle_03.ccbi". Even a ten-digit id needs only 32 bytes with the
    // terminator, so the 40-byte buffer is enough.
    snprintf(name, sizeof(name), "tutorial_battle_%02d.ccbi", tutorialId);
    auto* t = dynamic_cast<BattleTutorial*>(
        CCBAnimationLayer::createWithCCBI(name, "BattleTutorial", BattleTutorialLoader::loader(), true));
    if (!t) {
        engine::log("%s function:%s line:%d no script in %s", kSource, __FUNCTION__, __LINE__, name);
        return nullptr;
    }
    // The battle and the id must be in place before the layer enters the scene, since onEnter
    // reads both to prepare the data and lock the controls.
    t->setBattleMain(battle);
    t->enableClippingNodes(false);
    t->setTutorialId(tutorialId);
    return t;
}

bool BattleTutorial::init() {
    if (!CCBAnimationLayer::init()) return false;
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(N_UI::TouchPriority::kWindow);
    setTouchEnabled(true);
    return true;
}

void BattleTutorial::onEnter() {
    CCBAnimationLayer::onEnter();
    // Only tutorials 1 to 3 prepare the tutorial data; tutorial 4 goes on with what the battle
    // already has.
    if (m_tutorialId >= 1 && m_tutorialId <= 3) dm()->initTutorial();
    if (!m_battle) return;
    // Field and HUD both start locked. Chapters then open single cards or the level-up as they
    // need them, and tutorial 4 opens both layers again at the end of its first chapter.
    if (GameLayer* field = m_battle->getGameLayer()) field->lockUserControlls();
    if (BattleUILayer* hud = m_battle->getUILayer()) hud->lockUserControlls();
}

bool BattleTutorial::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    return CCBAnimationLayer::ccTouchBegan(touch, event);
}

// True claims the name for this class, which happens only for "layTouchArea". Other names, and
// nodes meant for another target, are left unclaimed.
bool BattleTutorial::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::strcmp(name, "layTouchArea") == 0) {
        engine::LayoutMemberBinding::bind(m_touchArea, node, kSource, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

engine::SEL_CallFuncN BattleTutorial::onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) {
    if (target == this && name) {
        if (std::strcmp(name, "touch") == 0) return callfuncN_selector(BattleTutorial::pauseAndWaitingTouch);
        if (std::strcmp(name, "pause") == 0) return callfuncN_selector(BattleTutorial::pauseMain);
    }
    return CCBAnimationLayer::onResolveCCBCCCallFuncSelector(target, name);
}

// ---- chapters and waiting ---------------------------------------------------------------------

void BattleTutorial::startChapter(int chapter) {
    engine::LayoutAnimationManager* mgr = getAnimMgr();
    if (!mgr) return;
    // Timeline names have at least two digits: chapter 3 is looked up as "03" and the rescue
    // chapter as "99".
    char name[16];
    snprintf(name, sizeof(name), "%02d", chapter);
    // A chapter without its timeline would never end: the script stays where it is.
    if (mgr->getSequenceId(name) < 0) {
        engine::log("%s function:%s line:%d no timeline %s", kSource, __FUNCTION__, __LINE__, name);
        return;
    }
    // State changes only from here on, after the timeline was found, so a failed start leaves the
    // chapter, the wait mode and the visibility as they were.
    m_chapterId = chapter;
    mgr->runAnimationsForSequenceNamed(name);
    mgr->setDelegate(this);
    // With the wait cleared, battle events may advance the script again until a callback point of
    // the new timeline sets the next wait.
    m_waitMode = kWaitNone;
    setIsModal(true);
    setVisible(true);
}

void BattleTutorial::pauseAndWait(int mode) {
    // The pause is claimed only if this call made it. When the battle is already paused, the wait
    // mode is still set but m_holdsPause stays as it was, so a later release does not lift a
    // foreign pause.
    if (m_battle && !m_battle->isPausedGame()) {
        m_battle->pauseGame();
        m_holdsPause = true;
    }
    m_waitMode = mode;
}

void BattleTutorial::pauseAndWaitingTouch(engine::Node*) { pauseAndWait(kWaitTouch); }

void BattleTutorial::pauseMain(engine::Node*) { pauseAndWait(kWaitAction); }

void BattleTutorial::releaseWaiting() {
    // The claim is read and dropped at once, so a second release finds nothing of its own to
    // resume.
    const bool held = m_holdsPause;
    m_holdsPause = false;
    if (m_battle && m_battle->isPausedGame()) {
        // A pause another part holds (a skill under way) is that part's to lift.
        if (held) m_battle->resumeGame();
        m_waitMode = kWaitNone;
    }
    // Hiding the layer, lifting the highlight and ending the modal state happen whether or not the
    // battle was paused.
    setVisible(false);
    if (m_battle) m_battle->restorePickup();
    setIsModal(false);
}

// Opens the card for taps with a lock time of 0, the value the HUD's onTap accepts, and fills
// respawnProgress up to respawn_delay, so that refreshCard works out 100 percent and draws no
// cover over the card.
void BattleTutorial::activeCard(int deckIndex) {
    if (!m_battle) return;
    if (BattleUILayer* hud = m_battle->getUILayer()) hud->unlockTapCardWithIdx(deckIndex, 0);
    if (UnitData* u = dm()->getUnitDataByPlayerDeckIdx(deckIndex)) u->respawnProgress = u->respawn_delay;
}

// The counterpart of activeCard for flicks: it opens the flick lock and leaves the tap lock alone,
// but fills the respawn in the same way.
void BattleTutorial::activeSkill(int deckIndex) {
    if (!m_battle) return;
    if (BattleUILayer* hud = m_battle->getUILayer()) hud->unlockFlickCardWithIdx(deckIndex, 0);
    if (UnitData* u = dm()->getUnitDataByPlayerDeckIdx(deckIndex)) u->respawnProgress = u->respawn_delay;
}

// ---- helpers ------------------------------------------------------------------------------------

int BattleTutorial::cardCount() const {
    // A missing battle, HUD or card array counts as 0 cards. A caller that has tested cardCount()
    // > 5 therefore also knows that the HUD is there.
    BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr;
    engine::Array* cards = hud ? hud->getCardNodes() : nullptr;
    return cards ? static_cast<int>(cards->count()) : 0;
}

engine::Node* BattleTutorial::card(int index) const {
    // The range test runs through cardCount, which is 0 without a battle or HUD, so the unchecked
    // chain on the next line is reached only when both exist.
    if (index < 0 || index >= cardCount()) return nullptr;
    engine::Array* cards = m_battle->getUILayer()->getCardNodes();
    return static_cast<engine::Node*>(cards->objectAtIndex(static_cast<unsigned>(index)));
}

engine::Array* BattleTutorial::enemiesOnField() const {
    GameLayer* field = m_battle ? m_battle->getGameLayer() : nullptr;
    return field ? field->getLhEnemies(0) : nullptr;
}

void BattleTutorial::pickupNodes(engine::Object* first, engine::Object* second, engine::Object* third,
                                 engine::Object* fourth) {
    if (!m_battle) return;
    // A missing node must not end the list early, and a highlight replaces the one before it.
    engine::Array* kept = engine::Array::create();
    for (engine::Object* o : {first, second, third, fourth})
        if (o) kept->addObject(o);
    // Nothing to show: no highlight rather than everything grey.
    if (kept->count() == 0) return;
    m_battle->restorePickup();
    m_battle->pickup(kept, nullptr);
}

void BattleTutorial::fillEnergy() {
    if (BattleUserData* user = dm()->getPlayerUserData()) user->resetEnergy(1);
}

void BattleTutorial::openAllCards(const std::vector<int>& cards) {
    BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr;
    if (hud && cardCount() > 5) {
        // All cards are locked first and the listed ones opened after; the other way round the
        // lock would undo the opening. The list {0, 1, 2, 3, 5} leaves card 4 locked for taps.
        // Flicks stay locked on all cards, and summonInRescue or lastTapChapter opens them later.
        hud->lockedTapCard();
        for (int i : cards) activeCard(i);
        hud->lockedFlickCard();
        pickupNodes(hud->getCardNodes());
        // The layer gives up its modal hold so that the player can reach the cards.
        setIsModal(false);
    }
    fillEnergy();
}

// Levels the player up until the energy capacity covers the card's cost. A card of cost 50 under a
// capacity of 60 causes no level-up at all.
void BattleTutorial::raiseLevelToCard(int deckIndex) {
    BattleUserData* user = dm()->getPlayerUserData();
    UnitData* unit = dm()->getUnitDataByPlayerDeckIdx(deckIndex);
    if (!user || !unit) return;
    // A refused level-up (top level, or the energy cannot pay) ends the raising.
    while (user->getCapacity(-1) < unit->getCost(0))
        if (!user->levelUp(false)) break;
}

// Knocks back the enemies on the field and sets the tower's hit points to the tower_hp of the
// player's record. Tutorial 1 calls it directly after five tower hits, the others through the
// summon that ends chapter 99.
void BattleTutorial::rescueTower() {
    if (!m_battle) return;
    m_battle->batchUnitsKnockback(enemiesOnField(), 1);
    if (BattleUserData* user = dm()->getPlayerUserData()) dm()->setTowerHp(user->tower_hp);
}

void BattleTutorial::summonInRescue() {
    for (int i = 0; i < 6; ++i) activeSkill(i);
    if (BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr) hud->setLockedLvUp(false);
    releaseWaiting();
    rescueTower();
    // The count starts over, so five more enemy hits are needed before the next rescue. The
    // chapter id stays 99, which still counts as late.
    m_towerHits = 0;
}

// Tower hits count from chapter 7 in tutorial 1, from 9 in tutorial 2 and from 14 in tutorial 3.
// Chapter 99 passes these bounds too, so a rescue can be repeated. Other tutorials have no late
// chapters.
bool BattleTutorial::isLateChapter() const {
    switch (m_tutorialId) {
        case 1: return m_chapterId > 6;
        case 2: return m_chapterId > 8;
        case 3: return m_chapterId > 13;
        default: return false;
    }
}

// The box is written whenever a touch area is bound, even if the answer is false for being off the
// screen, so callers use it only after a true result.
bool BattleTutorial::touchAreaOnScreen(engine::Rect& box) const {
    if (!m_touchArea) return false;
    const engine::Size size = m_touchArea->getContentSize();
    box = engine::rectApplyAffineTransform(engine::Rect(0, 0, size.width, size.height),
                                           m_touchArea->nodeToWorldTransform());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return box.intersectsRect(engine::Rect(0, 0, visible.width, visible.height));
}

engine::Point BattleTutorial::getTapPoint() const {
    engine::Rect box;
    if (touchAreaOnScreen(box)) return engine::Point(box.getMidX(), box.getMidY());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return engine::Point(visible.width / 2, visible.height / 2);
}

// ---- the end of a chapter's timeline --------------------------------------------------------------

void BattleTutorial::completedAnimationSequenceNamed(const char* name) {
    // Only the current chapter's own timeline leads to chapterEnd. In chapter 3 the name must be
    // "03"; the end of another timeline just refreshes the HUD.
    char current[16];
    snprintf(current, sizeof(current), "%02d", m_chapterId);
    if (name && std::strcmp(name, current) == 0) chapterEnd();
    // The refresh follows chapterEnd so that the locks, respawn and energy it changed are drawn at
    // once.
    if (m_battle)
        if (BattleUILayer* hud = m_battle->getUILayer()) hud->refreshUI(false);
    startAutoPlayNodes();
}

void BattleTutorial::chapterEnd() {
    if (!m_battle) return;
    BattleUILayer* hud = m_battle->getUILayer();
    GameLayer* field = m_battle->getGameLayer();
    engine::Array* enemies = nullptr;
    const int ch = m_chapterId;
    // Steps that wait for a player action on the HUD end with setIsModal(false), so touches get
    // through to it. Steps that wait for a tap keep the layer modal, because onTap refuses to work
    // otherwise.
    switch (m_tutorialId) {
        case 1:
            if (ch == 1 && field) pickupNodes(field->getLhTower());
            if (ch == 3 && (enemies = enemiesOnField()) && enemies->count() > 0) pickupNodes(enemies->objectAtIndex(0));
            if (ch == 4 && hud && cardCount() > 0) {
                pickupNodes(card(0), hud->getSoulLabel());
                activeCard(0);
                setIsModal(false);
            }
            if (ch == 6 && field) pickupNodes(field->getLhEnemyTower());
            if (ch == 7) openAllCards({0, 1, 2, 3, 4, 5});
            break;
        case 2:
            if (ch == 4) {
                // Level-ups can spend energy, so the refill comes after them. Card 5 then fits the
                // capacity when the player is asked to use it.
                raiseLevelToCard(5);
                fillEnergy();
                if (cardCount() > 5) pickupNodes(card(5));
                dm()->resetAllSkillGaugeProgress(1);
            }
            if (ch == 5) {
                if (UnitData* u = dm()->getUnitDataByPlayerDeckIdx(5)) u->respawnProgress = u->respawn_delay;
                if (cardCount() > 5) {
                    pickupNodes(card(5));
                    // Only the flick is opened here: this chapter waits for card 5's skill, which
                    // callbackBtUnitSkill recognises, and not for a summon.
                    activeSkill(5);
                    setIsModal(false);
                }
            }
            if (ch == 7 || ch == 99) openAllCards({0, 1, 2, 3, 4, 5});
            break;
        case 3:
            if (ch == 2 && (enemies = enemiesOnField()) && enemies->count() > 0) pickupNodes(enemies->objectAtIndex(0));
            if (ch == 3) {
                fillEnergy();
                if (cardCount() > 1) {
                    pickupNodes(card(1));
                    activeCard(1);
                    setIsModal(false);
                }
            }
            // Taps are closed while the script waits for one of the player's units to die, the
            // event that starts chapter 6.
            if (ch == 5 && hud) hud->lockedTapCard();
            // The whole array goes in as one entry, where chapter 2 picks out just its first
            // enemy.
            if (ch == 6 && (enemies = enemiesOnField()) && enemies->count() > 0) pickupNodes(enemies);
            if (ch == 7 && hud && cardCount() > 3) pickupNodes(card(3), hud->getMaxSoulLabel());
            if (ch == 8 && hud) {
                pickupNodes(hud->getLvSphereNode(), hud->getLvBrightNode(), hud->getLevelLabel(),
                            hud->getLvUpCostLabel());
                // Opens the level-up for this step only; callbackBtLvUp locks it again before
                // chapter 9 starts.
                hud->setLockedLvUp(false);
                setIsModal(false);
            }
            if (ch == 9) {
                fillEnergy();
                if (cardCount() > 3) {
                    activeCard(3);
                    pickupNodes(card(3));
                    setIsModal(false);
                }
            }
            if (ch == 99) openAllCards({0, 1, 2, 3, 5});
            break;
        case 4:
            if (ch == 1) {
                // Tutorial 4 hands all controls back here. No tap or notification in this class
                // moves it to another chapter.
                if (field) field->unlockUserControlls();
                if (hud) hud->unlockUserControlls();
                dm()->resetAllSkillGaugeProgress(1);
            }
            break;
        default:
            break;
    }
}

// ---- taps -----------------------------------------------------------------------------------------

void BattleTutorial::onTap(const engine::Point& p) {
    // Touches reach the layer only while it is modal and shown; a driver's direct call agrees.
    if (!getIsModal() || !isVisible()) return;
    // A tap made while the timeline is still running is dropped and not kept for later.
    if (m_waitMode != kWaitTouch || !isAnimationCompleted()) return;
    engine::Rect box;
    // The area limits taps only while it is bound and on the screen; otherwise a tap anywhere
    // counts.
    if (touchAreaOnScreen(box) && !box.containsPoint(p)) return;
    releaseWaiting();
    // This reads the chapter that was just tapped, so it has to run before startChapter changes
    // the id.
    lastTapChapter();
    const int ch = m_chapterId;
    bool advance = false;
    switch (m_tutorialId) {
        // Listed chapters lead straight to the next one. In tutorial 1 a tap in chapter 3 starts
        // chapter 4, while chapter 2 is not listed, because an incoming enemy starts chapter 3.
        case 1: advance = inList(ch, {1, 3, 6}); break;
        case 2: advance = inList(ch, {1, 2, 3, 4, 6, 8}); break;
        case 3: advance = inList(ch, {2, 4, 6, 7, 10, 11, 12, 13}); break;
        default: break;
    }
    if (advance) startChapter(ch + 1);
}

// The last regular chapter of a tutorial, 7, 9 or 14, opens the cards for free play. Tutorial 1
// opens taps only, and tutorial 3 leaves card 4 out, as its openAllCards list does.
void BattleTutorial::lastTapChapter() {
    BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr;
    const int ch = m_chapterId;
    if (m_tutorialId == 1 && ch == 7) {
        for (int i = 0; i < 6; ++i) activeCard(i);
    } else if (m_tutorialId == 2 && ch == 9) {
        for (int i = 0; i < 6; ++i) {
            activeCard(i);
            activeSkill(i);
        }
    } else if (m_tutorialId == 3 && ch == 14) {
        for (int i : {0, 1, 2, 3, 5}) {
            activeCard(i);
            activeSkill(i);
        }
    } else {
        return;
    }
    // Reached only from those last chapters, as all other cases return above.
    if (hud) hud->setLockedLvUp(false);
}

// ---- the battle's notifications -------------------------------------------------------------------

void BattleTutorial::callbackBtDiscoveredTarget(engine::Object*) {
    // During a wait the event is dropped and not stored, so the chapter moves on only with a later
    // one.
    if (m_waitMode != kWaitNone) return;
    if (m_tutorialId == 1 && m_chapterId == 5) startChapter(6);
}

void BattleTutorial::callbackBtEnemyIncoming(engine::Object*) {
    if (m_waitMode != kWaitNone) return;
    if (m_tutorialId == 1 && m_chapterId == 2) startChapter(3);
    else if (m_tutorialId == 3 && m_chapterId == 1) startChapter(2);
}

void BattleTutorial::callbackBtAttackedToTower(engine::Object* object) {
    if (m_waitMode != kWaitNone || !isLateChapter()) return;
    if (!UnitSprite::isEnemy(dynamic_cast<engine::Node*>(object))) return;
    ++m_towerHits;
    // Hits one to four are only counted; the fifth acts. Tutorial 1 is rescued silently and its
    // count reset here, while the others play chapter 99, where the player's summon resets the
    // count.
    if (m_towerHits <= 4) return;
    if (m_tutorialId == 1) {
        rescueTower();
        m_towerHits = 0;
    } else {
        startChapter(99);
    }
}

void BattleTutorial::callbackBtAttackedToUnit(engine::Object* object) {
    if (m_waitMode != kWaitNone) return;
    if (m_tutorialId == 1 && m_chapterId == 4 && UnitSprite::isPlayer(dynamic_cast<engine::Node*>(object)))
        startChapter(5);
}

void BattleTutorial::callbackBtUnitDied(engine::Object* object) {
    if (m_waitMode != kWaitNone) return;
    auto* unit = dynamic_cast<engine::Node*>(object);
    const bool enemy = UnitSprite::isEnemy(unit);
    if (m_tutorialId == 1 && m_chapterId == 5 && enemy) {
        // While tutorial 1 waits in chapter 5 for the enemy tower to be discovered, each enemy
        // killed refills the energy, so the player can keep summoning.
        fillEnergy();
    } else if (m_tutorialId == 3) {
        // The side of the fallen unit matters: chapters 3 and 9 wait for an enemy to fall, chapter
        // 5 for one of the player's own.
        if (m_chapterId == 3 && enemy) startChapter(4);
        else if (m_chapterId == 5 && UnitSprite::isPlayer(unit)) startChapter(6);
        else if (m_chapterId == 9 && enemy) startChapter(10);
    }
}

void BattleTutorial::callbackBtUnitSkillDone(engine::Object*) {
    if (m_waitMode != kWaitNone) return;
    if (m_tutorialId == 2 && m_chapterId == 5) startChapter(6);
}

void BattleTutorial::callbackBtBossAppeared(engine::Object*) {
    if (m_waitMode != kWaitNone) return;
    if (m_tutorialId == 2 && m_chapterId == 7) {
        if (BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr) hud->lockedTapCard();
        startChapter(8);
    }
}

void BattleTutorial::callbackBtAddedUnit(engine::Object* object) {
    // The notification counts only if it carries a UnitData and the chapter's timeline has
    // finished, so a summon during the animation does not end the wait.
    if (m_waitMode != kWaitAction || !isAnimationCompleted() || !dynamic_cast<UnitData*>(object)) return;
    BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr;
    const int ch = m_chapterId;
    // Tested before the tutorial id, since the rescue chapter ends the same way in whichever
    // tutorial it runs.
    if (ch == 99) {
        summonInRescue();
        return;
    }
    if (m_tutorialId == 1 && (ch == 4 || ch == 7)) {
        // Releasing is enough here. After chapter 4 the battle runs on until
        // callbackBtAttackedToUnit starts chapter 5.
        releaseWaiting();
    } else if (m_tutorialId == 2 && ch == 7) {
        for (int i = 0; i < 6; ++i) activeSkill(i);
        if (hud) hud->setLockedLvUp(false);
        releaseWaiting();
    } else if (m_tutorialId == 3 && ch == 3) {
        releaseWaiting();
    } else if (m_tutorialId == 3 && ch == 9) {
        // With the one summon made, taps close again until the death of an enemy starts chapter
        // 10.
        if (hud) hud->lockedTapCard();
        releaseWaiting();
    }
}

void BattleTutorial::callbackBtUnitSkill(engine::Object* object) {
    if (m_waitMode != kWaitAction || !isAnimationCompleted()) return;
    auto* unit = dynamic_cast<UnitData*>(object);
    if (!unit) return;
    // Compared by pointer with the record of card 5, so another unit's skill leaves the wait in
    // force. Chapter 6 starts later, when callbackBtUnitSkillDone runs.
    if (m_tutorialId == 2 && m_chapterId == 5 && unit == dm()->getUnitDataByPlayerDeckIdx(5)) releaseWaiting();
}

void BattleTutorial::callbackBtLvUp(engine::Object*) {
    if (m_waitMode != kWaitAction || !isAnimationCompleted()) return;
    if (m_tutorialId == 3 && m_chapterId == 8) {
        // Locked again at once, so the step grants a single level-up.
        if (BattleUILayer* hud = m_battle ? m_battle->getUILayer() : nullptr) hud->setLockedLvUp(true);
        releaseWaiting();
        startChapter(9);
    }
}

}  // namespace voskbattle
