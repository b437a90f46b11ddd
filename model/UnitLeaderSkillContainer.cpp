/*
 * Copies a leader skill row into plain fields, so that users need not read texts by column name.
 * create gives an autoreleased record holding the defaults, and fill then overwrites those for
 * which the row has something.
 */
#include "model/UnitLeaderSkillContainer.h"

#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

UnitLeaderSkillContainer* UnitLeaderSkillContainer::create() {
    auto* record = new UnitLeaderSkillContainer();
    record->init();
    record->autorelease();
    return record;
}

// On a record that was filled before, a column the row lacks leaves the earlier value standing, so
// use a fresh record for each row.
void UnitLeaderSkillContainer::fill(const engine::Dictionary* row) {
    if (!row) return;
    if (RowValue::has(row, "name")) name = RowValue::text(row, "name");
    if (RowValue::has(row, "description")) description = RowValue::text(row, "description");
    if (RowValue::has(row, "condition_type")) condition_type = RowValue::intOf(row, "condition_type");
    if (RowValue::has(row, "condition_param")) condition_param = RowValue::floatOf(row, "condition_param");
    if (RowValue::has(row, "activate_target")) activate_target = RowValue::intOf(row, "activate_target");
    // The key must match the column name letter for letter, since a mismatch counts as absent and
    // silently leaves the flag as it was.
    auto setFlag = [row](const char* key, bool& field) {
        if (RowValue::has(row, key)) field = RowValue::boolOf(row, key);
    };
    setFlag("target_fire", target_fire);
    setFlag("target_warter", target_warter);
    setFlag("target_wood", target_wood);
    setFlag("target_light", target_light);
    setFlag("target_dark", target_dark);
    // Only non-empty texts set a bonus; an empty one keeps 0.
    auto setBonus = [row](const char* key, float& field) {
        if (!RowValue::text(row, key).empty()) field = RowValue::floatOf(row, key);
    };
    setBonus("effect_hp", effect_hp);
    setBonus("effect_atk", effect_atk);
    setBonus("effect_def", effect_def);
    setBonus("effect_atksp", effect_atksp);
    setBonus("effect_movsp", effect_movsp);
    setBonus("effect_critical", effect_critical);
    setBonus("effect_gaugesp", effect_gaugesp);
    setBonus("effect_respawnsp", effect_respawnsp);
    setBonus("effect_getenergy", effect_getenergy);
    setBonus("effect_atktower", effect_atktower);
}
