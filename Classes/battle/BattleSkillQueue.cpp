// The road of a unit skill: the player's flick and long touch on a card, the arena opponent's
// and the quest enemies' skill cycles, the one queue every skill passes, its cut-in and its
// effect layout with the point at which the skill takes effect. Members of BattleMain.
// A layout that cannot be made or has no timeline finishes at once: a paused battle or a
// disabled HUD never waits for an end that cannot come, and a queued skill is never lost.
#include <cstdio>

#include "UI/CCBAnimationLayer.h"
#include "UI/LabelEx.h"
#include "UI/SoundManager.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleMain.h"
#include "battle/BattleUILayer.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UserControlManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"

namespace voskbattle {

namespace {

// Carries a skill from a card gesture or an enemy's timer to the moment it is applied. Player and
// arena skills pause the battle, enter m_skill_queue and show a cut-in whose end callback lifts
// the pause; quest enemies enter the queue straight from their span timer. runCurrentSkill takes
// the oldest entry and plays its effect layout, whose first point hands player skills to the
// command list and enemy skills to doEnemyUnitSkill. Each step that pauses relies on a later
// callback to resume, so a path that skips its animation must still call that callback.
BattleDataManager* dm() { return BattleDataManager::getInstance(); }
// The y at which both cut-ins and effect layouts are placed.
const float kHudHeight = 245;
// Lets shakeGameLayer find a shake that is still running on the layer.
const int kShakeTag = 9992;

// A layer whose timeline can run to its end.
bool playable(CCBAnimationLayer* layer, const char* sequence) {
    // With a name, that one sequence must exist; with null, one sequence of whatever name is
    // enough, which is how the skill title is tested.
    if (!layer) return false;
    engine::LayoutAnimationManager* mgr = layer->getAnimMgr();
    if (!mgr) return false;
    return sequence ? mgr->getSequenceId(sequence) >= 0 : !mgr->getSequences().empty();
}

void setText(engine::Node* parent, int tag, const std::string& text, bool roundedFont) {
    if (!parent) return;
    // A layout without a label under this tag is left as it is, so a design may drop a text
    // without breaking the cut-in.
    auto* label = dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(tag));
    if (!label) return;
    if (auto* ex = dynamic_cast<N_UI::LabelEx*>(label)) ex->initialize(1);
    if (roundedFont) label->setFontName(N_UI::LabelEx::kFontName);
    label->setString(text.c_str());
}

void fillCutIn(CCBAnimationLayer* layer, UnitData* r) {
    // The pieces to fill are children of the node tagged 1, not of the layer itself.
    engine::Node* parts = layer->getChildByTag(1);
    if (!parts) return;
    if (auto* picture = dynamic_cast<engine::Sprite*>(parts->getChildByTag(1))) {
        char file[40];
        // The number is padded to four digits: chara_id 12 gives unit_full_0012_01.png. If that
        // image does not load, the layout's own picture stays.
        snprintf(file, sizeof(file), "unit_full_%04d_01.png", r->chara_id);
        if (engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(file)) picture->setTexture(t);
        picture->setFlipX(r->fillImageReversal);
    }
    setText(parts, 2, BattleFunc::choiceRandomVal(r->unit_skill_serif.c_str(), ","), false);
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(parts->getChildByTag(3))) {
        static const float colours[5][3] = {{223, 0, 0}, {0, 0, 223}, {0, 223, 0}, {223, 223, 95}, {95, 0, 223}};
        // Elements count from 1 and the table from 0, so element 2 reads row 1, pure blue at
        // 223/255. A value outside 1 to 5 keeps the particle colour of the layout.
        if (r->atk_element >= 1 && r->atk_element <= 5) {
            const float* c = colours[r->atk_element - 1];
            particle->setStartColor(engine::Color4F(c[0] / 255, c[1] / 255, c[2] / 255, 1));
        }
    }
    setText(parts, 4, r->name, true);
    setText(parts, 5, r->skill_name, true);
    engine::String* desc = BattleDataManager::getSkillDescByBaseData(r);
    setText(parts, 6, desc ? desc->getCString() : "", true);
    char level[24];
    snprintf(level, sizeof(level), "Lv.%d", r->unit_skill_level);
    setText(parts, 7, level, true);
}

}  // namespace

