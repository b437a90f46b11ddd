/*
 * Builds effect records and copies row columns into them through two small helpers, one for
 * integers and one for floats.
 */
#include "model/UnitAbilityEffectContainer.h"

#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

UnitAbilityEffectContainer* UnitAbilityEffectContainer::create() {
    auto* record = new UnitAbilityEffectContainer();
    record->init();
    record->autorelease();
    return record;
}

void UnitAbilityEffectContainer::fill(const engine::Dictionary* row) {
    if (!row) return;
    // The field is taken by reference and written only when the row has the column, so defaults
    // such as element -1 survive a partial row.
    auto setInt = [row](const char* key, int& field) {
        if (RowValue::has(row, key)) field = RowValue::intOf(row, key);
    };
    auto setFloat = [row](const char* key, float& field) {
        if (RowValue::has(row, key)) field = RowValue::floatOf(row, key);
    };
    setInt("ability_effect_id", ability_effect_id);
    setInt("ability_type", ability_type);
    setInt("target_type", target_type);
    setInt("target_filter", target_filter);
    setInt("element", element);
    setFloat("duration", duration);
    setFloat("force", force);
    setFloat("variance", variance);
    setFloat("reserve", reserve);
}
