// The end of a battle inside the battle scene: won, lost, the continue offer, the next battle of
// a stage and the hand-over to the exit scene. A result layout that cannot be made finishes at
// once, so the battle never waits on a screen that is not there.
#include <cfloat>
#include <cstdio>
#include <vector>

#include "UI/CCBAnimationLayer.h"
#include "UI/LabelEx.h"
#include "UI/LoaderInfo.h"
#include "UI/Quest/Continue.h"
#include "UI/SoundManager.h"
#include "battle/BattleData.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleExit.h"
#include "battle/BattleFunc.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/GameLayer.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/text/LabelTTF.h"

namespace voskbattle {

namespace {
// Looked up on each call and not kept in a static, because BattleEnter::setBattleData releases the
// manager before it loads a battle and a kept pointer would dangle.
BattleDataManager* dm() { return BattleDataManager::getInstance(); }
// Tags by which nextBattle finds and stops the slide of the field and the fall of the tower.
const int kTagFieldSlide = 9993;
const int kTagTowerCollapse = 9994;

// A result layer whose timeline can run to its end.
bool playable(CCBAnimationLayer* layer, const char* sequence) {
    // A null layer gives a null manager and so false. The test matters because the callback at the
    // end of the timeline is what moves the battle on; without the sequence there would be nothing
    // to wait for.
    engine::LayoutAnimationManager* mgr = layer ? layer->getAnimMgr() : nullptr;
    return mgr && mgr->getSequenceId(sequence) >= 0;
}

// Returns null in every case, so a caller can clean up an unusable layer and clear its own pointer
// in one statement. The later null checks then take the path without a screen.
CCBAnimationLayer* dropLayer(CCBAnimationLayer* layer) {
    if (layer) layer->cleanup();
    return nullptr;
}
}  // namespace

// The gate that win and lose both pass through. It refuses while commands are restricted, a result
// layer is present or m_battle_end is not 0, and changes nothing then. Passing it sets the
// restriction, so when win and lose are both called for one battle, only the first takes effect.
bool BattleMain::beginBattleEnd() {
    UserControlManager* q = UserControlManager::getInstance();
    if (q->getRestCmd() || getChildByTag(kTagResultLayer) || m_battle_end != 0) return false;
    if (m_ui_layer) m_ui_layer->lockUserControlls();
    q->setRestCmd(true);
    q->clsCmd();
    m_skill_queue->removeAllObjects();
    return true;
}

// Sets m_battle_end to 3 when another battle of the stage follows and to 1 when the stage is won;
// lose uses 2, and 0 means the battle is running. Only the last battle writes the result and shows
// a win layout.
void BattleMain::win() {
    if (!beginBattleEnd()) return;
    checkWaitEnemySpawn(0);
    if (engine::Array* units = m_game_layer->getLhUnits())
        for (engine::Object* o : *units) static_cast<UnitSprite*>(o)->releaseUnitEffects(true);
    engine::Node* tower = m_game_layer->getLhEnemyTower();
    if (tower) {
        m_game_layer->doScrollDisplayCenter(tower->getPosition(), 0.7f, 1.0f);
        collapseEnemyTower(tower);
    }

    engine::Array* battles = dm()->getBattleDataList();
    const int seq = dm()->getBattleSeq();
    ResultData* result = dm()->getResultData();
    // The sequence counts from zero. With three battles, sequence 1 gives 2 < 3 and goes on, while
    // sequence 2 gives 3 < 3 and falls through to the final win.
    if (seq + 1 < static_cast<int>(battles->count())) {
        m_battle_end = 3;
        scheduleOnce(schedule_selector(BattleMain::nextBattle), 4.0f);
        if (m_ui_layer) m_ui_layer->setDispBattleSeq(true);
        const float half = engine::Director::getInstance()->getVisibleSize().width / 2;
        // The field leaves to the left after 2.75 s and needs 0.25 s, so it is gone at 3 s, one
        // second before nextBattle runs.
        engine::Action* out = engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(2.75f), engine::EaseIn::create(engine::MoveBy::create(0.25f, engine::Point(-half, 0)), 1));
        out->setTag(kTagFieldSlide);
        // The hold stays on across the change of battle; the last step of the slide in nextBattle
        // lifts it.
        m_game_layer->holdFollow(true);
        m_game_layer->runAction(out);
        return;
    }
    m_battle_end = 1;
    result->result = 1;
    result->clearTime = m_elapsed_time;
    if (engine::Array* players = m_game_layer->getLhPlayers())
        for (engine::Object* o : *players) {
            auto* u = static_cast<UnitSprite*>(o);
            u->releaseUnitEffects(true);
            m_game_layer->updateIconEffect(u);
        }
    // The place where coins and treasure fall from. Without a tower it is the origin, so the drops
    // below still run.
    const engine::Point at = tower ? tower->getPosition() : engine::Point(0, 0);
    CCBAnimationLayer* layer = nullptr;
    if (dm()->isPVP()) {
        layer = createPacedLayout("win_pvp.ccbi", true, {"win"});
        if (!playable(layer, "win")) layer = dropLayer(layer);
        if (layer) layer->beginAnimation("win", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 2.5f);
    } else {
        // Twelve coins at once and twelve more a second later; shown only, the gold is counted already.
        for (int i = 0; i < 12; ++i) beginDropCoin(at, 0);
        for (int i = 0; i < 12; ++i) beginDropCoin(at, 1);
        // Six coin sounds: three 0.2 s apart, a 0.6 s rest, three more.
        std::vector<engine::FiniteTimeAction*> sounds;
        // Pauses before each sound. The first is 0 and adds no delay, so the sounds come at 0,
        // 0.2, 0.4, 1.0, 1.2 and 1.4 s.
        const float gaps[6] = {0, 0.2f, 0.2f, 0.6f, 0.2f, 0.2f};
        for (float gap : gaps) {
            if (gap > 0) sounds.push_back(engine::DelayTime::create(gap));
            sounds.push_back(engine::CallFunc::create([] { SoundManager::getInstance()->playSe(92); }));
        }
        runAction(engine::Sequence::create(sounds));
        if (engine::Array* table = dm()->getCurrentBattleTimeTable())
            for (engine::Object* o : *table) {
                auto* e = static_cast<EnemyTimeTableData*>(o);
                // Only entries whose spawnCount is 0 hand over their drops here. Each rarity is
                // both shown falling and added to the list of treasure boxes won, so this loop
                // changes the outcome and not just the picture.
                if (e->spawnCount != 0) continue;
                for (int rarity : e->drop_item_rarity) {
                    beginDropTreasure(at, rarity, 1.25f, 0, 0);
                    dm()->getGotTreasureboxes()->addObject(engine::Integer::create(rarity));
                }
            }
        layer = createPacedLayout("win.ccbi", true, {"win", "constant", "newrecord"});
        if (!playable(layer, "win")) layer = dropLayer(layer);
        if (layer) {
            layer->setPosition(engine::Point(0, 0));
            const int stars = dm()->getTimeAttackStarNum(m_elapsed_time);
            fillWinLayer(layer, stars);
            // After a continue, or with a star value of -1, the layout plays "win" and closes. The
            // record check is skipped, so a time counted from a continue is never shown as a new
            // record.
            if (result->continueCount > 0 || stars == -1) {
                layer->beginAnimation("win", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 2.5f);
                SoundManager::getInstance()->playSe(207);
            } else {
                // Strictly less: with a record of 60, a time of 59 leads to the "newrecord"
                // timeline, and 60 leads to "constant". Both close the battle when they end.
                const bool record = m_elapsed_time < dm()->getPlayerUserData()->timeattack_record;
                layer->beginAnimation("win", this,
                                      record ? ccbanimation_selector(BattleMain::callbackWinAfterNewRecord)
                                             : ccbanimation_selector(BattleMain::callbackWinAfterNext),
                                      nullptr, 0);
                // One to three stars pick their own sound, so two stars play 209; other values
                // play 207.
                SoundManager::getInstance()->playSe(stars >= 1 && stars <= 3 ? 207 + stars : 207);
            }
        }
    }
    setFF(1);
    SoundManager::getInstance()->stopBgm(0);
    // The tag given here is what callbackWinAfterNext and callbackWinAfterNewRecord check before
    // they start the second timeline. Without a layer no callback will come, so the battle closes
    // directly.
    if (layer)
        addChild(layer, 8, kTagResultLayer);
    else
        callbackBattleClose();
}

