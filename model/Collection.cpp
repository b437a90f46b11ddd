/*
 * Holds the entries of the unit book and supplies the joined statement that reads them for
 * display. The constructor sets the table, its key and the sort column. Since unit_id occurs in
 * several of the joined tables, lookups name the key with its table, u_collection.unit_id.
 * Changing the loved flag means fetching the row from the list, altering it and adding it back.
 */
#include "model/Collection.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"

using engine::Dictionary;

Collection::Collection() { load("collection", "unit_id", "u_unitbox.unit_id"); }

Collection::~Collection() = default;

void Collection::setList(engine::Array* entries) { StorageModel::setList(entries); }

ModelContainer* Collection::getList() { return StorageModel::getList(); }

// Overwrites sql and ignores the prefix. The joins are left outer, so an entry stays in the list
// when no unit of the kind is owned or a master row is missing; those columns are then null. In
// the subquery, unit_uid+0 forces numeric order: 9 comes before 10, while as text 10 would come
// first.
void Collection::mergeSql(const std::string&, std::string& sql) {
    // One owned unit per kind: joining every owned unit would list a kind owned twice twice and
    // push other kinds past the end of the list, whose length is the number of entries.
    sql =
        "SELECT u_collection.unit_id, u_collection.loved_flg, u_collection.ability_1, u_collection.ability_2, "
        "u_collection.ability_3, u_collection.level, u_collection.is_new, u_unitbox.unit_skill_level, "
        "u_unitbox.exp, u_unitbox.atk, u_unitbox.hp, u_unitbox.favorite_flg, u_unitbox.is_using, m_unit.name, "
        "m_unit.unit_type, m_unit.rarity, m_unit.race_id, m_unit.cost, m_unit.max_level, m_unit.atk_max, "
        "m_unit.hp_max, m_unit.growth_pattern_id, m_unit.growth_type_id, m_unit.skill_name, m_unit.description, "
        "m_unit.skill_description AS skill_effect, m_unit_leader_skill.name AS leader_skill_name, "
        "m_unit_leader_skill.description AS leader_skill_effect, m_unit_sell_base.money AS sell_base_money, "
        "m_unit_tribe.tribe_id, m_unit_tribe.name AS tribe, m_unit_continent.continent_id, "
        "m_unit_continent.name AS continent "
        "FROM u_collection "
        "LEFT OUTER JOIN u_unitbox ON u_unitbox.unit_uid = (SELECT owned.unit_uid FROM u_unitbox AS owned "
        "WHERE owned.unit_id = u_collection.unit_id ORDER BY owned.unit_uid+0 ASC LIMIT 1) "
        "LEFT OUTER JOIN m_unit ON u_collection.unit_id = m_unit.unit_id "
        "LEFT OUTER JOIN m_unit_leader_skill ON m_unit.leader_skill_id = m_unit_leader_skill.leader_skill_id "
        "LEFT OUTER JOIN m_unit_sell_base ON m_unit.rarity = m_unit_sell_base.rarity "
        "LEFT OUTER JOIN m_unit_tribe ON m_unit.tribe_id = m_unit_tribe.tribe_id "
        "LEFT OUTER JOIN m_unit_continent ON m_unit.continent_id = m_unit_continent.continent_id";
}

// There is no null test because a missing entry relies on intOf reading a null row as 0.
int Collection::getLovedFlg(std::string unitId) {
    return RowValue::intOf(getItem("u_collection.unit_id", unitId), "loved_flg");
}

void Collection::setLovedFlg(std::string unitId, std::string flag) {
    Dictionary* row = m_list->objectForKeyAndValue("u_collection.unit_id", unitId, false);
    if (!row) return;
    // The key is set under its plain column name, beside the qualified name used for the lookup,
    // before the row goes back to the list.
    row->setObject(engine::String::create(unitId), "unit_id");
    row->setObject(engine::String::create(flag), "loved_flg");
    m_list->addObject(row);
}

// n counts from 1 and forms the column name, so 2 reads ability_2. The joined statement selects
// only ability_1 to ability_3.
bool Collection::hasAbility(std::string unitId, int n) {
    return RowValue::boolOf(getItem("u_collection.unit_id", unitId), "ability_" + std::to_string(n));
}
