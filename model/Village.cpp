/*
 * Reads and writes the buildings in u_village, and looks up in the m_village_condition tables what
 * a level requires. A building is addressed by village_type together with village_type_id, so an
 * update, removal or lookup of one building needs both. The constructor replaces the model's list
 * with a BuildingContainer, which brings that rule to removals through the list. Updates and
 * lookups go straight to the database through ModelQuery with bound texts.
 */
#include "model/Village.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/ModelContainer.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;

namespace {

// The building list: rows are identified by the pair (village_type, village_type_id), so
// removing one building never removes another type's building with the same id.
class BuildingContainer : public ModelContainer {
public:
    BuildingContainer(StorageModel* owner)
        : ModelContainer("u_village", "village_type_id", "u_village.village_type_id", owner) {}

    void removeObject(Object* object, bool = true) override {
        auto* row = dynamic_cast<Dictionary*>(object);
        // A row lacking either half of the key is ignored, since it could not name one building.
        if (!row || !RowValue::has(row, "village_type") || !RowValue::has(row, "village_type_id")) return;
        std::string type = RowValue::text(row, "village_type"), id = RowValue::text(row, "village_type_id");
        write("DELETE FROM u_village WHERE village_type = ? AND village_type_id = ?", {type, id});
    }
};

const char* const kBuildingColumns = "SELECT village_type, village_type_id, level, value FROM u_village";

}  // namespace

Village::Village() {
    load("village", "village_type_id", "u_village.village_type_id");
    // The list held so far is released before the pointer is overwritten, or its reference would
    // be lost.
    engine::safeRelease(m_list);
    m_list = new BuildingContainer(this);
    m_list->count();
}

Village::~Village() = default;

void Village::setList(Array* rows) { StorageModel::setList(rows); }

Array* Village::getAllList() { return ModelQuery::rows(kBuildingColumns); }

void Village::updateItem(Dictionary* building) {
    if (!building || building->count() == 0) return;
    std::string type, id, level, value;
    type = RowValue::text(building, "village_type");
    id = RowValue::text(building, "village_type_id");
    level = RowValue::text(building, "level");
    value = RowValue::text(building, "value");
    // UPDATE touches existing rows only: a pair not yet in u_village changes nothing and is not
    // added.
    ModelQuery::write("UPDATE u_village SET level = ?, value = ? WHERE village_type = ? AND village_type_id = ?",
                      {level, value, type, id});
}

// The level is stored as the dictionary gives it and not raised by one here, so the caller must
// put the new level in first. Unlike in updateItem, the value column stays untouched.
void Village::levelup(Dictionary* building) {
    if (!building || building->count() == 0) return;
    std::string type, id, level;
    type = RowValue::text(building, "village_type");
    id = RowValue::text(building, "village_type_id");
    level = RowValue::text(building, "level");
    ModelQuery::write("UPDATE u_village SET level = ? WHERE village_type = ? AND village_type_id = ?",
                      {level, type, id});
}

Dictionary* Village::getData(const std::string& villageType, const std::string& villageTypeId) {
    return ModelQuery::row(std::string(kBuildingColumns) + " WHERE village_type = ? AND village_type_id = ?",
                           {villageType, villageTypeId});
}

Dictionary* Village::getLevelupCondition(const std::string& villageType, const std::string& villageTypeId,
                                         const std::string& level) {
    return ModelQuery::row("SELECT condition_id, level, need_point FROM m_village_condition "
                           "WHERE village_type = ? AND village_type_id = ? AND level = ?",
                           {villageType, villageTypeId, level});
}

Array* Village::getLevelupConditionDetail(const std::string& conditionId, const std::string& conditionType) {
    std::string sql =
        "SELECT condition_id, condition_index, condition_type, condition_value FROM m_village_condition_detail "
        "WHERE condition_id = ?";
    SqlValues values{conditionId};
    // An empty type selects details of every type. Otherwise the type is added after conditionId,
    // because values are bound in the order of the placeholders.
    if (!conditionType.empty()) {
        sql += " AND condition_type = ?";
        values.emplace_back(conditionType);
    }
    return ModelQuery::rows(sql + " ORDER BY condition_index", values);
}

Dictionary* Village::getVillageMaxLevel(const std::string& villageType, const std::string& villageTypeId,
                                        const std::string& conditionType, const std::string& value) {
    // If levels 2, 3 and 4 need 10, 20 and 30 of the given type, a value of 25 matches the first
    // two, and the descending order picks level 3. The tests on md in the WHERE part drop
    // conditions without a matching detail, despite the outer join.
    return ModelQuery::row(
        "SELECT m.condition_id, m.level FROM m_village_condition AS m LEFT OUTER JOIN m_village_condition_detail AS md "
        "ON m.condition_id = md.condition_id WHERE m.village_type = ? AND m.village_type_id = ? "
        "AND md.condition_type = ? AND md.condition_value <= ? ORDER BY m.level DESC LIMIT 1",
        {villageType, villageTypeId, conditionType, value});
}
