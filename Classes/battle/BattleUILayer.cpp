#include "battle/BattleUILayer.h"

#include <cstdio>

#include "engine/base/Clock.h"

namespace voskbattle {

BattleUILayer* BattleUILayer::create() {
    auto* l = new BattleUILayer();
    return engine::autoreleaseIfInit(l, l->init());
}

bool BattleUILayer::init() {
    if (!Layer::init()) return false;
    m_dropUnit = engine::Node::create();
    m_dropTreasure = engine::Node::create();
    m_treasureIco = engine::Node::create();
    m_unitIco = engine::Node::create();
    m_starsSprite = engine::Node::create();
    for (engine::Node* n : {m_dropUnit, m_dropTreasure, m_treasureIco, m_unitIco, m_starsSprite}) addChild(n);
    m_levelUpLastTime = now();
    return true;
}

long BattleUILayer::now() { return static_cast<long>(engine::Clock::now()); }

void BattleUILayer::refreshUI(bool) { ++m_refreshes; }
void BattleUILayer::setCard(int, int, bool) {}
void BattleUILayer::refreshCard(int, bool) {}
engine::Point BattleUILayer::getCardPositionByDeckIdx(int) const { return engine::Point(0, 0); }
void BattleUILayer::setDispSkillDetail(bool, int, bool) {}

void BattleUILayer::setLabelBattleSeq(int current, int total) {
    char s[32];
    snprintf(s, sizeof(s), "%d/%d", current, total);
    m_battleSeq = s;
}

void BattleUILayer::setCountdown(int seconds) { m_countdown = seconds; }

void BattleUILayer::updateSubMap(float player, float enemy) {
    m_subMap[0] = player;
    m_subMap[1] = enemy;
}

void BattleUILayer::beginGetUnit(int, bool) { ++m_gotUnits; }
void BattleUILayer::beginGetTreasure(int, bool) { ++m_gotTreasures; }

}  // namespace voskbattle
