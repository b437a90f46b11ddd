#pragma once
// The opened quest stages (u_quest_stage), read joined with the stage masters, and the
// stage questions only the masters answer: rewards, enemies, sub-stage unlocks and the texts of
// a special quest. The selected item carries the give-up mark of a running battle
// (null, "1" confirmation open, "2" give-up confirmed).
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class QuestStage : public StorageModel {
    VOSK_MODEL_ACCESSOR(QuestStage)

public:
    QuestStage();
    ~QuestStage() override;

    void mergeSql(const std::string& prefix, std::string& sql) override;

    // Runs a SELECT text of the caller's own (fixed text only); autoreleased rows.
    engine::Array* selfQuery(const std::string& sql);
    // Adds a row (stage_clear "0") for each newly opened stage id; 0 and empty ids are skipped.
    void unlockStages(engine::Array* ids);
    // Keeps the best star count and stores the latest record.
    void updateTimeAttack(const std::string& stageId, const std::string& star, const std::string& record);
    // Distinct enemy_unit_id texts (by integer value) of the stage, in database order.
    engine::Array* getEnemyData(const std::string& stageId);
    engine::Array* getClearReward(const std::string& stageId);
    bool isUnlocked(const std::string& stageId);
    engine::Array* getMissionsWithUnitId(const std::string& unitId);
    engine::String* getUnlockLevelWithStageId(const std::string& stageId);
    engine::String* getUnitIdWithSubStage(const std::string& stageId);
    engine::Array* getStageMasterList(const std::string& areaId);
    engine::Dictionary* getMasterDataWithStageId(const std::string& stageId);
    // The opened stages of an area, in numeric stage order.
    engine::Array* getStageListWithAreaId(const std::string& areaId);
    engine::Array* getStageListWithEventId(const std::string& eventId);
    // Sub quests of the area not yet cleared.
    int getSubQuestCount(const std::string& areaId);
    int getAreaId(const std::string& stageId);
    engine::String* getSubStageIdWithAbility(const std::string& abilityId, const std::string& quantity);
    engine::Array* getSubStageIds(const std::string& abilityId);
    // Special quests (quest_type 4) only; null for every other stage.
    engine::String* getLimitSpecialQuest(const std::string& stageId);
    engine::String* getEffectSpecialQuest(const std::string& stageId);
    engine::Array* getRuleSpecialQuest(const std::string& stageId);

    // The master text with its one conversion replaced by value. The text is data: it is
    // never used as a format.
    static std::string fillConversion(const std::string& subject, const std::string& value);

private:
    engine::Dictionary* specialQuestRow(const std::string& stageId);
};
