#pragma once
// Progress of the opening tutorial (the properties of u_tutorial: "tutorial_id", "checkpoint",
// "finish", "unit_id") and the scripted content of the tutorial masters.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Tutorial : public StorageModel {
    VOSK_MODEL_ACCESSOR(Tutorial)

public:
    Tutorial();
    ~Tutorial() override;

    // "checkpoint" as an integer when it is a text; 0 otherwise.
    int getCheckPoint();
    // True unless "finish" is a text that reads false; an absent flag counts as finished.
    bool isFinished();
    // The initial units; with the flag the material units too, the first row moved to the end.
    engine::Array* getInitialUnits(bool withMaterials);
    engine::Array* getTutoUnits(const std::string& grantType);
    // The starter dragons offered for choice.
    engine::Array* getDragons();
    engine::Array* getHelper();
    // unit_exp summed over every stage of the tutorial, whatever stage is passed.
    int getUnitTotalExp(const std::string& stage);
    // The player's simulated status: "exp", "spend_stamina", "money", "mana" as decimal texts.
    engine::Dictionary* getUserStatus(bool next);
    engine::Dictionary* getQuestStageMaster(const std::string& stageId);
    // The enemy units of every tutorial variant.
    engine::Array* getEnemyDeck();
    engine::Array* getApperTime(const std::string& stageId);
    engine::Array* getCostLv(const std::string& stageId);
    engine::Array* getFirstDLUnits();
    // Runs a SELECT text of the caller's own (fixed text only); autoreleased rows.
    engine::Array* selfQuery(const std::string& sql);

private:
    // "tutorial_id" when it is a text; empty otherwise (then no master row matches).
    std::string tutorialId();
};