void BattleMain::collapseEnemyTower(engine::Node* tower) {
    // Kept before the actions start, because the fall moves the tower and nextBattle has to put it
    // back at this spot.
    m_enemy_tower_home = tower->getPosition();
    m_enemy_tower_collapsed = true;
    const float sink = tower->getBoundingBox().size.height / 4;
    engine::FiniteTimeAction* shake = engine::MoveBy::create(0.05f, engine::Point(12, 0));
    // Fade and sinking take 2.5 s, but the shake is 50 rounds of 0.05 s out and 0.05 s back, 5 s
    // in all. It is therefore still running when nextBattle comes after 4 s, which is why the
    // action carries a tag. A tower 200 high sinks by 50.
    engine::Action* collapse = engine::Spawn::create(std::vector<engine::FiniteTimeAction*>{
        engine::FadeOut::create(2.5f),
        engine::Repeat::create(engine::Sequence::createWithTwoActions(shake, shake->reverse()), 50),
        engine::MoveBy::create(2.5f, engine::Point(0, -sink))});
    collapse->setTag(kTagTowerCollapse);
    tower->runAction(collapse);
    m_game_layer->removeHpBarAndIcons(tower);
    tower->removeAllChildrenWithCleanup(true);
    if (engine::ParticleSystemQuad* flame = engine::ParticleSystemQuad::create("eff_flame_03.plist")) {
        flame->setPosition(tower->getPosition());
        // The flame hangs on the field's node and not on the tower, so it does not shake, sink or
        // fade with it.
        m_game_layer->getEtcNode()->addChild(flame);
    }
}

