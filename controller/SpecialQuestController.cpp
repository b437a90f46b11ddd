/*
 * Looks up one stage row and, if it is a special quest with a restriction, writes the verdict of
 * admits() into each unit record. When the checks before the loop end the call, "usable" is not
 * written at all, so readers must not take its absence for "0".
 */
#include "controller/SpecialQuestController.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

namespace {

const int kSpecialQuest = 4;

// limitValue is an inclusive upper bound for kinds 1 and 2, the excluded race for 4 and the
// required race for 5. With kind 2 and value 10, cost 10 passes and 11 does not.
bool admits(int limitType, int limitValue, engine::Dictionary* unit) {
    switch (limitType) {
    case 1: return RowValue::intOf(unit, "rarity") <= limitValue;
    case 2: return RowValue::intOf(unit, "cost") <= limitValue;
    case 4: return RowValue::intOf(unit, "race") != limitValue;
    case 5: return RowValue::intOf(unit, "race") == limitValue;
    default: return false;  // 3 and unknown kinds admit nobody
    }
}

}  // namespace

SpecialQuestController::SpecialQuestController() = default;

SpecialQuestController::~SpecialQuestController() = default;

void SpecialQuestController::checkLimitCondition(engine::Array* units, std::string stageId) {
    if (!units || units->count() == 0) return;
    QuestStage* stages = QuestStage::getInstance();
    engine::Dictionary* row = stages->getItem("m_quest_stage.stage_id", stageId);
    const int questType = RowValue::intOf(row, "quest_type");
    const int limitType = RowValue::intOf(row, "limit_type");
    const int limitValue = RowValue::intOf(row, "limit_value");
    // The numbers are copied out before the instance is given up; afterwards row is only compared
    // with null, not read.
    QuestStage::destroyInstance();
    if (!row || questType != kSpecialQuest || limitType == 0 || limitValue == 0) return;
    for (engine::Object* o : *units) {
        auto* unit = dynamic_cast<engine::Dictionary*>(o);
        if (!unit) continue;
        unit->setObject(engine::String::create(admits(limitType, limitValue, unit) ? "1" : "0"), "usable");
    }
}
