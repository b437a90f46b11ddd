/*
 * Keeps counts in u_recipe_material by direct statements, and reads m_recipe_material and
 * m_recipe_composition for display data. addItem reads the stored row first to choose between an
 * insert and a capped update; useItem and updateItem send an UPDATE alone, so they change nothing
 * for a material without a row.
 */
#include "model/Material.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"

using engine::Array;
using engine::Dictionary;

Material::Material() { bindUserTable("u_recipe_material", "recipe_material_id"); }

Material::~Material() = default;

void Material::setList(Array* rows) { StorageModel::setList(rows); }

void Material::addItem(const std::string& recipeMaterialId, const std::string& num) {
    Dictionary* stored = getUserMaterial(recipeMaterialId);
    // Null and an empty dictionary both count as no row yet.
    if (!stored || stored->count() == 0) {
        ModelQuery::write("INSERT INTO u_recipe_material (recipe_material_id, num) VALUES (?, ?)",
                          {recipeMaterialId, num});
        return;
    }
    int current = RowValue::intOf(stored, "num");
    if (current >= kMaxCount) return;
    int amount = std::atoi(num.c_str());
    // Cuts the addition to the room left: with 995 stored and num "10", amount becomes 4 and the
    // count ends at 999. Text that is no number adds 0.
    if (amount > kMaxCount - current) amount = kMaxCount - current;
    ModelQuery::write("UPDATE u_recipe_material SET num = num + ? WHERE recipe_material_id = ?",
                      {amount, recipeMaterialId});
}

void Material::useItem(const std::string& recipeMaterialId, const std::string& num) {
    ModelQuery::write("UPDATE u_recipe_material SET num = num - ? WHERE recipe_material_id = ?",
                      {std::atoi(num.c_str()), recipeMaterialId});
}

void Material::updateItem(Dictionary* material) {
    if (!material || material->count() == 0) return;
    std::string id, num;
    // Both keys are required; a dictionary lacking either is ignored.
    if (!RowValue::has(material, "recipe_material_id") || !RowValue::has(material, "num")) return;
    id = RowValue::text(material, "recipe_material_id");
    num = RowValue::text(material, "num");
    ModelQuery::write("UPDATE u_recipe_material SET num = ? WHERE recipe_material_id = ?", {num, id});
}

Dictionary* Material::getUserMaterial(const std::string& recipeMaterialId) {
    return ModelQuery::row("SELECT recipe_material_id, num FROM u_recipe_material WHERE recipe_material_id = ?",
                           {recipeMaterialId});
}

Dictionary* Material::getMaterial(const std::string& recipeMaterialId) {
    return ModelQuery::row("SELECT recipe_material_id, name, rarity, race_id, description FROM m_recipe_material "
                           "WHERE recipe_material_id = ?",
                           {recipeMaterialId});
}

Array* Material::getRecipeMaterialMasterData(const std::string& recipeId) {
    // The inner join leaves out an ingredient without a material master. need_num comes from the
    // recipe's composition row, not from the player's box.
    return ModelQuery::rows(
        "SELECT m.recipe_material_id, m.name, c.need_num, m.rarity, m.description FROM m_recipe_composition c "
        "JOIN m_recipe_material m ON c.recipe_material_id = m.recipe_material_id WHERE c.recipe_id = ?",
        {recipeId});
}

Array* Material::getUserMaterialInfoList() {
    // The outer join keeps an owned material without a master. Its master columns,
    // recipe_material_id included, are then NULL, and SQLite sorts such a row first.
    return ModelQuery::rows(
        "SELECT m.recipe_material_id, m.name, m.rarity, m.race_id, m.description, u.num FROM u_recipe_material u "
        "LEFT JOIN m_recipe_material m ON u.recipe_material_id = m.recipe_material_id "
        "ORDER BY m.recipe_material_id ASC");
}
