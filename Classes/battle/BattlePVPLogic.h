#pragma once
// The arena opponent's logic. Least form: made once per arena battle start and stepped by the
// 0.1-second step; the opponent's decisions come with it.
#include "engine/base/Object.h"

namespace voskbattle {

class BattleMain;

class BattlePVPLogic : public engine::Object {
public:
    static BattlePVPLogic* createWithBattleMain(BattleMain* battle);
    void logicMain(float dt);
    float getSteppedTime() const { return m_stepped; }

private:
    BattleMain* m_battle = nullptr;
    float m_stepped = 0;
};

}  // namespace voskbattle
