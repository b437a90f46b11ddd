/*
 * Turns a unit skill row into typed fields: create makes an autoreleased record with the defaults,
 * and fill overwrites only those whose column the row has.
 */
#include "model/UnitSkillContainer.h"

#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

UnitSkillContainer* UnitSkillContainer::create() {
    auto* record = new UnitSkillContainer();
    record->init();
    record->autorelease();
    return record;
}

void UnitSkillContainer::fill(const engine::Dictionary* row) {
    if (!row) return;
    auto setInt = [row](const char* key, int& field) {
        if (RowValue::has(row, key)) field = RowValue::intOf(row, key);
    };
    auto setFloat = [row](const char* key, float& field) {
        if (RowValue::has(row, key)) field = RowValue::floatOf(row, key);
    };
    setInt("skill_id", skill_id);
    setInt("skill_type", skill_type);
    setInt("target_type", target_type);
    setInt("target_filter", target_filter);
    // A fresh record keeps -1 rather than 0 when the row lacks this column, so the skill falls
    // back to its user's element.
    setInt("element", element);
    setInt("repeat", repeat);
    setFloat("duration", duration);
    setFloat("force", force);
    setFloat("variance", variance);
    setFloat("reserve", reserve);
    if (RowValue::has(row, "description")) description = RowValue::text(row, "description");
}
