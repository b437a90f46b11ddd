/*
 * Turns an ability row into typed fields, splitting the effect list into integers on the way.
 */
#include "model/UnitAbilityContainer.h"

#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

UnitAbilityContainer* UnitAbilityContainer::create() {
    auto* record = new UnitAbilityContainer();
    record->init();
    // The reference from new is handed to the autorelease pool, so a caller that keeps the record
    // must retain it.
    record->autorelease();
    return record;
}

std::vector<int> UnitAbilityContainer::parseEffectIds(const std::string& text) {
    std::vector<int> ids;
    size_t start = 0;
    // For "3,,7," the tokens are "3", "" and "7", giving 3, 0, 7; start then equals the size and
    // the loop ends.
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        size_t end = comma == std::string::npos ? text.size() : comma;
        ids.push_back(atoi(text.substr(start, end - start).c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

void UnitAbilityContainer::fill(const engine::Dictionary* row) {
    if (!row) return;
    // Each column is tested first, so an absent one keeps the field's current value.
    if (RowValue::has(row, "ability_id")) ability_id = RowValue::intOf(row, "ability_id");
    if (RowValue::has(row, "name")) name = RowValue::text(row, "name");
    if (RowValue::has(row, "description")) description = RowValue::text(row, "description");
    if (RowValue::has(row, "trigger_type")) trigger_type = RowValue::intOf(row, "trigger_type");
    if (RowValue::has(row, "trigger_rate")) trigger_rate = RowValue::floatOf(row, "trigger_rate");
    if (RowValue::has(row, "effect_ids")) effect_ids = parseEffectIds(RowValue::text(row, "effect_ids"));
}
