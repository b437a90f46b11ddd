#pragma once
// The moments of a battle a road's pictures show, each tied to the battle's own state (never a
// clock), so that two runs draw the same frames: "start" (the countdown shows and the energy
// label reads the player's energy), "fight" (units of both sides stand on the lanes), "step-T-C"
// (each wait of tutorial T's script in chapter C for the player, its highlight on) and "result"
// (the result's timeline has played).
#include <string>

namespace voskbattle {
class BattleMain;
}

class BattleMoments {
public:
    // The moment this frame of the battle first reaches ("" when none); another battle object, or
    // none (the battle left), starts the moments afresh.
    std::string next(voskbattle::BattleMain* battle);

private:
    voskbattle::BattleMain* m_battle = nullptr;
    bool m_start = false, m_fight = false, m_result = false;
    bool m_waiting = false;  // the script waited for the player on the last frame looked at
};
