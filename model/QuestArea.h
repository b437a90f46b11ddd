#pragma once
// The opened quest areas (u_quest_area) joined with their masters, the tips shown around a
// battle and the explanation page offered after a lost one.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace VO_Model {

class QuestArea : public StorageModel {
    VOSK_MODEL_ACCESSOR(QuestArea)

public:
    QuestArea();
    ~QuestArea() override;

    void mergeSql(const std::string& prefix, std::string& sql) override;

    engine::Dictionary* getMasterDataWithAreaId(const std::string& areaId);
    // Every area of the world, opened or not, in area order.
    engine::Array* getAreaListWithWorldId(const std::string& worldId);
    int getProgress(const std::string& areaId);
    void setProgress(const std::string& areaId, const std::string& progress);
    // Adds a row (area_clear "0", progress "0") for each newly opened area id.
    void unlockArea(engine::Array* ids);
    bool isAreaCleared(const std::string& areaId);
    // At most one tip valid now, drawn at random, falling back to ever more general tips.
    engine::Array* getQuestTips(const std::string& tipsType, const std::string& tipsSubId, const std::string& stageId,
                                const std::string& result);
    engine::Array* getStoryTips();
    // One explanation page id drawn at random for the area; 0 when it has none.
    int tipsOnLose(const std::string& areaId);
};

}  // namespace VO_Model