// ---- card input ----

namespace {
int cardIndex(engine::Object* node) {
    // Card nodes are tagged from 1 and deck indexes start at 0, so tag 1 is index 0. A null or
    // foreign object, or tag 0, gives -1, which the callers refuse before they look up a record.
    auto* n = dynamic_cast<engine::Node*>(node);
    return n ? n->getTag() - 1 : -1;
}
}  // namespace

void BattleMain::callbackFlickCards(engine::Object* node) {
    const int index = cardIndex(node);
    UnitData* record = index >= 0 ? dm()->getUnitDataByPlayerDeckIdx(index) : nullptr;
    if (!record) return;
    // A flick that cannot start a skill counts as a tap, so the gesture is not lost.
    if (m_corvane_time > 0 || !record->isSkillReady())
        callbackTapCards(node);
    else
        beginPlayerSkill(record);
}

void BattleMain::callbackLongTouchCards(engine::Object* node) {
    // A second long touch is refused until the first has ended, so that one pause is matched by
    // one resume.
    if (UserControlManager::getInstance()->isPausedCmd() || m_long_touch) return;
    const int index = cardIndex(node);
    UnitData* record = index >= 0 ? dm()->getUnitDataByPlayerDeckIdx(index) : nullptr;
    if (!record) return;
    // Only tells the detail panel how to show the skill; nothing starts here. A gauge of 100 needs
    // a progress of at least 100, and a flick lock or a running m_corvane_time makes the skill not
    // ready.
    const bool ready = record->unit_skill_gauge > 0 && !(record->unit_skill_gauge > record->gaugeProgress) &&
                       record->flickLockTime == 0 && !(m_corvane_time > 0);
    if (m_ui_layer) {
        m_ui_layer->setDispSkillDetail(true, index, ready);
        m_ui_layer->refreshUI(false);
    }
    pauseCCBaLayerWithTag(kTagSkillEffect, true);
    m_long_touch = true;
    pauseGame();
    SoundManager::getInstance()->playSe(1);
}

void BattleMain::callbackEndLongTouchCards(engine::Object*) {
    // Only the end of a long touch that paused: a stray end must not lift another pause.
    if (!m_long_touch) return;
    // Undoes callbackLongTouchCards step by step: flag, panel, battle, then the effect layouts it
    // had paused.
    m_long_touch = false;
    if (m_ui_layer) {
        m_ui_layer->setDispSkillDetail(false, -1, false);
        m_ui_layer->curtainOpen(0);
    }
    resumeGame();
    pauseCCBaLayerWithTag(kTagSkillEffect, false);
}

// ---- starting a skill ----

void BattleMain::beginPlayerSkill(UnitData* record) {
    // Only one cut-in stands at a time. While one is on screen a further flick does nothing and
    // the gauge keeps its charge.
    if (!record || !record->isSkillReady() || getChildByTag(kTagSkillCutIn)) return;
    engine::NotificationCenter::getInstance()->postNotification("btnotificationctrlunitskill", record);
    if (m_ui_layer) {
        m_ui_layer->setDisUI(true);
        m_ui_layer->refreshUI(false);
    }
    // Effect layouts already on screen are held apart from the battle itself;
    // callbackFinishedAnimationCutIn releases both, so both must be held before beginCutIn, which
    // may call it at once.
    pauseCCBaLayerWithTag(kTagSkillEffect, true);
    pauseGame();
    m_skill_queue->addObject(record);
    // The charge is spent on entering the queue, not when the skill is applied, which happens only
    // after the effect layout reaches its point.
    record->gaugeProgress = 0;
    beginCutIn(record, "cutin.ccbi");
}

