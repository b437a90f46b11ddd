#pragma once
// Entry into a battle from a hand-off dictionary. Least form for the start-up resume offer:
// the stage's battle uid is read from a quest's "stage_data" or an arena's "battle_data"; the
// battle scene itself comes with the battle.
namespace engine {
class Dictionary;
}

namespace voskbattle {

class BattleEnter {
public:
    // 0 when the hand-off names a stage to play (its battle uid kept in the data manager);
    // otherwise the number of the failing part (1 the stage).
    static int setBattleData(engine::Dictionary* dictionary);
    // Enters the battle with the loaded data. Least form: counted only.
    static void doEnterBattleScene();
    static int enterCalls() { return sEnterCalls; }

private:
    static int sEnterCalls;
};

}  // namespace voskbattle