// Fills the win layout from the player's deck and the elapsed time. Children are found by tag and
// checked for null or type, so a layout that lacks one simply goes without it. With no usable unit
// in the deck it returns false before changing anything; win shows the layer all the same.
bool BattleMain::fillWinLayer(CCBAnimationLayer* layer, int stars) {
    // The featured unit: one that was summoned, else the last one of the deck.
    std::vector<UnitData*> deck, summoned;
    for (engine::Object* o : *dm()->getPlayerDeck()) {
        auto* u = static_cast<UnitData*>(o);
        // Entries with uid 0 and assistance units cannot be featured.
        if (u->uid == 0 || u->isAssistance()) continue;
        deck.push_back(u);
        if (u->summonCount > 0) summoned.push_back(u);
    }
    if (deck.empty()) return false;
    UnitData* unit = summoned.empty()
                         ? deck.back()
                         : summoned[static_cast<size_t>(dm()->presentationRandom().below(static_cast<int>(summoned.size())))];
    if (auto* picture = dynamic_cast<engine::Sprite*>(layer->getChildByTag(1))) {
        char file[40];
        // Character 7 gives unit_full_0007_01.png. If no texture comes back, the picture keeps the
        // one from the layout.
        snprintf(file, sizeof(file), "unit_full_%04d_01.png", unit->chara_id);
        if (engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(file)) picture->setTexture(t);
    }
    if (auto* name = dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(2))) {
        name->setFontName(N_UI::LabelEx::kFontName);
        name->setString(unit->name.c_str());
    }
    if (engine::Node* box = layer->getChildByTag(3))
        if (auto* comment = dynamic_cast<N_UI::LabelEx*>(box->getChildByTag(1))) {
            comment->initialize(1);
            std::string text = BattleFunc::choiceRandomVal(unit->serif[1].c_str(), ",");
            BattleFunc::replaceAllLiteralLF2LF(text);
            comment->setString(text.c_str());
        }
    if (engine::Node* row = layer->getChildByTag(4)) {
        // Stars that were not earned are moved to a height beyond the visible screen instead of
        // being hidden: on a height of 640 they go to 768. Two stars move only the third; 0 or -1
        // moves all three.
        const float hidden = engine::Director::getInstance()->getVisibleSize().height + 128;
        for (int tag = 1; tag <= 3; ++tag)
            if (engine::Node* star = row->getChildByTag(tag))
                if (tag > stars) star->setPositionY(hidden);
    }
    if (engine::Node* times = layer->getChildByTag(5)) {
        if (auto* clear = dynamic_cast<engine::LabelTTF*>(times->getChildByTag(1)))
            clear->setString(BattleFunc::formatSecToMMSS(m_elapsed_time)->getCString());
        if (auto* best = dynamic_cast<engine::LabelTTF*>(times->getChildByTag(2)))
            best->setString(BattleFunc::formatSecToMMSS(dm()->getPlayerUserData()->timeattack_record)->getCString());
    }
    if (unit->win_cv != 0) {
        // Copied into a local, because the lambda runs 2 s later and should not depend on the unit
        // still being there. A win_cv of 0 means no voice.
        const int voice = unit->win_cv;
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(2.0f), engine::CallFunc::create([voice] { SoundManager::getInstance()->playCv(voice); })));
    }
    return true;
}

