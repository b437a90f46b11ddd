/*
 * Keeps candidates in memory and fills in unit master values on reading, with one query per row
 * that has a unit_id. mergeDictionary writes into the stored rows themselves, so a later read
 * repeats the queries and overwrites the same keys.
 */
#include "model/HelperListModel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/ModelContainer.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"

using engine::Array;
using engine::Dictionary;

HelperListModel::HelperListModel() = default;

HelperListModel::~HelperListModel() = default;

void HelperListModel::setList(Array* rows) { Model::setList(rows); }

Array* HelperListModel::getList() {
    Array* list = Model::getList();
    if (!list || list->count() == 0) return nullptr;
    for (engine::Object* o : list->objects()) {
        auto* helper = dynamic_cast<Dictionary*>(o);
        std::string unitId;
        if (!helper || !RowValue::has(helper, "unit_id")) continue;
        unitId = RowValue::text(helper, "unit_id");
        Dictionary* master = ModelQuery::row("SELECT cost, rarity, race_id FROM m_unit WHERE unit_id = ?", {unitId});
        // A unit unknown to the master keeps its row as it came; the candidate stays in the list.
        if (master) mergeDictionary(helper, master);
    }
    return list;
}
