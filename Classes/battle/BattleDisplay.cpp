// What the battle rules show on the field: drops that jump out of the fallen and fly to the
// HUD's counters, coins, speech windows over units. Members of BattleMain. Every drop asked for
// is kept in a list (what the rules showed); a picture the sprite cache lacks is left out.
// Every draw here comes from the presentation stream, so showing or not never moves the rules.
#include <cmath>
#include <cstdio>

#include "UI/CCBAnimationLayer.h"
#include "UI/FollowingParticle.h"
#include "UI/HomingLineNode.h"
#include "UI/LabelEx.h"
#include "UI/SoundManager.h"
#include "battle/BattleGDLabel.h"
#include "battle/BattleUILayer.h"
#include "battle/UnitData.h"
#include "battle/EnemyTimeTableData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"
#include "engine/actions/Animate.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleMain.h"
#include "battle/GameLayer.h"
#include "battle/UnitSprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"

namespace voskbattle {

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }
// A drop carries its rarity in its tag, so no table of flying drops is needed: a unit of rarity 3
// is tagged 903 and a treasure of rarity 3 is tagged 913. The landing and pick-up callbacks test
// against these bases and subtract them.
const int kUnitDropTag = 900;
const int kTreasureDropTag = 910;

// The format must take exactly one int. The cache is asked first, so an unknown picture gives
// nullptr for the caller to skip rather than a sprite made from a missing frame.
engine::Sprite* frameSprite(const char* format, int number) {
    char name[40];
    snprintf(name, sizeof(name), format, number);
    if (!engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) return nullptr;
    return engine::Sprite::createWithSpriteFrameName(name);
}

}  // namespace

void BattleMain::beginDropTreasure(const engine::Point& p, int rarity, float delay, float angle, float hold) {
    // The first field is the kind: 0 for a treasure, 1 for a unit, 2 for a coin. The entry goes in
    // before beginDrop, whose early returns would otherwise lose it.
    m_shown_drops.push_back({0, rarity, delay, angle, hold});
    beginDrop(false, p, rarity, delay, angle, hold);
}

void BattleMain::beginDropUnit(const engine::Point& p, int rarity, float delay, float angle, float hold) {
    m_shown_drops.push_back({1, rarity, delay, angle, hold});
    beginDrop(true, p, rarity, delay, angle, hold);
}

void BattleMain::beginDrop(bool unit, const engine::Point& p, int rarity, float delay, float angle, float hold) {
    const int picture = unit ? EnemyTimeTableData::getDropUnitType(rarity) : EnemyTimeTableData::getTreasureType(rarity);
    engine::Node* etc = m_game_layer ? m_game_layer->getEtcNode() : nullptr;
    // A negative picture number means the rarity has nothing to show. Returning here also means no
    // sound and no HUD update for this drop, since both hang on the callbacks.
    if (picture < 0 || !etc) return;
    engine::Sprite* drop = frameSprite(unit ? "drop_unit_symbol_%02d" : "treasurebox_%02d", picture);
    if (!drop) return;
    drop->setPosition(engine::Point(p.x, p.y + 64));
    drop->setAnchorPoint(engine::Point(0.5f, 0));
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) {
        drop->setVisible(false);
        steps.push_back(engine::DelayTime::create(delay));
        steps.push_back(engine::Show::create());
    }
    // The two jumps have no displacement of their own and give just the height; the sideways
    // travel is the MoveBy. Their 0.7 s and 0.1 s add up to its 0.8 s, so hopping and sliding end
    // together; keep the sums equal when changing either.
    steps.push_back(engine::Spawn::createWithTwoActions(
        engine::Sequence::createWithTwoActions(engine::JumpBy::create(0.7f, engine::Point(0, 0), 70, 1),
                                               engine::JumpBy::create(0.1f, engine::Point(0, 0), 10, 1)),
        engine::EaseSineOut::create(engine::MoveBy::create(0.8f, BattleFunc::getDirectPos(80, angle)))));
    steps.push_back(engine::DelayTime::create(hold));
    steps.push_back(engine::CallFuncN::create(
        this, unit ? callfuncN_selector(BattleMain::callbackFinishedActionDropUnit)
                   : callfuncN_selector(BattleMain::callbackFinishedActionDropTreasure)));
    drop->runAction(engine::Sequence::create(steps));
    // The tag set here is what the callbacks later turn back into the rarity.
    etc->addChild(drop, 0, (unit ? kUnitDropTag : kTreasureDropTag) + rarity);
}

