/*
 * Reads the player's tutorial progress from the model's own properties and uses the tutorial id
 * found there to pick the scripted rows out of the master tables. Most lookups bind that id as a
 * query value, while the enemy, appear-time and cost tables are read without it. getUserStatus()
 * combines the checkpoint with a stage row to build a simulated status, so nothing here is written
 * back.
 */
#include "model/Tutorial.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

const int kStatusCheckpoint = 4;
const unsigned int kStatusStageRow = 2;

}  // namespace

Tutorial::Tutorial() { load("tutorial", "tutorial_id", "tutorial_id"); }

Tutorial::~Tutorial() = default;

std::string Tutorial::tutorialId() {
    // dynamic_cast gives null both for a missing property and for one that is not a text, so the
    // two cases share the fallback.
    auto* id = dynamic_cast<String*>(getProperty("tutorial_id"));
    return id ? id->str() : "";
}

int Tutorial::getCheckPoint() {
    auto* checkpoint = dynamic_cast<String*>(getProperty("checkpoint"));
    return checkpoint ? checkpoint->intValue() : 0;
}

bool Tutorial::isFinished() {
    auto* finish = dynamic_cast<String*>(getProperty("finish"));
    return finish ? finish->boolValue() : true;
}

Array* Tutorial::getInitialUnits(bool withMaterials) {
    Array* rows = queryWhere("m_tutorial_unit",
                             withMaterials ? "tutorial_id = ? AND grant_type IN ('initial', 'material')"
                                           : "tutorial_id = ? AND grant_type = 'initial'",
                             {tutorialId()});
    if (withMaterials && rows->count() > 0) {
        // Rotates the first row to the end, so A, B, C becomes B, C, A. The extra retain keeps the
        // row alive between leaving the array and entering it again; the release afterwards
        // balances it.
        Object* head = rows->Array::objectAtIndex(0);
        head->retain();
        rows->Array::removeObjectAtIndex(0);
        rows->Array::addObject(head);
        head->release();
    }
    return rows;
}

Array* Tutorial::getTutoUnits(const std::string& grantType) {
    return queryWhere("m_tutorial_unit", "tutorial_id = ? AND grant_type = ?", {tutorialId(), grantType});
}

Array* Tutorial::getDragons() { return getTutoUnits("select"); }

Array* Tutorial::getHelper() { return queryWhere("m_tutorial_battle_helper", "tutorial_id = ?", {tutorialId()}); }

int Tutorial::getUnitTotalExp(const std::string&) {
    int total = 0;
    // The stage argument is unnamed and unused, so the sum is the same for every caller.
    for (Object* o : queryWhere("m_tutorial_quest_stage", "tutorial_id = ?", {tutorialId()})->objects())
        total += RowValue::intOf(dynamic_cast<Dictionary*>(o), "unit_exp");
    return total;
}

Dictionary* Tutorial::getUserStatus(bool next) {
    Array* stages = queryWhere("m_tutorial_quest_stage", "tutorial_id = ?", {tutorialId()});
    // Experience starts at 1 and the other totals at 0; these are the values returned until the
    // checkpoint condition below is met.
    int exp = 1, money = 0, mana = 0, stamina = 0;
    // With next set, the status is computed as if one more checkpoint had been passed: stored
    // checkpoint 4 gives 5, which is above 4 and adds the rewards, while without the flag 4 adds
    // nothing. The row count is tested too, because index 2 needs at least three stages.
    int checkpoint = getCheckPoint() + (next ? 1 : 0);
    // Past the first battle the status carries that battle's rewards.
    if (checkpoint > kStatusCheckpoint && stages->count() > kStatusStageRow) {
        auto* stage = dynamic_cast<Dictionary*>(stages->Array::objectAtIndex(kStatusStageRow));
        exp += RowValue::intOf(stage, "user_exp");
        money += RowValue::intOf(stage, "money");
        mana += RowValue::intOf(stage, "village_point");
        stamina += RowValue::intOf(stage, "stamina");
    }
    Dictionary* status = Dictionary::create();
    status->setObject(String::create(std::to_string(exp)), "exp");
    status->setObject(String::create(std::to_string(stamina)), "spend_stamina");
    status->setObject(String::create(std::to_string(money)), "money");
    status->setObject(String::create(std::to_string(mana)), "mana");
    return status;
}

Dictionary* Tutorial::getQuestStageMaster(const std::string& stageId) {
    return RowValue::first(
        queryWhere("m_tutorial_quest_stage", "tutorial_id = ? AND tutorial_stage_id = ?", {tutorialId(), stageId}));
}

Array* Tutorial::getEnemyDeck() { return query("m_tutorial_battle_enemy_unit"); }

// Filtered by stage alone, as getCostLv() is, so rows are not narrowed to the current tutorial.
Array* Tutorial::getApperTime(const std::string& stageId) {
    return queryWhere("m_tutorial_battle_stage_appear_time", "stage_id = ?", {stageId});
}

Array* Tutorial::getCostLv(const std::string& stageId) {
    return queryWhere("m_tutorial_battle_cost_lv", "stage_id = ?", {stageId});
}

Array* Tutorial::getFirstDLUnits() { return queryWhere("m_tutorial_download", "tutorial_id = ?", {tutorialId()}); }

Array* Tutorial::selfQuery(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }
