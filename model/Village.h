#pragma once
// The player's village buildings (u_village: village_type, village_type_id, level, value) and
// the level-up requirements of the masters. A building is the pair (village_type,
// village_type_id): the same id occurs under several types.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Village : public StorageModel {
    VOSK_MODEL_ACCESSOR(Village)

public:
    Village();
    ~Village() override;

    // Replaces the buildings; an empty array keeps them.
    void setList(engine::Array* rows) override;

    engine::Array* getAllList();
    // Writes level and value of the building named by the dictionary's type and id.
    void updateItem(engine::Dictionary* building);
    // Writes level only.
    void levelup(engine::Dictionary* building);
    engine::Dictionary* getData(const std::string& villageType, const std::string& villageTypeId);
    engine::Dictionary* getLevelupCondition(const std::string& villageType, const std::string& villageTypeId,
                                            const std::string& level);
    // All kinds when conditionType is empty; in condition_index order.
    engine::Array* getLevelupConditionDetail(const std::string& conditionId, const std::string& conditionType);
    // The highest level whose requirement of that kind is at most value; null when none is.
    engine::Dictionary* getVillageMaxLevel(const std::string& villageType, const std::string& villageTypeId,
                                           const std::string& conditionType, const std::string& value);
};