void BattleMain::callbackFinishedActionDropUnit(engine::Node* node) { landDrop(node, true); }
void BattleMain::callbackFinishedActionDropTreasure(engine::Node* node) { landDrop(node, false); }

// Moves a drop from the field to this node and sends it to its HUD label. The positions go through
// world coordinates because the two parents differ; using them directly for a child of this node
// relies on BattleMain standing unmoved and unscaled.
void BattleMain::landDrop(engine::Node* node, bool unit) {
    if (!node || node->getTag() < (unit ? kUnitDropTag : kTreasureDropTag)) return;
    // Removal from the parent gives up the parent's reference, so this one keeps the node alive
    // until addChild below takes a new one. Both ways out after this line must release it.
    node->retain();
    // Has to be worked out while the node still has its parent, as the field's scroll and scale
    // are part of the conversion.
    const engine::Point start = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    engine::Node* target = m_ui_layer ? (unit ? m_ui_layer->getLabelDropUnit() : m_ui_layer->getLabelDropTereasure()) : nullptr;
    const float s = node->getScale();
    // The cleanup stops the node's actions, so the flight must be started after this, not before.
    node->removeFromParentAndCleanup(true);
    SoundManager::getInstance()->playSe(unit ? 23 : 24);
    // Without a label to fly to, the drop ends here with its sound, and the pick-up callback never
    // runs.
    if (!target) {
        node->release();
        return;
    }
    const engine::Point to = target->getParent() ? target->getParent()->convertToWorldSpace(target->getPosition()) : target->getPosition();
    // The scale s was read before setScale below changes it. For s = 1 and a unit on a field
    // scaled 0.8, the picture starts at 0.8, doubles to 1.6 in 0.25 s, then shrinks to 0.5.
    std::vector<engine::FiniteTimeAction*> flight{
        engine::JumpBy::create(0.5f, engine::Point(0, 0), 100, 1),
        engine::Sequence::createWithTwoActions(engine::ScaleBy::create(0.25f, 2 * s), engine::ScaleTo::create(0.25f, s / 2)),
        engine::MoveTo::create(0.5f, engine::Point(to.x, to.y - 12))};
    // The flight takes 0.5 s and the fade 0.25 s, so the HUD hears of the pick-up 0.75 s after
    // landing.
    node->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::Spawn::create(flight), engine::FadeOut::create(0.25f),
        engine::CallFuncN::create(this, unit ? callfuncN_selector(BattleMain::callbackFinishedActionPickUnit)
                                             : callfuncN_selector(BattleMain::callbackFinishedActionPickTreasure))}));
    node->setPosition(start);
    node->setScale(m_game_layer->getScale() * (unit ? 1.0f : 0.76f));
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(node, 6);
    if (FollowingParticle* trail = FollowingParticle::create("spell_effect.plist", node)) addChild(trail, 6);
    node->release();
}

// The rarity is read from the tag before the removal, which may free the node. The HUD is told at
// this point, not when the drop appears.
void BattleMain::callbackFinishedActionPickUnit(engine::Node* node) {
    if (!node || node->getTag() < kUnitDropTag) return;
    const int rarity = node->getTag() - kUnitDropTag;
    node->removeFromParentAndCleanup(true);
    if (m_ui_layer) m_ui_layer->beginGetUnit(rarity, false);
}

void BattleMain::callbackFinishedActionPickTreasure(engine::Node* node) {
    if (!node || node->getTag() < kTreasureDropTag) return;
    const int rarity = node->getTag() - kTreasureDropTag;
    node->removeFromParentAndCleanup(true);
    if (m_ui_layer) m_ui_layer->beginGetTreasure(rarity, false);
}

