/*
 * Lists recipes with their accessories and materials straight from the master tables. Regular and
 * limited recipes are told apart by restriction_status, 0 and 1, and only the limited ones are
 * checked against the clock. The user table bound in the constructor is not read by these queries.
 */
#include "model/Recipe.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "model/ModelQuery.h"

namespace {

// The inner join drops a recipe whose accessory has no master row. The trailing space lets each
// caller append its WHERE directly.
const char* const kRecipeRows =
    "SELECT r.recipe_id, r.need_mana, r.accessory_id, r.level, r.restriction_status, r.start_datetime, "
    "r.end_datetime, a.name AS accessory_name, a.ability_id, a.description AS accessory_detail, "
    "a.rarity AS accessory_rarity FROM m_recipe r JOIN m_accessory a ON r.accessory_id = a.accessory_id ";

}  // namespace

Recipe::Recipe() { bindUserTable("u_recipe", "recipe_material_id"); }

Recipe::~Recipe() = default;

void Recipe::setList(engine::Array* rows) { StorageModel::setList(rows); }

engine::Array* Recipe::getLimitRecipeList(const std::string& level) {
    // Bound twice below, for a period that includes both its ends.
    std::string now = ModelQuery::localNow();
    return ModelQuery::rows(std::string(kRecipeRows) +
                                "WHERE r.level <= ? AND r.restriction_status = 1 AND r.start_datetime <= ? "
                                "AND ? <= r.end_datetime ORDER BY r.end_datetime DESC",
                            {level, now, now});
}

engine::Array* Recipe::getRecipeList(const std::string& level) {
    return ModelQuery::rows(std::string(kRecipeRows) + "WHERE r.level <= ? AND r.restriction_status = 0 ORDER BY r.sort ASC",
                            {level});
}

// Matches the level exactly, where the other lists take every level up to it. The count is bound
// as an integer for LIMIT; text that is not a number becomes 0 and gives no rows.
engine::Array* Recipe::getRecipeListLimitCount(const std::string& level, const std::string& count) {
    return ModelQuery::rows(
        "SELECT a.accessory_id, a.name AS accessory_name, a.ability_id, a.rarity AS accessory_rarity FROM m_recipe r "
        "JOIN m_accessory a ON r.accessory_id = a.accessory_id WHERE r.level = ? AND r.restriction_status = 0 "
        "ORDER BY r.sort ASC LIMIT ?",
        {level, std::atoi(count.c_str())});
}

engine::Array* Recipe::getNeedMaterial(const std::string& recipeId) {
    return ModelQuery::rows(
        "SELECT c.recipe_id, c.recipe_material_id, c.need_num, m.name, m.rarity, m.race_id, m.description "
        "FROM m_recipe_composition c JOIN m_recipe_material m ON c.recipe_material_id = m.recipe_material_id "
        "WHERE c.recipe_id = ?",
        {recipeId});
}