bool BattleMain::checkOpponentSkill(UnitData* record) {
    if (!record || !record->isSkillReady() || getChildByTag(kTagSkillCutIn)) return false;
    // Only records of the enemy deck may pass here; the player's own go through beginPlayerSkill.
    if (dm()->getEnemyDeck()->indexOfObject(record) == engine::Array::kNotFound) return false;
    pauseCCBaLayerWithTag(kTagSkillEffect, true);
    pauseGame();
    m_skill_queue->addObject(record);
    beginCutIn(record, "cutin_mirror.ccbi");
    return true;
}

void BattleMain::beginCutIn(UnitData* record, const char* file) {
    ++m_cutin_count;
    CCBAnimationLayer* layer = createPacedLayout(file, true, {"Cutin"});
    if (!playable(layer, "Cutin")) {
        if (layer) layer->cleanup();
        // Runs the normal ending without a layer, which enables the HUD and lifts the pauses set
        // by the caller. The record is already queued, so only the picture is missing.
        callbackFinishedAnimationCutIn(nullptr, record);
        return;
    }
    fillCutIn(layer, record);
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setPosition(engine::Point(0, kHudHeight));
    layer->setVisible(false);
    layer->beginAnimation("Cutin", this, ccbanimation_selector(BattleMain::callbackFinishedAnimationCutIn), record, 0);
    addChild(layer, 7, kTagSkillCutIn);
    SoundManager::getInstance()->playSe(30);
    SoundManager::getInstance()->playCv(record->skill_cv);
}

void BattleMain::callbackFinishedAnimationCutIn(CCBAnimationLayer* layer, engine::Object*) {
    // Without a layer argument a cut-in found by its tag is removed instead. The tag must be free
    // afterwards, since both player and enemy skills are refused while it is taken.
    if (layer)
        layer->removeFromParentAndCleanup(true);
    else if (engine::Node* cutIn = getChildByTag(kTagSkillCutIn))
        cutIn->removeFromParentAndCleanup(true);
    if (m_ui_layer) {
        m_ui_layer->setDisUI(false);
        m_ui_layer->refreshUI(false);
    }
    resumeGame();
    pauseCCBaLayerWithTag(kTagSkillEffect, false);
}

// ---- quest enemies' skill cycles ----

void BattleMain::logicEnemySkill(UnitData* record, float dt) {
    // Only a unit on the field, with a rate and at least one skill id, runs a cycle.
    if (!record || record->onFieldCount == 0 || record->skill_rate == 0 || record->unit_skill_id.empty()) return;
    if (record->unit_skill_gauge < 0 || record->unit_skill_gauge > record->gaugeProgress) return;
    // Progress 0 marks the start of a cycle, and the draw for the whole cycle is made here once.
    // With a rate of 0.3, a draw of 0.2 makes it fire and 0.5 lets it pass.
    if (record->skillSpanProgress == 0) {
        record->skillFires = dm()->rand_0_1() < record->skill_rate;
        // The first cycle is shortened to one attack interval: with a span of 10 and getAtkSpd()
        // of 2 it starts at 8 and is due after 2. Later cycles run the full span.
        if (record->skillUseCount == 0) record->skillSpanProgress = record->unit_skill_span - record->getAtkSpd();
    }
    record->skillSpanProgress += dt;
}

bool BattleMain::beginEnemySkill(UnitData* record) {
    if (!record || getChildByTag(kTagSkillCutIn) || record->onFieldCount == 0 || record->unit_skill_id.empty())
        return false;
    if (record->skillSpanProgress < record->unit_skill_span) return false;
    // Back to 0 whether or not the skill fires, so that logicEnemySkill draws again. A cycle that
    // passes also counts as a use, which is why the shortened start happens just once.
    record->skillSpanProgress = 0;
    ++record->skillUseCount;
    if (!record->skillFires) return false;
    record->skillFires = false;
    m_skill_queue->addObject(record);
    return true;
}