// A coin bounces, fades and removes itself without flying to the HUD. A negative delay shows it at
// once, bouncing on the spot; zero or more hides it for that time and adds a sideways slide.
void BattleMain::beginDropCoin(const engine::Point& p, float delay) {
    m_shown_drops.push_back({2, 0, delay, 0, 0});
    engine::Node* etc = m_game_layer ? m_game_layer->getEtcNode() : nullptr;
    if (!etc || !engine::SpriteFrameCache::getInstance()->spriteFrameByName("coin_01")) return;
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("coin_01");
    if (!coin) return;
    if (engine::Animation* turn = engine::AnimationCache::getInstance()->animationByName("coin"))
        if (engine::Animate* a = engine::Animate::create(turn)) coin->runAction(engine::RepeatForever::create(a));
    coin->setPosition(p);
    coin->setAnchorPoint(engine::Point(0.5f, 0));
    BattleRandom& r = dm()->presentationRandom();
    std::vector<engine::FiniteTimeAction*> bounces;
    // Each bounce is half the one before, until h falls below 0.3. A draw of 0.6 gives h = 0.8:
    // bounces of 0.6 s to height 64 and 0.3 s to height 32, then 0.2 stops the loop with total =
    // 1.2. A start below about 0.6 gives a single bounce.
    float h = 0.5f + 0.5f * r.rand_0_1(), total = 0;
    for (;;) {
        bounces.push_back(engine::JumpBy::create(0.75f * h, engine::Point(0, 0), 80 * h, 1));
        total += h;
        h /= 2;
        if (h < 0.3f) break;
    }
    engine::FiniteTimeAction* bounce = engine::Sequence::create(bounces);
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay >= 0) {
        coin->setVisible(false);
        steps.push_back(engine::DelayTime::create(delay));
        steps.push_back(engine::Show::create());
        // Drawn in separate statements because C++ leaves the evaluation order of function
        // arguments open; this way the same seed gives the same slide.
        const float r1 = r.rand_0_1(), r2 = r.rand_0_1();
        // The slide lasts total seconds and reaches up to 64 * total to either side. With total =
        // 1.2 and r1 = 0.75 the coin goes 38.4 to the right, and down by as much as 32 depending
        // on r2.
        steps.push_back(engine::Spawn::createWithTwoActions(
            bounce, engine::EaseSineOut::create(engine::MoveBy::create(total, engine::Point((2 * r1 - 1) * total * 64, -32 * r2)))));
    } else {
        steps.push_back(bounce);
    }
    steps.push_back(engine::FadeOut::create(0.25f));
    steps.push_back(engine::RemoveSelf::create());
    coin->runAction(engine::Sequence::create(steps));
    etc->addChild(coin);
}

void BattleMain::callbackCoinSound() { SoundManager::getInstance()->playSe(92); }

namespace {

// The point in world coordinates, or false when it is off the battlefield's screen.
bool onScreen(GameLayer* field, engine::Node* effects, const engine::Point& p, engine::Point& world) {
    // The effects node is tested just for presence, which lets callers add to m_effect_node
    // without a check of their own. The world point is written even when the answer is false for
    // being off screen.
    if (!field || !effects) return false;
    world = field->convertToWorldSpace(p);
    return field->getScreenRect().containsPoint(world);
}

}  // namespace

// The stacking order grows with the damage, so big numbers cover small ones, and the rate shifts
// it by 100. A hit of 2350 gets 23 at a middling rate, 123 at a rate of 1.5 or more, and -77 at
// 0.5 or less.
void BattleMain::addGameDispDamage(int damage, const engine::Point& p, int element, float rate) {
    engine::Point world;
    if (s_rules_only || !onScreen(m_game_layer, m_effect_node, p, world)) return;
    const int hundredth = static_cast<int>(std::floor(static_cast<float>(damage) * 0.01f));
    int z = hundredth > 0 ? hundredth : 0;
    float scale, lift, height, duration;
    if (rate >= 1.5f) {
        scale = 0.66f, lift = 0.99f, height = 80, duration = 0.7f;
        z += 100;
    } else if (rate <= 0.5f) {
        scale = 0.44f, lift = 0, height = 40, duration = 0.5f;
        z -= 100;
    } else {
        scale = 0.55f, lift = 0.44f, height = 60, duration = 0.6f;
    }
    char text[16];
    snprintf(text, sizeof(text), "%d", damage);
    BattleGDLabel* label = BattleGDLabel::createWithElementType(text, element);
    if (!label) return;
    label->setScale(scale * 0.5f);
    // The bounding box depends on the scale, so setScale has to come first for the lift to be a
    // share of the height as shown.
    label->setPosition(engine::Point(world.x, world.y + label->boundingBox().size.height * lift));
    label->updateVariance(engine::Size(0, 12), 2);
    label->runAnimationJump(height, 0, duration);
    m_effect_node->addChild(label, z);
}

