#pragma once
// What the device's model holds after a quest, for the host's summary: the player's figures, the
// units, the materials and the stage; and whether it mirrors the server's answer to the battle
// report.
#include <string>
#include <vector>

class QuestLedger {
public:
    // Lines of "name  value" for the summary; stageId names the stage the road played.
    static std::vector<std::string> lines(const std::string& stageId);
    // An empty text when the model holds what the report's answer (its JSON text) gave: the
    // player's figures, the team's levels and experience, the units given and the stage's clear;
    // else what differs.
    static std::string differences(const std::string& answerJson);
};