// ---- the queue and the effect layout ----

bool BattleMain::runCurrentSkill() {
    if (!m_skill_queue || m_skill_queue->count() == 0) return false;
    auto* record = static_cast<UnitData*>(m_skill_queue->objectAtIndex(0));
    // Removing the record from the queue gives up the queue's reference; this retain, balanced by
    // the autorelease, keeps it valid for the rest of the call.
    record->retain();
    record->autorelease();
    m_skill_queue->removeObjectAtIndex(0);
    if (!dm()->getOptionDisplayEffects()) {
        callbackFinishedAnimationUnitSkillEffect(nullptr, record);
        return false;
    }
    pauseGame();
    const int id = record->unit_skill_effect_id;
    // Keeps the file number within four digits: 0 becomes skill_0001.ccbi, 12 skill_0012.ccbi and
    // 12000 skill_9999.ccbi.
    const int n = id < 2 ? 1 : (id > 9999 ? 9999 : id);
    char file[32];
    snprintf(file, sizeof(file), "skill_%04d.ccbi", n);
    CCBAnimationLayer* layer = createPacedLayout(file, false, {"SkillEffect"});
    // The battle is already paused here, and the finish callback both applies the skill and
    // resumes it.
    if (!playable(layer, "SkillEffect")) {
        if (layer) layer->cleanup();
        callbackFinishedAnimationUnitSkillEffect(nullptr, record);
        return true;
    }
    layer->enableClippingNodes(false);
    // Three callbacks: the first point applies the skill, the second shakes the field and the last
    // removes the layout.
    layer->beginAnimation("SkillEffect", this, ccbanimation_selector(BattleMain::callbackSkillDoneUnitSkillEffect),
                          ccbanimation_selector(BattleMain::callbackShakeUnitSkillEffect),
                          ccbanimation_selector(BattleMain::callbackFinishedAnimationUnitSkillEffect), record, 0);
    if (!record->isEnemy()) {
        layer->setPosition(engine::Point(0, kHudHeight));
        addChild(layer, 2, kTagSkillEffect);
    } else {
        layer->setPosition(engine::Point(engine::Director::getInstance()->getVisibleSize().width, kHudHeight));
        // The layouts are made for the player's side; an enemy's is flipped and set at the right
        // edge to face the other way.
        layer->setScaleX(-1);
        addChild(layer, 2, kTagSkillEffect);
        // Quest enemies have no cut-in to name their skill, so a title goes with the effect; arena
        // opponents have shown theirs in the cut-in.
        if (!dm()->isPVP()) {
            CCBAnimationLayer* title = createPacedLayout("skill_title.ccbi", false, {"Title"});
            if (playable(title, nullptr)) {
                title->setPosition(engine::Point(0, 0));
                setText(title, 1, record->skill_name, false);
                setText(title, 2, record->skill_description, false);
                addChild(title, 2);
                title->beginAnimationAndRemoveSelf();
            } else if (title) {
                title->cleanup();
            }
        }
    }
    return true;
}

void BattleMain::callbackSkillDoneUnitSkillEffect(CCBAnimationLayer* layer, engine::Object* object) {
    // Later point-1 passes of the same layout neither apply the skill again nor lift a pause
    // that is not theirs.
    if (layer && layer->getCountCallback1() != 1) return;
    auto* record = dynamic_cast<UnitData*>(object);
    if (!record) {
        engine::log("BattleMain: a skill effect reached its point without a unit");
    } else if (!record->isEnemy()) {
        // The player's skill goes out as a command with its deck index, while an enemy's is
        // applied directly. A record found in neither deck applies nothing, but the battle still
        // resumes below.
        const unsigned int index = dm()->getPlayerDeck()->indexOfObject(record);
        if (index != engine::Array::kNotFound)
            UserControlManager::getInstance()->addCmd(kBattleCommandSkill, static_cast<int>(index));
    } else {
        const unsigned int index = dm()->getEnemyDeck()->indexOfObject(record);
        if (index != engine::Array::kNotFound) doEnemyUnitSkill(static_cast<int>(index));
    }
    resumeGame();
}