// A lost PVP battle closes after its layout, while a lost stage battle goes to the continue offer.
// The stage loss is not written to the result here; runContinue does that once the offer is
// refused.
void BattleMain::lose() {
    if (!beginBattleEnd()) return;
    m_battle_end = 2;
    CCBAnimationLayer* layer = nullptr;
    if (dm()->isPVP()) {
        layer = createPacedLayout("lose_pvp.ccbi", true, {"lose"});
        if (!playable(layer, "lose")) layer = dropLayer(layer);
        if (layer) layer->beginAnimation("lose", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 2.5f);
    } else {
        if (engine::Node* tower = m_game_layer->getLhTower())
            m_game_layer->doScrollDisplayCenter(tower->getPosition(), 0.7f, 1.0f);
        layer = createPacedLayout("lose.ccbi", true, {"lose"});
        if (!playable(layer, "lose")) layer = dropLayer(layer);
        if (layer) layer->beginAnimation("lose", this, ccbanimation_selector(BattleMain::callbackLoseOpenContinue), nullptr, 0);
    }
    setFF(1);
    // Without a layout the same next step is taken at once that the animation callback would have
    // taken.
    if (layer) {
        layer->setPosition(engine::Point(0, 0));
        addChild(layer, 8, kTagResultLayer);
    } else if (dm()->isPVP()) {
        callbackBattleClose();
    } else {
        callbackOpenContinue();
    }
}

void BattleMain::callbackWinAfterNext(CCBAnimationLayer* layer, engine::Object*) {
    // The layer must still carry the result tag; otherwise the call is ignored and no second
    // timeline starts.
    if (layer && layer->getTag() == kTagResultLayer)
        layer->beginAnimation("constant", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 0);
}

void BattleMain::callbackWinAfterNewRecord(CCBAnimationLayer* layer, engine::Object*) {
    if (layer && layer->getTag() == kTagResultLayer)
        layer->beginAnimation("newrecord", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 0);
}

void BattleMain::callbackResultClose(CCBAnimationLayer*, engine::Object*) { callbackBattleClose(); }
void BattleMain::callbackLoseOpenContinue(CCBAnimationLayer*, engine::Object*) { callbackOpenContinue(); }

// Runs 4 s after a won battle that was not the last. It undoes the tower's fall, resets the field,
// starts the next battle and slides the field in from the right.
void BattleMain::nextBattle(float) {
    // The next battle's tower stands where the fallen one stood, whole, with its bar.
    engine::Sprite* tower = m_game_layer->getLhEnemyTower();
    if (tower && m_enemy_tower_collapsed) {
        // The fall has to stop before position and opacity are set back, or its remaining steps
        // would go on moving the tower.
        tower->stopActionByTag(kTagTowerCollapse);
        tower->setPosition(m_enemy_tower_home);
        tower->setOpacity(255);
        m_game_layer->restoreEnemyTower();
        m_enemy_tower_collapsed = false;
    }
    m_game_layer->stopActionByTag(kTagFieldSlide);
    m_game_layer->resetScroll();
    m_battle_end = 0;
    // The sequence still names the battle just won, counted from zero, while the argument counts
    // from one: after sequence 0 the call passes 2, the second battle.
    initBattle(dm()->getBattleSeq() + 2);
    UserControlManager::getInstance()->setRestCmd(false);
    if (m_ui_layer) m_ui_layer->unlockUserControlls();
    // Read only after the scroll reset and the battle setup, since this is the place the slide
    // must end at. With a width of 960 the field starts 480 to the right and is back at 1.75 s.
    const engine::Point p = m_game_layer->getPosition();
    const float half = engine::Director::getInstance()->getVisibleSize().width / 2;
    m_game_layer->setPosition(p + engine::Point(half, 0));
    GameLayer* field = m_game_layer;
    engine::Action* in = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::DelayTime::create(1.5f), engine::EaseOut::create(engine::MoveTo::create(0.25f, p), 1),
        engine::CallFunc::create([field] { field->holdFollow(false); })});
    in->setTag(kTagFieldSlide);
    m_game_layer->runAction(in);
}

