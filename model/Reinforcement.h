#pragma once
// Master lookups for strengthening units: level thresholds of growth patterns, growth rates by
// level, the experience material units give and a kind's growth parameters. No table of its own.
// Arguments are decimal texts; the values compared are bound as numbers.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class Reinforcement : public StorageModel {
    VOSK_MODEL_ACCESSOR(Reinforcement)
    VOSK_MODEL_DELETE_INSTANCE(Reinforcement)
public:
    Reinforcement();
    ~Reinforcement() override;

    // Runs the text as a complete statement (no prefix); autoreleased rows.
    engine::Array* query(const std::string& sql) override;
    using StorageModel::query;

    // Rows {level, exp} of the pattern at that level; null for an empty pattern.
    engine::Array* getUnitNextExp(const std::string& pattern, const std::string& level);
    // exp of the pattern one level above; "" at the last level, for an empty pattern or level 0.
    std::string getNextLevelExp(const std::string& pattern, int level);
    // Rows from level upwards, level ascending, at most count; null for an empty pattern.
    engine::Array* getUnitNextExpRange(const std::string& pattern, const std::string& level, const std::string& count);
    // All rows {level, exp} of the pattern; null for an empty pattern.
    engine::Array* getUnitGrowthLvPattern(const std::string& pattern);
    // At most one row: the highest level whose exp does not exceed the total; null for an empty pattern.
    engine::Array* getUnitGrowthLvPattern(const std::string& pattern, const std::string& exp);
    // Rows {level, growth_rate}; null for an empty type or rarity, empty for an empty level.
    engine::Array* getUnitGrowthType(const std::string& level, const std::string& type, const std::string& rarity);
    engine::Array* getUnitMixMaterialBaseAll();
    // Rows {rarity, exp}; empty for an empty rarity.
    engine::Array* getUnitMixMaterialBase(const std::string& rarity);
    // Rows {exp}; null for an empty id.
    engine::Array* getUnitSpecialMaterial(const std::string& unitId);
    // Rows {growth_pattern_id, growth_type_id, rarity, race_id, max_level, hp_max, atk_max,
    // knockback_hp_max}; null for an empty id.
    engine::Array* getUnitMasterData(const std::string& unitId);

private:
    engine::Array* run(const char* sql, const SqlValues& values);
};
