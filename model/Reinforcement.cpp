/*
 * Answers questions about unit growth by running fixed SELECT statements on master tables through
 * DataManager. The getters turn decimal texts into numbers with number() and pass them to run() in
 * the order of the question marks in the statement. getNextLevelExp goes one step further and
 * reduces the rows of getUnitNextExp to a single text. An empty argument that a getter checks
 * gives either null or an empty array without touching the database, so callers have to allow for
 * both.
 */
#include "model/Reinforcement.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

using engine::Array;

namespace {

// atoi gives 0 for a text without leading digits, so an empty level, exp or count that passes a
// getter's checks is bound as 0.
SqlValue number(const std::string& text) { return SqlValue(atoi(text.c_str())); }

}  // namespace

Reinforcement::Reinforcement() = default;

Reinforcement::~Reinforcement() = default;

// Replaces the base form, which puts "SELECT * FROM " in front. The call is virtual, so base code
// that passes only a table name, as load() does for a property table, would arrive here with an
// incomplete statement; do not load this model with a name.
Array* Reinforcement::query(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }

Array* Reinforcement::run(const char* sql, const SqlValues& values) {
    return DataManager::getInstance()->select_ar(sql, values);
}

Array* Reinforcement::getUnitNextExp(const std::string& pattern, const std::string& level) {
    if (pattern.empty()) return nullptr;
    return run("SELECT level, exp FROM m_unit_growth_level_pattern WHERE pattern = ? AND level = ?",
               {number(pattern), number(level)});
}

std::string Reinforcement::getNextLevelExp(const std::string& pattern, int level) {
    if (pattern.empty() || level == 0) return "";
    // Level 4 asks for the row of level 5. Past the last level there is no such row, first()
    // returns null and the result is "".
    engine::Dictionary* row = RowValue::first(getUnitNextExp(pattern, std::to_string(level + 1)));
    return row ? RowValue::text(row, "exp") : std::string();
}

Array* Reinforcement::getUnitNextExpRange(const std::string& pattern, const std::string& level,
                                          const std::string& count) {
    if (pattern.empty()) return nullptr;
    return run("SELECT level, exp FROM m_unit_growth_level_pattern WHERE pattern = ? AND level >= ? "
               "ORDER BY level ASC LIMIT ?",
               {number(pattern), number(level), number(count)});
}

Array* Reinforcement::getUnitGrowthLvPattern(const std::string& pattern) {
    if (pattern.empty()) return nullptr;
    return run("SELECT level, exp FROM m_unit_growth_level_pattern WHERE pattern = ?", {number(pattern)});
}

Array* Reinforcement::getUnitGrowthLvPattern(const std::string& pattern, const std::string& exp) {
    if (pattern.empty()) return nullptr;
    // Descending order with LIMIT 1 keeps the highest level reached: with thresholds 0, 100 and
    // 300 for levels 1 to 3, a total of 250 matches levels 1 and 2 and returns level 2.
    return run("SELECT level, exp FROM m_unit_growth_level_pattern WHERE pattern = ? AND exp <= ? "
               "ORDER BY level DESC LIMIT 1",
               {number(pattern), number(exp)});
}

Array* Reinforcement::getUnitGrowthType(const std::string& level, const std::string& type, const std::string& rarity) {
    if (type.empty() || rarity.empty()) return nullptr;
    // Tested after type and rarity, so a call with everything empty returns null, not an empty
    // array.
    if (level.empty()) return Array::create();
    return run("SELECT level, growth_rate FROM m_unit_growth_type WHERE level = ? AND type = ? AND rarity = ?",
               {number(level), number(type), number(rarity)});
}

Array* Reinforcement::getUnitMixMaterialBaseAll() { return query("SELECT rarity, exp FROM m_unit_mix_material_base"); }

Array* Reinforcement::getUnitMixMaterialBase(const std::string& rarity) {
    if (rarity.empty()) return Array::create();
    return run("SELECT rarity, exp FROM m_unit_mix_material_base WHERE rarity = ?", {number(rarity)});
}

Array* Reinforcement::getUnitSpecialMaterial(const std::string& unitId) {
    if (unitId.empty()) return nullptr;
    return run("SELECT exp FROM m_unit_mix_special_material WHERE unit_id = ?", {number(unitId)});
}

Array* Reinforcement::getUnitMasterData(const std::string& unitId) {
    if (unitId.empty()) return nullptr;
    return run("SELECT growth_pattern_id, growth_type_id, rarity, race_id, max_level, hp_max, atk_max, "
               "knockback_hp_max FROM m_unit WHERE unit_id = ?",
               {number(unitId)});
}
