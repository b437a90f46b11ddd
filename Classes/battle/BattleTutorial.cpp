#include "battle/BattleTutorial.h"

#include <cstdio>

#include "engine/base/NotificationCenter.h"

namespace voskbattle {

BattleTutorial* BattleTutorial::createWithTutoId(int tutorialId, BattleMain* battle) {
    if (tutorialId < 1) return nullptr;
    auto* t = new BattleTutorial();
    if (!t->init()) {
        delete t;
        return nullptr;
    }
    char name[40];
    snprintf(name, sizeof(name), "tutorial_battle_%02d.ccbi", tutorialId);
    t->m_layout = name;
    t->m_battle = battle;
    engine::NotificationCenter::getInstance()->addObserver(
        t, callfuncO_selector(BattleTutorial::onBossAppeared), "btnotificationbossappeared", nullptr);
    t->autorelease();
    return t;
}

BattleTutorial::~BattleTutorial() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void BattleTutorial::startChapter(int n) { m_chapters.push_back(n); }

void BattleTutorial::onBossAppeared(engine::Object*) { ++m_bossAppearances; }

}  // namespace voskbattle
