/*
 * Reads and edits a mission record in place, looking its fields up by key on each call. The
 * methods are static and cache nothing, so what applyNextOrder writes into the record is what the
 * picture, text, parameters and ratio are built from the next time. Both reward methods branch on
 * item_type, and for type 2 on item_id as well.
 */
#include "UI/Mission/MissionRecord.h"

#include "UI/Arena/ArenaParts.h"
#include "UI/RewardThumb.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

Dictionary* MissionRecord::firstReward(Dictionary* record) { return ArenaParts::at(ArenaParts::array(record, "rewards"), 0); }

Node* MissionRecord::rewardPicture(Dictionary* entry) {
    if (!entry) return nullptr;
    const int id = RowValue::intOf(entry, "item_id");
    // These cases and those in rewardText must stay in step. An entry with item_type 2, item_id 1
    // and value 5 gives the diamond picture here and "魔石 × 5" there.
    switch (RowValue::intOf(entry, "item_type")) {
    case 1: return ArenaParts::spriteOfFrame("02_icn_money.png");
    case 2: return ArenaParts::spriteOfFrame(id == 1 ? "02_icn_diamond.png" : "02_icn_friend_point.png");
    case 3: return RewardThumb::unit(id);
    case 5: return RewardThumb::material(id);
    case 7: return RewardThumb::accessory(id);
    default: return nullptr;
    }
}

std::string MissionRecord::rewardText(Dictionary* entry) {
    if (!entry) return "";
    // The value is read both as text, shown unchanged, and as a number, which intNumberFormat
    // needs.
    const std::string value = RowValue::text(entry, "value");
    const int amount = RowValue::intOf(entry, "value");
    const int id = RowValue::intOf(entry, "item_id");
    switch (RowValue::intOf(entry, "item_type")) {
    case 1: return "ゴールド × " + N_QZ::intNumberFormat(amount);
    case 2: return id == 1 ? "魔石 × " + value : "フレンドpt × " + N_QZ::intNumberFormat(amount);
    case 3: {
        UnitMaster* masters = UnitMaster::getInstance();
        Dictionary* row = masters->getItem("m_unit.unit_id", std::to_string(id));
        // The name is copied into a string before destroyInstance, so the returned text does not
        // depend on the row afterwards.
        const std::string name = RowValue::text(row, "name");
        UnitMaster::destroyInstance();
        return name + " × " + value;
    }
    case 5:
    case 7: return value;
    default: return "";
    }
}

Dictionary* MissionRecord::reportParams(Dictionary* record) {
    Dictionary* params = Dictionary::create();
    // A key the record lacks is left out of the parameters, and a null record gives an empty
    // dictionary.
    if (Object* mission = record ? record->objectForKey("mission_id") : nullptr) params->setObject(mission, "mission");
    if (Object* order = record ? record->objectForKey("order_id") : nullptr) params->setObject(order, "order");
    return params;
}

void MissionRecord::applyNextOrder(Dictionary* record, Dictionary* data, int userValue) {
    if (!record) return;
    if (Dictionary* next = ArenaParts::dict(data, "next")) {
        for (const char* key : {"order_id", "order_value", "description", "subject"})
            if (Object* value = next->objectForKey(key)) record->setObject(value, key);
        // The flag is only lowered here: a count of 7 against a new target of 10 sets "0", while
        // 12 against 10 leaves "cleared" as it was.
        if (userValue < RowValue::intOf(next, "order_value")) record->setObject(String::create("0"), "cleared");
        // Only when both sides hold an entry: nothing to copy from or into otherwise.
        Dictionary* from = ArenaParts::at(ArenaParts::array(data, "next_rewards"), 0);
        Dictionary* into = firstReward(record);
        // Keys are copied one by one, so a key missing from the new entry keeps its old value.
        if (from && into)
            for (const char* key : {"item_type", "item_id", "value"})
                if (Object* value = from->objectForKey(key)) into->setObject(value, key);
    } else {
        record->setObject(String::create("1"), "close");
    }
    record->setObject(String::create("1"), "reset");
}

double MissionRecord::ratio(Dictionary* record) {
    const double target = RowValue::doubleOf(record, "order_value");
    // Avoids dividing by zero. The result is not clamped: 5 of 20 gives 0.25, 30 of 20 gives 1.5.
    if (target == 0) return 0;
    return RowValue::doubleOf(record, "user_value") / target;
}

}  // namespace N_UI