// Stacks by tenths, where damage uses hundredths: a heal of 2000 gets 200 and so lies over a
// middling hit of 2350 at 23. Amounts below 10 stay at 0.
void BattleMain::addGameDispHeal(int amount, const engine::Point& p) {
    engine::Point world;
    if (s_rules_only || !onScreen(m_game_layer, m_effect_node, p, world)) return;
    const int tenth = static_cast<int>(std::floor(static_cast<float>(amount) * 0.1f));
    char text[24];
    snprintf(text, sizeof(text), "HP+%d", amount);
    BattleGDLabel* label = BattleGDLabel::createWithColor3B(text, engine::Color3B(191, 255, 207));
    if (!label) return;
    label->setScale((amount > 9999 ? 0.55f : 0.44f) * 0.5f);
    label->setPosition(world);
    label->runAnimationSwell(0.4f, 0.8f);
    m_effect_node->addChild(label, tenth > 0 ? tenth : 0);
}

// The label already belongs to the effect node when it is returned, so the caller may animate it
// but does not own it. Callers must expect nullptr, which is the regular answer when s_rules_only
// is set or the point is off screen.
BattleGDLabel* BattleMain::addGameDispString(const char* text, const engine::Point& p, const engine::Color3B& colour,
                                             float scale, float z) {
    engine::Point world;
    if (s_rules_only || !text || !onScreen(m_game_layer, m_effect_node, p, world)) return nullptr;
    BattleGDLabel* label = BattleGDLabel::createWithColor3B(text, colour);
    if (!label) return nullptr;
    label->setScale(scale * 0.5f);
    label->setPosition(world);
    m_effect_node->addChild(label, static_cast<int>(z));
    return label;
}

void BattleMain::addUnitSerif(UnitSprite* unit, const std::string& text, bool pickOne, int fontSize) {
    if (!unit || text.empty() || !m_game_layer) return;
    engine::Node* etc = m_game_layer->getEtcNode();
    if (!etc) return;
    const engine::Point world = unit->getOverHeadPosition(false);
    // Tested once, when the window is made; a unit that walks into view later does not get the
    // line it missed.
    if (!m_game_layer->getScreenRect().containsPoint(world)) return;
    const bool enemy = unit->getCtrlType() == kCtrlEnemy;
    engine::Scale9Sprite* window = engine::Scale9Sprite::createWithSpriteFrameName(
        enemy ? "s9wnd_04.png" : "s9wnd_03.png", engine::Rect(16, 16, 16, 16));
    if (!window) window = engine::Scale9Sprite::create();
    if (!window) return;
    // An enemy's window hangs to the left of its anchor and any other unit's to the right.
    window->setAnchorPoint(engine::Point(enemy ? 1.0f : 0.0f, 0));
    engine::Point at = etc->convertToNodeSpace(world);
    at.y -= 4;
    window->setPosition(at);
    const std::string line = pickOne ? BattleFunc::choiceRandomVal(text.c_str(), ",") : text;
    engine::LabelTTF* label = engine::LabelTTF::create(line.c_str(), N_UI::LabelEx::kFontName, static_cast<float>(fontSize));
    if (label) {
        label->setAnchorPoint(engine::Point(0, 0));
        label->setColor(engine::Color3B(139, 84, 51));
        label->setScale(0.5f);
        label->setPosition(engine::Point(16, 22));
        label->setOpacity(0);
        label->runAction(engine::FadeIn::create(0.06f));
        window->addChild(label);
        // The content size ignores the label's scale of 0.5, hence the halving; the 32 leaves room
        // for the frame around the text. A label of 120 x 40 gives a window of 92 x 52.
        const engine::Size s = label->getContentSize();
        window->setContentSize(engine::Size(s.width / 2 + 32, s.height / 2 + 32));
    }
    window->setOpacity(0);
    // Both sequences last 1.5 s (0.1 + 1.2 + 0.2 and 0.05 + 1.4 + 0.05), so the window is fully
    // faded when RemoveSelf takes it away. Change their times together.
    window->runAction(engine::Spawn::createWithTwoActions(
        engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            engine::MoveBy::create(0.1f, engine::Point(0, 8)), engine::DelayTime::create(1.2f),
            engine::MoveBy::create(0.2f, engine::Point(0, 24)), engine::RemoveSelf::create()}),
        engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            engine::FadeIn::create(0.05f), engine::DelayTime::create(1.4f), engine::FadeOut::create(0.05f)})));
    // This link and the tag 3 below are how updatePosUnitSerif recognises a window and finds its
    // speaker.
    window->setUserObject(unit);
    etc->addChild(window, 0, 3);
}