void BattleMain::callbackShakeUnitSkillEffect(CCBAnimationLayer* layer, engine::Object*) {
    if (layer) shakeGameLayer(layer->getParam1());
}

void BattleMain::callbackFinishedAnimationUnitSkillEffect(CCBAnimationLayer* layer, engine::Object* object) {
    if (layer) {
        // A timeline that ended without passing its first point is made to pass it now, or the
        // skill would not be applied and the pause would stay.
        if (layer->getCountCallback1() == 0) layer->callbackAnimationPoint1();
        layer->stopAllActions();
        layer->removeFromParentAndCleanup(true);
    } else {
        callbackSkillDoneUnitSkillEffect(nullptr, object);
    }
    engine::NotificationCenter::getInstance()->postNotification("btnotificationunitskilldone");
}

void BattleMain::pauseCCBaLayerWithTag(int tag, bool pause) {
    engine::Array* children = getChildren();
    if (!children) return;
    // Walks all children because several effect layouts can share the tag, where getChildByTag
    // would give just one.
    for (engine::Object* o : *children) {
        auto* layer = dynamic_cast<CCBAnimationLayer*>(o);
        if (!layer || layer->getTag() != tag) continue;
        if (pause)
            layer->pause();
        else
            layer->resume();
    }
}

// ---- shaking the battlefield ----

void BattleMain::shakeGameLayer(int kind) {
    if (!m_game_layer) return;
    if (engine::Action* running = m_game_layer->getActionByTag(kShakeTag)) {
        // A shake cut short leaves the layer off its place. It is put back first, or the position
        // saved below as home would be the displaced one and the field would drift with each
        // overlap.
        m_game_layer->stopAction(running);
        m_game_layer->setPosition(m_game_layer_home);
    }
    m_game_layer_home = m_game_layer->getPosition();
    BattleRandom& r = dm()->presentationRandom();
    std::vector<engine::FiniteTimeAction*> steps;
    // Each move is followed by its opposite over the same time, so every pair ends where it began.
    auto step = [&steps](float t, const engine::Point& d) {
        steps.push_back(engine::MoveBy::create(t, d));
        steps.push_back(engine::MoveBy::create(t, engine::Point(-d.x, -d.y)));
    };
    // Kind 1 is four diagonal pairs, 0.32 seconds in all; kind 2 three vertical and three sideways
    // pairs, 0.3 seconds; other kinds three small drops, also 0.3 seconds.
    if (kind == 1) {
        for (int i = 0; i < 4; ++i) step(0.04f, engine::Point(r.rand_0_1() < 0.5f ? 16.0f : -16.0f, -16));
    } else if (kind == 2) {
        for (int i = 0; i < 3; ++i) {
            step(0.025f, engine::Point(0, r.rand_0_1() < 0.2f ? -64.0f : -32.0f));
            step(0.025f, engine::Point(r.rand_0_1() < 0.5f ? 32.0f : -32.0f, 0));
        }
    } else {
        for (int i = 0; i < 3; ++i) step(0.05f, engine::Point(0, -16));
    }
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(BattleMain::callbackFinishedGamelayerShake)));
    engine::Action* shake = engine::Sequence::create(steps);
    shake->setTag(kShakeTag);
    m_game_layer->runAction(shake);
}

void BattleMain::callbackFinishedGamelayerShake() {
    // Sets the exact home again, so that rounding in the relative moves leaves nothing behind.
    if (m_game_layer) m_game_layer->setPosition(m_game_layer_home);
}

}  // namespace voskbattle
