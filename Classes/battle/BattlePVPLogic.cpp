#include "battle/BattlePVPLogic.h"

namespace voskbattle {

BattlePVPLogic* BattlePVPLogic::createWithBattleMain(BattleMain* battle) {
    auto* l = new BattlePVPLogic();
    l->m_battle = battle;
    l->autorelease();
    return l;
}

void BattlePVPLogic::logicMain(float dt) { m_stepped += dt; }

}  // namespace voskbattle
