/*
 * Prepares unit lists for evolution: getList splits units by use, getToEvoUnitId marks both halves
 * with canEvo, and mergeAll joins them again. The steps pass the same unit dictionaries along, so
 * the marks appear in the caller's rows too. Unit ids are bound as values, whereas query() runs
 * the text it is given.
 */
#include "model/Mix.h"

#include <set>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

Mix::Mix() = default;

Mix::~Mix() = default;

Array* Mix::query(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }

Array* Mix::getUnitEvoMaterialMasterData(const std::string& baseUnitId) {
    if (baseUnitId.empty()) return nullptr;
    return DataManager::getInstance()->select_ar(
        "SELECT e.evo_unit_id, e.unit_id_1, e.unit_id_2, e.unit_id_3, e.unit_id_4, e.unit_id_5, u.hp, u.cost, u.atk "
        "FROM m_unit_evo_materials e INNER JOIN m_unit u ON e.evo_unit_id = u.unit_id WHERE e.base_unit_id = ?",
        {SqlValue(baseUnitId)});
}

Array* Mix::getUnitEvoMaterialMasterData(Array* units) {
    if (!units || units->count() == 0) return nullptr;
    SqlValues values;
    std::string marks;
    for (engine::Object* o : *units) {
        values.emplace_back(RowValue::text(dynamic_cast<Dictionary*>(o), "unit_id"));
        // One mark per unit keeps the text in step with values: three units give "?,?,?". Repeated
        // kinds make no difference inside IN.
        marks += marks.empty() ? "?" : ",?";
    }
    std::string sql =
        "SELECT base_unit_id AS unit_id FROM m_unit_evo_materials WHERE base_unit_id IN (" + marks + ")";
    return DataManager::getInstance()->select_ar(sql.c_str(), values);
}

Dictionary* Mix::getUnitData(const std::string& unitId) {
    return RowValue::first(DataManager::getInstance()->select_ar(
        "SELECT rarity, race_id FROM m_unit WHERE unit_id = ? LIMIT 1", {SqlValue(unitId)}));
}

void Mix::makeEvoCache(Dictionary* unit) {
    if (!unit) return;
    // A kind without an evolution row gets no new "evo" entry.
    if (Dictionary* first = RowValue::first(getUnitEvoMaterialMasterData(RowValue::text(unit, "unit_id"))))
        unit->setObject(first, "evo");
}

Dictionary* Mix::getList(Array* units) {
    // Both arrays are created even for null units, so readers of the split find both keys.
    Array* inUsing = Array::create();
    Array* notInUsing = Array::create();
    if (units)
        for (engine::Object* o : *units) {
            auto* unit = dynamic_cast<Dictionary*>(o);
            if (!unit) continue;
            (RowValue::intOf(unit, "is_using") == 1 ? inUsing : notInUsing)->addObject(unit);
        }
    Dictionary* split = Dictionary::create();
    split->setObject(inUsing, "inUsing");
    split->setObject(notInUsing, "notInUsing");
    return split;
}

Dictionary* Mix::getToEvoUnitId(Dictionary* split) {
    if (!split) return split;
    for (const char* side : {"inUsing", "notInUsing"}) {
        auto* units = dynamic_cast<Array*>(split->objectForKey(side));
        // An empty side costs no query; a filled side is looked up in one query rather than one
        // per unit.
        if (!units || units->count() == 0) continue;
        mergeEvoMasterData(units, getUnitEvoMaterialMasterData(units));
    }
    return split;
}

void Mix::mergeEvoMasterData(Array* units, Array* evolvable) {
    if (!units) return;
    std::set<std::string> kinds;
    // Null rows leave kinds empty, and then each unit is marked "0". canEvo tells that an
    // evolution row exists, not that the player owns the materials.
    if (evolvable)
        for (engine::Object* o : *evolvable) kinds.insert(RowValue::text(dynamic_cast<Dictionary*>(o), "unit_id"));
    for (engine::Object* o : *units) {
        auto* unit = dynamic_cast<Dictionary*>(o);
        if (!unit) continue;
        bool canEvo = kinds.count(RowValue::text(unit, "unit_id")) != 0;
        unit->setObject(String::create(canEvo ? "1" : "0"), "canEvo");
    }
}

Array* Mix::mergeAll(Dictionary* split) {
    if (!split) return nullptr;
    auto* inUsing = dynamic_cast<Array*>(split->objectForKey("inUsing"));
    auto* notInUsing = dynamic_cast<Array*>(split->objectForKey("notInUsing"));
    if (inUsing && notInUsing) {
        // Extends the split's own array: 3 in use and 2 others give 5, and a second call on the
        // same split would append the 2 again.
        inUsing->addObjectsFromArray(notInUsing);
        return inUsing;
    }
    return inUsing ? inUsing : notInUsing;
}

ModelContainer* Mix::mergeAllWithSorted(ModelContainer* list, const std::string& key, bool descending) {
    // DESC is written out for is_using, which leaves descending to govern key. The table prefix
    // requires a list whose statement includes u_unitbox.
    if (list) list->sort("u_unitbox.is_using DESC, " + key, descending);
    return list;
}

Array* Mix::filter(ModelContainer* list) {
    static const char* const kKeys[] = {
        "unit_uid", "unit_id", "unit_type", "level", "exp", "atk", "hp", "unit_skill_level", "favorite_flg",
        "is_using", "is_new", "name", "cost", "rarity", "race_id", "max_level", "growth_pattern_id",
        "growth_type_id", "leader_skill_id", "hp_max", "atk_max", "skill_name", "skill_effect",
        "leader_skill_name", "leader_skill_effect", "description"};
    Array* result = Array::create();
    if (!list) return result;
    // Counting comes before the index reads because a table list may check indexes against its
    // cached count, as MasterContainer does.
    unsigned int n = list->count();
    for (unsigned int i = 0; i < n; ++i) {
        auto* row = dynamic_cast<Dictionary*>(list->objectAtIndex(i, true));
        // A missing row ends the copying; the rows gathered so far are returned.
        if (!row) break;
        Dictionary* copy = Dictionary::create();
        for (const char* key : kKeys) {
            engine::Object* value = row->objectForKey(key);
            // Readers find an entry for each key; note that a missing name or description also
            // becomes the text "0".
            copy->setObject(value ? value : String::create("0"), key);
        }
        result->addObject(copy);
    }
    return result;
}
