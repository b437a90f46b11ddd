/*
 * Creates autoreleased records that start at 0 and empty; whoever keeps one longer must retain it.
 */
#include "model/BattleNaviContainer.h"

BattleNaviContainer* BattleNaviContainer::create() {
    auto* record = new BattleNaviContainer();
    record->init();
    record->autorelease();
    return record;
}

BattleNaviContainer::~BattleNaviContainer() = default;

bool BattleNaviContainer::init() { return true; }
