#pragma once
// One queued player command, copied by value, stamped with the frame it was made in.
#include <cstdint>

enum EmBattleCommands {
    // Summon the player deck unit of intParam; floatParam is the charge rate.
    kBattleCommandSummon = 2,
    // Use the skill of the player deck unit of intParam.
    kBattleCommandSkill = 3,
};

struct stBattleCommand {
    uint32_t frameId = 0;
    EmBattleCommands command = kBattleCommandSummon;
    int intParam = 0;
    float floatParam = 0;
    // Room for 31 characters; longer texts are cut.
    char strParam[32] = {0};
};