// Keeps a speech window over its unit and ignores nodes with another tag. It can remove the node
// it is given, so a caller walking the parent's children must allow for the list changing.
void BattleMain::updatePosUnitSerif(engine::Node* node) {
    if (!node || node->getTag() != 3) return;
    auto* unit = dynamic_cast<UnitSprite*>(node->getUserObject());
    if (!unit || !unit->isRunning()) {
        node->removeFromParentAndCleanup(true);
        return;
    }
    engine::Node* etc = node->getParent();
    if (!etc) return;
    // Just x is followed: the height is left to the window's own rising moves, which a fresh y
    // would overwrite.
    node->setPositionX(etc->convertToNodeSpace(unit->getOverHeadPosition(false)).x);
}

// Starts the mode for the player's side: the same duration goes to the battle and to each card of
// the player deck, while the enemy deck is left alone. The rules' part comes first and does not
// depend on the HUD or the animation being there.
void BattleMain::beginCorvane(float duration) {
    m_corvane_time = duration;
    dm()->clearAllRespawnProgress();
    // The cast is unchecked, so the player deck must hold nothing but UnitData.
    for (engine::Object* o : *dm()->getPlayerDeck()) static_cast<UnitData*>(o)->corvaneTime = duration;
    if (m_ui_layer) m_ui_layer->setUIMode(1);
    SoundManager::getInstance()->playSe(28);
    SoundManager::getInstance()->playBgm(8, 0, false);
    if (CCBAnimationLayer* layer = CCBAnimationLayer::createWithCCBI("corvane_start.ccbi", false)) {
        layer->setPosition(engine::Point(0, 245));
        addChild(layer, 7, kTagCorvaneStart);
        layer->beginAnimationAndRemoveSelf();
    } else {
        // A layout that cannot be built is noted and the mode runs on without its opening
        // animation.
        noteUnusableLayout("corvane_start.ccbi", false);
    }
}

// A line flies from the tower to the card whose gauge passed a half, then the particle plays.
void BattleMain::beginRecovGaugeEffect(const engine::Point& from, int slot) {
    if (s_rules_only) return;
    const engine::Point to = m_ui_layer ? m_ui_layer->getCardPositionByDeckIdx(slot) : engine::Point(0, 0);
    // One node, found again by its tag, carries the lines of all cards; it is made on first use.
    // If it cannot be made, the particle below still plays.
    auto* lines = dynamic_cast<HomingLineNode*>(getChildByTag(kTagHomingLine));
    if (!lines) {
        lines = HomingLineNode::create("laser.png");
        if (lines) addChild(lines, 6, kTagHomingLine);
    }
    if (lines) lines->addHomingLineSprite(1, from, to);
    // The particle waits 1 s on an action of this node, so it does not depend on the line being
    // shown.
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(1), engine::CallFunc::create(this, callfunc_selector(BattleMain::calllbackRecoverGauge))));
}

void BattleMain::calllbackRecoverGauge() {
    // One at a time.
    if (getChildByTag(kTagGaugeParticle)) return;
    engine::ParticleSystemQuad* p = engine::ParticleSystemQuad::create("vosk_04_getfinish.plist");
    if (!p) return;
    // Needed for the check at the top: the finished particle has to leave the node and free its
    // tag, or no later one would ever play.
    p->setAutoRemoveOnFinish(true);
    p->setAnchorPoint(engine::Point(0.5f, 0.5f));
    p->setPosition(engine::Point(engine::Director::getInstance()->getVisibleSize().width / 2, 122));
    addChild(p, 6, kTagGaugeParticle);
}

}  // namespace voskbattle
