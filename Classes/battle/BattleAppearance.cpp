// Banners and mood changes of a boss's entry and defeat and of a helper unit's arrival, and the
// navigator's comment once the boss's banner has played. Members of BattleMain. A banner that
// cannot be made finishes at once, so the HUD is never left disabled and the battle tutorial
// still hears of the boss.
#include <cstdio>

#include "UI/CCBAnimationLayer.h"
#include "UI/LabelEx.h"
#include "UI/SoundManager.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/BtNavi.h"
#include "battle/GameLayer.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/text/LabelTTF.h"
#include "model/BattleNavi.h"
#include "model/BattleNaviContainer.h"

namespace voskbattle {

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

const int kNaviBossAppeared = 4;  // the navigator master's row for a powerful enemy's arrival

// A banner with a first timeline, placed at (0, 0); null when there is none to play.
CCBAnimationLayer* banner(const char* file, bool modal, const char* timeline) {
    CCBAnimationLayer* layer = BattleMain::createPacedLayout(file, modal, {timeline});
    if (!layer) return nullptr;
    engine::LayoutAnimationManager* mgr = layer->getAnimMgr();
    // A layout without sequences has nothing to play. It is cleaned up and reported as null, so
    // callers treat it like a layout that could not be created.
    if (!mgr || mgr->getSequences().empty()) {
        layer->cleanup();
        return nullptr;
    }
    layer->setPosition(engine::Point(0, 0));
    return layer;
}

// Changes the child label with this tag. A null parent, a missing child or one that is not a
// LabelTTF leaves the layout as it is.
void setRoundedText(engine::Node* parent, int tag, const std::string& text) {
    auto* label = parent ? dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(tag)) : nullptr;
    if (!label) return;
    label->setFontName(N_UI::LabelEx::kFontName);
    label->setString(text.c_str());
}

}  // namespace

// Prepares the entry by stopping the stage's music, pushing back advanced player units and
// darkening the background; the banner follows from a scheduled callback.
void BattleMain::appearBoss(UnitData*) {
    SoundManager* sound = SoundManager::getInstance();
    StageData* stage = dm()->getStageData();
    if (sound->playingBgmId() == stage->bgm_id) sound->stopBgm(1.0f);
    engine::Array* ahead = engine::Array::create();
    if (engine::Array* players = m_game_layer->getLhPlayers())
        for (engine::Object* o : *players) {
            auto* u = static_cast<UnitSprite*>(o);
            // Units more than 0.66 of the way to their target are pushed back: 700 of 1000 gives
            // 0.7 and qualifies, 600 does not. A target of 0 is skipped, as it would be the
            // divisor.
            if (u->getTargetX() != 0 && u->getPosX() / u->getTargetX() > 0.66f) ahead->addObject(u);
        }
    if (ahead->count() > 0) {
        batchUnitsKnockback(ahead, 2.0f);
        sound->playSe(62);
    }
    m_game_layer->beginChangeBgColor(1.0f, engine::Color3B(127, 127, 127));
    ++m_boss_entries;
    // The 1.25 second delay leaves time for the knockback and the colour change, which are started
    // with 2.0 and 1.0, to get under way before the banner.
    scheduleOnce(schedule_selector(BattleMain::callbackBeginApperBossAnimation), 1.25f);
}

void BattleMain::callbackBeginApperBossAnimation(float) {
    CCBAnimationLayer* layer = banner("boss_appear.ccbi", true, "Appear");
    if (m_ui_layer) {
        m_ui_layer->setDisUI(true);
        m_ui_layer->refreshUI(false);
    }
    if (layer) {
        // The layer is also passed as the callback's object, which is how
        // callbackFinishedAnimationAppearBoss knows what to remove.
        layer->beginAnimation(nullptr, this, ccbanimation_selector(BattleMain::callbackFinishedAnimationAppearBoss), layer, 0);
        addChild(layer, 7, kTagBossBanner);
    }
    SoundManager* sound = SoundManager::getInstance();
    // The boss's music starts only when no track is playing, so a track other than the stage's
    // own, which appearBoss left running, continues.
    if (sound->playingBgmId() == 0) sound->playBgm(dm()->getStageData()->boss_bgm_id, 0, false);
    // With no banner there is no animation to call back, so the finishing step is called directly.
    // Its cast of null yields null, and only the removal is skipped.
    if (!layer) callbackFinishedAnimationAppearBoss(nullptr, nullptr);
}

void BattleMain::callbackFinishedAnimationAppearBoss(CCBAnimationLayer*, engine::Object* object) {
    if (auto* layer = dynamic_cast<engine::Node*>(object)) layer->removeFromParentAndCleanup(true);
    if (m_ui_layer) m_ui_layer->setDisUI(false);
    // The navigator's comment on a powerful enemy's arrival cuts off the stage's running comments.
    showNaviComment(kNaviBossAppeared, kNaviRestart);
    engine::NotificationCenter::getInstance()->postNotification("btnotificationbossappeared");
}

void BattleMain::defeatBoss(UnitData*) {
    ++m_boss_defeats;
    // Only the banner depends on this test; the background colour and the music are restored even
    // when it cannot be made.
    if (CCBAnimationLayer* layer = banner("boss_down.ccbi", true, "Down")) {
        addChild(layer, 7, kTagBossDownBanner);
        layer->beginAnimationAndRemoveSelf();
    }
    m_game_layer->beginChangeBgColor(0, engine::Color3B(255, 255, 255));
    SoundManager* sound = SoundManager::getInstance();
    StageData* stage = dm()->getStageData();
    // The stage's track returns only if the boss's is still the one playing, so other music is not
    // interrupted.
    if (sound->playingBgmId() == stage->boss_bgm_id) sound->playBgm(stage->bgm_id, 1.0f, true);
}

void BattleMain::appearAssistant(UnitData* record) {
    if (!record) return;
    CCBAnimationLayer* layer = banner("helper_come.ccbi", false, "Come");
    if (!layer) return;
    if (engine::Node* parts = layer->getChildByTag(1)) {
        if (auto* card = dynamic_cast<engine::Sprite*>(parts->getChildByTag(1))) {
            char file[48];
            // The number is padded to four digits: chara_id 42 gives "unit_btn_0042_01.png". If
            // that image does not load, the card keeps the layout's own texture.
            snprintf(file, sizeof(file), "battle/ui/card/unit_btn_%04d_01.png", record->chara_id);
            if (engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(file)) card->setTexture(t);
        }
        char text[256];
        snprintf(text, sizeof(text), "＜%s＞が参戦！", record->ownerName.c_str());
        setRoundedText(parts, 2, text);
        snprintf(text, sizeof(text), "「%s」が助っ人として到着", record->name.c_str());
        setRoundedText(parts, 3, text);
    }
    addChild(layer, 7, kTagHelperBanner);
    layer->beginAnimationAndRemoveSelf();
}

}  // namespace voskbattle
