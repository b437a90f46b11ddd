#include "battle/BattleDataManager.h"

namespace voskbattle {

namespace {
BattleDataManager* s_instance = nullptr;
}

BattleDataManager* BattleDataManager::getInstance() {
    if (!s_instance) s_instance = new BattleDataManager();
    return s_instance;
}

void BattleDataManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

}  // namespace voskbattle
