#include "battle/BattleGDLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

namespace voskbattle {

BattleGDLabel* BattleGDLabel::createWithElementType(const char* text, int element) {
    auto* l = new BattleGDLabel();
    l->m_text = text ? text : "";
    l->m_element = element;
    return engine::autoreleaseIfInit(l, l->init());
}

BattleGDLabel* BattleGDLabel::createWithColor3B(const char* text, const engine::Color3B& colour) {
    auto* l = new BattleGDLabel();
    l->m_text = text ? text : "";
    l->m_colour = colour;
    return engine::autoreleaseIfInit(l, l->init());
}

void BattleGDLabel::updateVariance(float, int) {}

void BattleGDLabel::removeAfter(float seconds) {
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void BattleGDLabel::runAnimationJump(float, float delay, float duration) { removeAfter(delay + duration); }
void BattleGDLabel::runAnimationSwell(float delay, float duration) { removeAfter(delay + duration + 0.1f); }
void BattleGDLabel::runAnimationPulse(float delay, float duration) { removeAfter(delay + duration + 0.1f); }

void BattleGDLabel::pauseChildren() {
    for (engine::Object* o : *getChildren()) static_cast<engine::Node*>(o)->pauseSchedulerAndActions();
}

void BattleGDLabel::resumeChildren() {
    for (engine::Object* o : *getChildren()) static_cast<engine::Node*>(o)->resumeSchedulerAndActions();
}

}  // namespace voskbattle
