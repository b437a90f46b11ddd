// What the battle rules show on the field: speech windows over units. Members of BattleMain.
// Every draw here comes from the presentation stream, so showing or not never moves the rules.
#include "UI/LabelEx.h"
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

void BattleMain::addUnitSerif(UnitSprite* unit, const std::string& text, bool pickOne, int fontSize) {
    if (!unit || text.empty() || !m_game_layer) return;
    engine::Node* etc = m_game_layer->getEtcNode();
    if (!etc) return;
    const engine::Point world = unit->getOverHeadPosition(false);
    if (!m_game_layer->getScreenRect().containsPoint(world)) return;
    const bool enemy = unit->getCtrlType() == kCtrlEnemy;
    engine::Scale9Sprite* window = engine::Scale9Sprite::createWithSpriteFrameName(
        enemy ? "s9wnd_04.png" : "s9wnd_03.png", engine::Rect(16, 16, 16, 16));
    if (!window) window = engine::Scale9Sprite::create();
    if (!window) return;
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
        const engine::Size s = label->getContentSize();
        window->setContentSize(engine::Size(s.width / 2 + 32, s.height / 2 + 32));
    }
    window->setOpacity(0);
    window->runAction(engine::Spawn::createWithTwoActions(
        engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            engine::MoveBy::create(0.1f, engine::Point(0, 8)), engine::DelayTime::create(1.2f),
            engine::MoveBy::create(0.2f, engine::Point(0, 24)), engine::RemoveSelf::create()}),
        engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
            engine::FadeIn::create(0.05f), engine::DelayTime::create(1.4f), engine::FadeOut::create(0.05f)})));
    window->setUserObject(unit);
    etc->addChild(window, 0, 3);
}

void BattleMain::updatePosUnitSerif(engine::Node* node) {
    if (!node || node->getTag() != 3) return;
    auto* unit = dynamic_cast<UnitSprite*>(node->getUserObject());
    if (!unit || !unit->isRunning()) {
        node->removeFromParentAndCleanup(true);
        return;
    }
    engine::Node* etc = node->getParent();
    if (!etc) return;
    node->setPositionX(etc->convertToNodeSpace(unit->getOverHeadPosition(false)).x);
}

}  // namespace voskbattle
