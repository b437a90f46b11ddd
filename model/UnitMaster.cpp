/*
 * Reads the unit master and the tables around it, and returns rows as dictionaries keyed by column
 * name or alias. Lookups that need joins or chosen columns build their SQL here and send it to
 * DataManager, while simpler ones go through the inherited getItem and queryWhere. Ids are turned
 * into integers before they are bound in the SQL written here. mergeMasterData works the other way
 * round: it writes master texts into a dictionary the caller passes in.
 */
#include "model/UnitMaster.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

using engine::Array;
using engine::Dictionary;

namespace {

// Several joined tables have a name or description column of their own, so these get aliases;
// without them they would share one key with the unit's own name or description in the result.
const char* const kDetailColumns =
    "m_unit.unit_id,m_unit.unit_type,m_unit.name,m_unit.atk,m_unit.hp,m_unit.rarity,m_unit.race_id,"
    "m_unit.cost,m_unit.max_level,m_unit.max_skill_level,m_unit.atk_max,m_unit.hp_max,"
    "m_unit.growth_pattern_id,m_unit.growth_type_id,m_unit.atk_type,m_unit.atk_spd,m_unit.atk_delay,"
    "m_unit.ability_1,m_unit.ability_2,m_unit.ability_3,m_unit.skill_name AS skill_name,"
    "m_unit.skill_description AS skill_effect,m_unit.description,"
    "m_unit_leader_skill.name AS leader_skill_name,m_unit_leader_skill.description AS leader_skill_effect,"
    "m_unit_sell_base.money AS sell_base_money,m_unit.unitget_serif, m_unit_type.type_name, "
    "m_unit_continent.name AS continent, m_unit_tribe.name AS tribe";

// Outer joins keep the unit's row even when a joined table has no match, for example for a unit
// without a leader skill, whose joined columns then come back as NULL.
const char* const kDetailJoins =
    "LEFT OUTER JOIN m_unit_leader_skill ON m_unit.leader_skill_id=m_unit_leader_skill.leader_skill_id "
    "LEFT OUTER JOIN m_unit_sell_base ON m_unit.rarity=m_unit_sell_base.rarity "
    "LEFT OUTER JOIN m_unit_type ON m_unit.unit_type = m_unit_type.unit_type "
    "LEFT OUTER JOIN m_unit_tribe ON m_unit.tribe_id = m_unit_tribe.tribe_id "
    "LEFT OUTER JOIN m_unit_continent ON m_unit.continent_id = m_unit_continent.continent_id";

// "= ?" for one id, "IN (?,?,...)" for several; the ids are bound as numbers.
std::string idCondition(Array* ids, SqlValues& values) {
    // The placeholders are counted from values, so it must come in empty, and ids must hold at
    // least one entry; both callers make sure of that. Three ids give "unit_id IN (?,?,?)" with
    // three bound numbers.
    for (engine::Object* o : *ids) values.emplace_back(RowValue::intOf(o));
    if (values.size() == 1) return "unit_id = ?";
    std::string marks;
    for (size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
    return "unit_id IN (" + marks + ")";
}

}  // namespace

UnitMaster::UnitMaster() { bindMasterTable("m_unit", "unit_id"); }

UnitMaster::~UnitMaster() = default;

// An int argument is a position and a text argument an id, so the type passed decides which
// meaning applies.
Dictionary* UnitMaster::getUnitItem(int index) { return Model::getItem(index); }

Dictionary* UnitMaster::getUnitItem(const char* unitId) {
    // The kind is matched by its integer reading, so "012" and "12abc" both name unit 12.
    int id = atoi(unitId ? unitId : "");
    std::string sql = std::string("SELECT ") + kDetailColumns + " FROM m_unit " + kDetailJoins +
                      " WHERE m_unit.unit_id = ?";
    return RowValue::first(DataManager::getInstance()->select_ar(sql.c_str(), {SqlValue(id)}));
}

Dictionary* UnitMaster::getLeaderSkillData(std::string leaderSkillId) {
    // atoi reads an empty text as 0, so without this check a missing leader skill would be looked
    // up as id 0.
    if (leaderSkillId.empty()) return nullptr;
    return RowValue::first(queryWhere("m_unit_leader_skill", "leader_skill_id = ?",
                                      {SqlValue(atoi(leaderSkillId.c_str()))}));
}

engine::String* UnitMaster::getUnitTypeName(std::string unitType) {
    Dictionary* row = RowValue::first(queryWhere("m_unit_type", "unit_type = ?", {SqlValue(atoi(unitType.c_str()))}));
    if (!row) return nullptr;
    return engine::String::create(RowValue::text(row, "type_name"));
}

Dictionary* UnitMaster::getDataForTutorial(std::string unitId) {
    const char* sql =
        "SELECT unit_id, unit_size, name, description, skill_serif AS unit_skill_serif, serif_win, serif_sortie, "
        "cost, move_spd, atk_type, atk_element, def_element, race_id, rarity, atk_range, atk_spd, atk_delay, "
        "leader_skill_id, unit_skill_ids, unit_skill_effect_id, ability_1, ability_2, ability_3, skill_name, "
        "skill_gauge AS unit_skill_gauge, respawn_delay, knockback_hp, unit_type, attack_se, hit_se "
        "FROM m_unit WHERE unit_id = ?";
    return RowValue::first(DataManager::getInstance()->select_ar(sql, {SqlValue(atoi(unitId.c_str()))}));
}

void UnitMaster::mergeMasterData(Dictionary* unit) {
    if (!unit) return;
    std::string unitId = RowValue::text(unit, "unit_id");
    // In the helper entries this serves, "name" is the name of the helper's owner.
    if (engine::Object* name = unit->objectForKey("name")) unit->setObject(name, "user_name");

    // When the kind is unknown the unit keeps its own unit_type and skill texts, but the leader
    // skill keys below are still written, so readers find them in either case.
    Dictionary* master = getItem("unit_id", unitId);
    Dictionary* leader = nullptr;
    if (master) {
        auto copy = [unit, master](const char* from, const char* to) {
            if (engine::Object* v = master->objectForKey(from)) unit->setObject(v, to);
        };
        copy("unit_type", "unit_type");
        copy("skill_name", "skill_name");
        // The master column skill_description goes under skill_effect, the same key the joined
        // detail row uses.
        copy("skill_description", "skill_effect");
        leader = getLeaderSkillData(RowValue::text(master, "leader_skill_id"));
    }
    if (leader) {
        unit->setObject(engine::String::create(RowValue::text(leader, "name")), "leader_skill_name");
        unit->setObject(engine::String::create(RowValue::text(leader, "skill_kind")), "leader_skill_kind");
        unit->setObject(engine::String::create(RowValue::text(leader, "description")), "leader_skill_effect");
    } else {
        unit->setObject(engine::String::create(""), "leader_skill_name");
        unit->setObject(engine::String::create(""), "leader_skill_kind");
        // The text is Japanese for "none"; a unit whose leader skill id is empty or unknown gets
        // it.
        unit->setObject(engine::String::create("なし"), "leader_skill_effect");
    }
}

Array* UnitMaster::selfQuery(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }

// A row matches once however often its id is given, and unknown ids match nothing, so the result
// can be shorter than unitIds. It follows id order, not the order passed in.
Array* UnitMaster::getUnitNameList(Array* unitIds) {
    if (!unitIds || unitIds->count() == 0) return Array::create();
    SqlValues values;
    std::string condition = idCondition(unitIds, values);
    std::string sql = "SELECT name FROM m_unit WHERE " + condition + " ORDER BY unit_id ASC";
    return DataManager::getInstance()->select_ar(sql.c_str(), values);
}

Array* UnitMaster::getUnitInfoList(Array* unitIds) {
    if (!unitIds || unitIds->count() == 0) return Array::create();
    SqlValues values;
    std::string condition = idCondition(unitIds, values);
    std::string sql = "SELECT unit_id, unit_type, name, cost, atk, hp, rarity, race_id FROM m_unit WHERE " + condition;
    return DataManager::getInstance()->select_ar(sql.c_str(), values);
}
