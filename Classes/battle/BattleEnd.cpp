// The end of a battle inside the battle scene: won, lost, the continue offer, the next battle of
// a stage and the hand-over to the exit scene. A result layout that cannot be made finishes at
// once, so the battle never waits on a screen that is not there.
#include <cfloat>

#include "UI/CCBAnimationLayer.h"
#include "UI/LoaderInfo.h"
#include "UI/Quest/Continue.h"
#include "UI/SoundManager.h"
#include "battle/BattleData.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleExit.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/GameLayer.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace voskbattle {

namespace {
BattleDataManager* dm() { return BattleDataManager::getInstance(); }
}  // namespace

bool BattleMain::beginBattleEnd() {
    UserControlManager* q = UserControlManager::getInstance();
    if (q->getRestCmd() || getChildByTag(kTagResultLayer) || m_battle_end != 0) return false;
    if (m_ui_layer) m_ui_layer->lockUserControlls();
    q->setRestCmd(true);
    q->clsCmd();
    m_skill_queue->removeAllObjects();
    return true;
}

void BattleMain::win() {
    if (!beginBattleEnd()) return;
    checkWaitEnemySpawn(0);
    if (engine::Array* units = m_game_layer->getLhUnits())
        for (engine::Object* o : *units) static_cast<UnitSprite*>(o)->releaseUnitEffects(true);
    engine::Node* tower = m_game_layer->getLhEnemyTower();
    if (tower) m_game_layer->doScrollDisplayCenter(tower->getPosition(), 0.7f, 1.0f);

    engine::Array* battles = dm()->getBattleDataList();
    const int seq = dm()->getBattleSeq();
    ResultData* result = dm()->getResultData();
    if (seq + 1 < static_cast<int>(battles->count())) {
        m_battle_end = 3;
        scheduleOnce(schedule_selector(BattleMain::nextBattle), 4.0f);
        if (m_ui_layer) m_ui_layer->setDispBattleSeq(true);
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
    const engine::Point at = tower ? tower->getPosition() : engine::Point(0, 0);
    CCBAnimationLayer* layer = nullptr;
    if (dm()->isPVP()) {
        layer = CCBAnimationLayer::createWithCCBI("win_pvp.ccbi", true);
        if (layer) layer->beginAnimation("win", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 2.5f);
    } else {
        beginDropCoin(at, 0);
        beginDropCoin(at, 1);
        SoundManager::getInstance()->playSe(92);
        if (engine::Array* table = dm()->getCurrentBattleTimeTable())
            for (engine::Object* o : *table) {
                auto* e = static_cast<EnemyTimeTableData*>(o);
                if (e->spawnCount != 0) continue;
                for (int rarity : e->drop_item_rarity) {
                    beginDropTreasure(at, rarity, 1.25f, 0, 0);
                    dm()->getGotTreasureboxes()->addObject(engine::Integer::create(rarity));
                }
            }
        const int stars = dm()->getTimeAttackStarNum(m_elapsed_time);
        layer = CCBAnimationLayer::createWithCCBI("win.ccbi", true);
        if (layer) {
            layer->setPosition(engine::Point(0, 0));
            if (result->continueCount > 0 || stars == -1) {
                layer->beginAnimation("win", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 2.5f);
                SoundManager::getInstance()->playSe(207);
            } else {
                const bool record = m_elapsed_time < dm()->getPlayerUserData()->timeattack_record;
                layer->beginAnimation("win", this,
                                      record ? ccbanimation_selector(BattleMain::callbackWinAfterNewRecord)
                                             : ccbanimation_selector(BattleMain::callbackWinAfterNext),
                                      nullptr, 0);
                SoundManager::getInstance()->playSe(stars >= 1 && stars <= 3 ? 207 + stars : 207);
            }
        }
    }
    setFF(1);
    SoundManager::getInstance()->stopBgm(0);
    if (layer)
        addChild(layer, 8, kTagResultLayer);
    else
        callbackBattleClose();
}

void BattleMain::lose() {
    if (!beginBattleEnd()) return;
    m_battle_end = 2;
    CCBAnimationLayer* layer = nullptr;
    if (dm()->isPVP()) {
        layer = CCBAnimationLayer::createWithCCBI("lose_pvp.ccbi", true);
        if (layer) layer->beginAnimation("lose", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 2.5f);
    } else {
        if (engine::Node* tower = m_game_layer->getLhTower())
            m_game_layer->doScrollDisplayCenter(tower->getPosition(), 0.7f, 1.0f);
        layer = CCBAnimationLayer::createWithCCBI("lose.ccbi", true);
        if (layer) layer->beginAnimation("lose", this, ccbanimation_selector(BattleMain::callbackLoseOpenContinue), nullptr, 0);
    }
    setFF(1);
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
    if (layer && layer->getTag() == kTagResultLayer)
        layer->beginAnimation("constant", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 0);
}

void BattleMain::callbackWinAfterNewRecord(CCBAnimationLayer* layer, engine::Object*) {
    if (layer && layer->getTag() == kTagResultLayer)
        layer->beginAnimation("newrecord", this, ccbanimation_selector(BattleMain::callbackResultClose), nullptr, 0);
}

void BattleMain::callbackResultClose(CCBAnimationLayer*, engine::Object*) { callbackBattleClose(); }
void BattleMain::callbackLoseOpenContinue(CCBAnimationLayer*, engine::Object*) { callbackOpenContinue(); }

void BattleMain::nextBattle(float) {
    m_game_layer->resetScroll();
    m_battle_end = 0;
    initBattle(dm()->getBattleSeq() + 2);
    UserControlManager::getInstance()->setRestCmd(false);
    if (m_ui_layer) m_ui_layer->unlockUserControlls();
}

void BattleMain::callbackBattleClose() {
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

void BattleMain::runContinue(int answer) {
    UserControlManager* q = UserControlManager::getInstance();
    if (answer == 1) {
        q->setRestCmd(false);
        if (m_ui_layer) m_ui_layer->unlockUserControlls();
        BattleUserData* user = dm()->getPlayerUserData();
        dm()->setTowerHp(user->tower_hp);
        m_game_layer->setTower(user->tower_no, 1);
        user->resetEnergy(1.0f);
        dm()->clearAllRespawnProgress();
        dm()->resetAllSkillGaugeProgress(1.0f);
        ++dm()->getResultData()->continueCount;
        m_elapsed_time = 0;
        m_caution_time = 0;
        if (m_ui_layer) m_ui_layer->setCountdown(0);
        if (engine::Array* enemies = m_game_layer->getLhEnemies(0))
            for (engine::Object* o : *enemies) {
                auto* u = static_cast<UnitSprite*>(o);
                u->setAngry(false);
                if (u->isDie() || u->getTargetX() == 0) continue;
                if (u->getPosX() / u->getTargetX() > 0.66f) preKnockbackUnit(u, 3.4f);
            }
        clearFrontlineUnits(kCtrlEnemy);
        m_battle_end = 0;
        resumeGame();
        SoundManager::getInstance()->playSe(9);
    } else {
        m_gave_up = true;
        dm()->getResultData()->result = -1;
        resumeGame();
        callbackBattleClose();
    }
    if (engine::Node* layer = getChildByTag(kTagResultLayer)) layer->removeFromParentAndCleanup(true);
    m_dialog_open = false;
}

}  // namespace voskbattle