void BattleMain::callbackBattleClose() {
    // Several paths lead here: result animations, missing layouts and a refused continue. The flag
    // lets only the first one start the change of scene.
    if (m_closed) return;
    m_closed = true;
    m_skill_queue->removeAllObjects();
    if (engine::Array* units = m_game_layer->getLhUnits())
        for (engine::Object* o : *units) {
            auto* u = static_cast<UnitSprite*>(o);
            u->releaseUnitEffects(true);
            u->stopAllActions();
        }
    m_game_layer->getIconsNode()->setVisible(false);
    setFF(1);
    if (engine::Scene* exit = BattleExit::scene())
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.75f, exit));
}

// Pauses the game until runContinue resumes it, which both of its branches do. While an offer is
// open, no second one is made.
void BattleMain::callbackOpenContinue() {
    pauseGame();
    if (m_dialog_open) return;
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(2.0f);
    auto* offer = dynamic_cast<N_UI::Continue*>(N_UI::loadCCBFullScreenNS(N_UI::Continue::kLoaderInfo));
    if (!offer) {
        // Without the offer the loss stands.
        director->setContentScaleFactor(1.0f);
        runContinue(0);
        return;
    }
    offer->setPosition(engine::Point(director->getWinSize().width * 0.5f, 0));
    addChild(offer, 10);
    m_dialog_open = true;
    offer->setCallback(callfuncI_selector(BattleMain::runContinue), this);
}

// An answer of 1 continues the battle; any other value gives it up. Both ways end by removing the
// result layer and clearing the dialog flag.
void BattleMain::runContinue(int answer) {
    UserControlManager* q = UserControlManager::getInstance();
    if (answer == 1) {
        // Lifting the restriction, setting m_battle_end to 0 and removing the result layer belong
        // together: beginBattleEnd tests all three, and if one were left, the continued battle
        // could not end.
        q->setRestCmd(false);
        if (m_ui_layer) m_ui_layer->unlockUserControlls();
        BattleUserData* user = dm()->getPlayerUserData();
        dm()->setTowerHp(user->tower_hp);
        m_game_layer->setTower(user->tower_no, 1);
        user->resetEnergy(1.0f);
        dm()->clearAllRespawnProgress();
        dm()->resetAllSkillGaugeProgress(1.0f);
        // Read again in win, where a count above 0 rules out the record timeline although the
        // clock restarts from zero below.
        ++dm()->getResultData()->continueCount;
        m_elapsed_time = 0;
        m_caution_time = 0;
        if (m_ui_layer) m_ui_layer->setCountdown(0);
        if (engine::Array* enemies = m_game_layer->getLhEnemies(0))
            for (engine::Object* o : *enemies) {
                auto* u = static_cast<UnitSprite*>(o);
                u->setAngry(false);
                // Dead units are left alone, and a target of 0 is skipped because the next line
                // divides by it. The angry state is cleared before this for those units too.
                if (u->isDie() || u->getTargetX() == 0) continue;
                // Only enemies past about two thirds of their target value are pushed back: 700 of
                // 1000 gives 0.7 and is pushed, 600 gives 0.6 and stays.
                if (u->getPosX() / u->getTargetX() > 0.66f) preKnockbackUnit(u, 3.4f);
            }
        clearFrontlineUnits(kCtrlEnemy);
        if (engine::Node* own = m_game_layer->getLhTower())
            for (const char* file : {"vosk_06_towerheal_01.plist", "vosk_06_towerheal_02.plist"})
                if (engine::ParticleSystemQuad* heal = engine::ParticleSystemQuad::create(file)) {
                    heal->setAutoRemoveOnFinish(true);
                    heal->setAnchorPoint(engine::Point(0.5f, 0.5f));
                    heal->setPosition(own->getPosition());
                    m_game_layer->getEtcNode()->addChild(heal);
                }
        m_battle_end = 0;
        resumeGame();
        SoundManager::getInstance()->playSe(9);
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(1.0f), engine::CallFunc::create([] { SoundManager::getInstance()->playCv(14); })));
    } else {
        m_gave_up = true;
        // Written before callbackBattleClose, which builds the exit scene, so the result already
        // stands when that scene is made.
        dm()->getResultData()->result = -1;
        resumeGame();
        callbackBattleClose();
        SoundManager::getInstance()->playCv(16);
    }
    if (engine::Node* layer = getChildByTag(kTagResultLayer)) layer->removeFromParentAndCleanup(true);
    m_dialog_open = false;
}

}  // namespace voskbattle
