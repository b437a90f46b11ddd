/*
 * Serves opened stages from a wide join of user and master tables, and answers reward, enemy and
 * mission questions by direct master queries. unlockStages writes each new stage's area into the
 * user row; the area list, and through it the sub quest count, filters on that column. Special
 * quest texts go through specialQuestRow, which turns away other stages, after which the limit and
 * rule texts have their placeholder filled by fillConversion. Methods returning a single String
 * give null when no row matches, so callers must check.
 */
#include "model/QuestStage.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

// Ends right after the joins so that callers can append their own WHERE. Left joins keep a stage
// without a limit, effect or battle row; those columns are then null.
const char* const kJoinedStage =
    "SELECT u_quest_stage.stage_id, u_quest_stage.stage_clear, u_quest_stage.timeattack_star, "
    "u_quest_stage.timeattack_record, m_quest_stage.quest_type, m_quest_stage.sub_quest_type, "
    "m_quest_stage.area_id, m_quest_stage.event_id, m_quest_stage.stage_name, m_quest_stage.battle_bg_no, "
    "m_quest_stage.stamina, m_quest_stage.difficulty, m_quest_stage.user_exp, m_quest_stage.unit_exp, "
    "m_quest_stage.money, m_quest_stage_limit.limit_type, m_quest_stage_limit.limit_value, "
    "m_battle_stage_effect.effect_type, m_battle_stage_effect.effect_value, m_quest_battle.limit_time "
    "FROM u_quest_stage "
    "LEFT OUTER JOIN m_quest_stage ON u_quest_stage.stage_id = m_quest_stage.stage_id "
    "LEFT OUTER JOIN m_quest_stage_limit ON u_quest_stage.stage_id = m_quest_stage_limit.stage_id "
    "LEFT OUTER JOIN m_battle_stage_effect ON u_quest_stage.stage_id = m_battle_stage_effect.stage_id "
    "LEFT OUTER JOIN m_quest_battle ON m_quest_stage.stage_id = m_quest_battle.stage_id";

const int kSubQuest = 2;
const int kSpecialQuest = 4;

// Gives null for no row, an absent column or a cell that is not a String. The key must match the
// column name or alias in the query.
String* firstText(Array* rows, const char* key) {
    Dictionary* row = RowValue::first(rows);
    if (!row) return nullptr;
    return dynamic_cast<String*>(row->objectForKey(key));
}

// Null cells are skipped, so a missing value leaves its column out of the row.
Dictionary* makeRow(std::initializer_list<std::pair<const char*, Object*>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells)
        if (c.second) d->setObject(c.second, c.first);
    return d;
}

// Length of the printf conversion starting at text[i] ('%'), or 0 when none starts there.
size_t conversionLength(const std::string& text, size_t i) {
    // Walks flags, width, precision and size letters in printf's order, each optional. The casts
    // are needed because isdigit is undefined for negative char values, which bytes of non-ASCII
    // text can be.
    size_t j = i + 1;
    while (j < text.size() && std::strchr("-+ #0'", text[j])) ++j;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '*')) ++j;
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '*')) ++j;
    }
    while (j < text.size() && std::strchr("hlLqjzt", text[j])) ++j;
    // The length includes the percent sign and the closing letter: for "%03d" at i = 0, j stops at
    // 3 and the result is 4.
    if (j < text.size() && std::strchr("diouxXeEfFgGaAcsp", text[j])) return j + 1 - i;
    return 0;
}

}  // namespace

QuestStage::QuestStage() { load("quest_stage", "stage_id", "u_quest_stage.stage_id"); }

QuestStage::~QuestStage() = default;

void QuestStage::mergeSql(const std::string&, std::string& sql) { sql = kJoinedStage; }

// Copies the text from left to right: "Lv %d, 100%%" with "5" becomes "Lv 5, 100%".
std::string QuestStage::fillConversion(const std::string& subject, const std::string& value) {
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < subject.size(); ++i) {
        if (subject[i] != '%') {
            out += subject[i];
            continue;
        }
        // Tested before the conversion and skipping both signs; otherwise the second sign of "%%d"
        // would start a conversion.
        if (i + 1 < subject.size() && subject[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Only the first conversion is filled: "%d/%d" with "3" gives "3/%d".
        size_t length = filled ? 0 : conversionLength(subject, i);
        if (length == 0) {
            out += '%';
            continue;
        }
        out += value;
        filled = true;
        // One less than the length, since the loop's own step moves past the last character.
        i += length - 1;
    }
    return out;
}

Array* QuestStage::selfQuery(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }

void QuestStage::unlockStages(Array* ids) {
    if (!ids) return;
    for (Object* o : ids->objects()) {
        auto* id = dynamic_cast<String*>(o);
        if (!id || id->intValue() == 0) continue;
        // A stage opened before keeps its clear state and records.
        if (m_list->objectForKeyAndValue("u_quest_stage.stage_id", id->str(), false)) continue;
        Dictionary* master = getMasterDataWithStageId(id->str());
        // The area is copied from the master because getStageListWithAreaId filters on the user
        // table's area_id, not the master's.
        Object* area = master ? master->objectForKey("area_id") : nullptr;
        addItem(makeRow({{"stage_id", id}, {"area_id", area}, {"stage_clear", String::create("0")}}));
    }
}

void QuestStage::updateTimeAttack(const std::string& stageId, const std::string& star, const std::string& record) {
    Dictionary* stored = m_list->objectForKeyAndValue("u_quest_stage.stage_id", stageId, false);
    if (!stored) {
        engine::log("quest stage %s: time attack of a stage that is not open", stageId.c_str());
        return;
    }
    // Compared as numbers, so "10" beats "9". With 2 stored, "1" leaves the star alone, yet the
    // record below is still replaced.
    if (RowValue::intOf(stored, "timeattack_star") < std::atoi(star.c_str()))
        stored->setObject(String::create(star), "timeattack_star");
    stored->setObject(String::create(record), "timeattack_record");
    m_list->addObject(stored);
}

Array* QuestStage::getEnemyData(const std::string& stageId) {
    Array* rows = ModelQuery::rows("SELECT enemy_unit_id FROM m_battle_stage_appear_time WHERE stage_id = ?",
                                   {stageId});
    Array* result = Array::create();
    std::set<int> seen;
    for (Object* o : rows->objects()) {
        auto* row = dynamic_cast<Dictionary*>(o);
        auto* id = row ? dynamic_cast<String*>(row->objectForKey("enemy_unit_id")) : nullptr;
        // insert reports false for an id already seen, so rows 12, 5, 12 give 12, 5.
        if (!id || !seen.insert(id->intValue()).second) continue;
        result->addObject(id);
    }
    return result;
}

Array* QuestStage::getClearReward(const std::string& stageId) {
    return ModelQuery::rows("SELECT item_type, item_id FROM m_quest_reward WHERE stage_id = ?", {stageId});
}

bool QuestStage::isUnlocked(const std::string& stageId) {
    // Having a stored row is what counts as unlocked; the clear state plays no part.
    return getItem("u_quest_stage.stage_id", stageId) != nullptr;
}

Array* QuestStage::getMissionsWithUnitId(const std::string& unitId) {
    return ModelQuery::rows(
        "SELECT target_condition AS unlock_level FROM m_quest_mission WHERE mission_type = 3 AND mission_target_id = ?",
        {unitId});
}

String* QuestStage::getUnlockLevelWithStageId(const std::string& stageId) {
    // Searches by the stage being unlocked, where getMissionsWithUnitId searches by the mission's
    // target; both return target_condition under the same alias.
    return firstText(ModelQuery::rows("SELECT target_condition AS unlock_level FROM m_quest_mission "
                                      "WHERE mission_type IN (3, 2) AND unlock_stage_id = ?",
                                      {stageId}),
                     "unlock_level");
}

String* QuestStage::getUnitIdWithSubStage(const std::string& stageId) {
    return firstText(
        ModelQuery::rows("SELECT mission_target_id AS unit_id FROM m_quest_mission WHERE unlock_stage_id = ?", {stageId}),
        "unit_id");
}

Array* QuestStage::getStageMasterList(const std::string& areaId) {
    return ModelQuery::rows("SELECT * FROM m_quest_stage WHERE area_id = ?", {areaId});
}

Dictionary* QuestStage::getMasterDataWithStageId(const std::string& stageId) {
    return ModelQuery::row("SELECT * FROM m_quest_stage WHERE stage_id = ?", {stageId});
}

Array* QuestStage::getStageListWithAreaId(const std::string& areaId) {
    std::string sql;
    mergeSql("", sql);
    // Adding 0 makes the ids sort as numbers, so stage 9 comes before 10; text order would reverse
    // them.
    sql += " WHERE u_quest_stage.area_id = ? ORDER BY u_quest_stage.stage_id+0 ASC";
    return ModelQuery::rows(sql, {areaId});
}

Array* QuestStage::getStageListWithEventId(const std::string& eventId) {
    std::string sql;
    mergeSql("", sql);
    // The event comes from the master join, as unlockStages puts no event_id in the user row. No
    // order is requested, so callers must not count on one.
    sql += " WHERE m_quest_stage.event_id = ?";
    return ModelQuery::rows(sql, {eventId});
}

int QuestStage::getSubQuestCount(const std::string& areaId) {
    int n = 0;
    // An unopened sub quest is not counted, since the list starts from the rows of u_quest_stage.
    for (Object* o : getStageListWithAreaId(areaId)->objects()) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (RowValue::intOf(row, "stage_clear") == 0 && RowValue::intOf(row, "quest_type") == kSubQuest) ++n;
    }
    return n;
}

int QuestStage::getAreaId(const std::string& stageId) {
    return RowValue::intOf(getItem("u_quest_stage.stage_id", stageId), "area_id");
}

String* QuestStage::getSubStageIdWithAbility(const std::string& abilityId, const std::string& quantity) {
    // Matches the exact quantity and takes the first hit; getSubStageIds ignores the quantity and
    // returns rows, not bare ids.
    return firstText(ModelQuery::rows("SELECT stage_id FROM m_quest_reward WHERE item_type = 6 AND item_id = ? "
                                      "AND quantity = ?",
                                      {abilityId, quantity}),
                     "stage_id");
}

Array* QuestStage::getSubStageIds(const std::string& abilityId) {
    return ModelQuery::rows("SELECT stage_id FROM m_quest_reward WHERE item_type = 6 AND item_id = ?", {abilityId});
}

Dictionary* QuestStage::specialQuestRow(const std::string& stageId) {
    Dictionary* row = getItem("m_quest_stage.stage_id", stageId);
    if (RowValue::intOf(row, "quest_type") != kSpecialQuest) return nullptr;
    return row;
}

String* QuestStage::getLimitSpecialQuest(const std::string& stageId) {
    Dictionary* row = specialQuestRow(stageId);
    if (!row) return nullptr;
    std::string limitType = RowValue::text(row, "limit_type");
    std::string limitValue = RowValue::text(row, "limit_value");
    String* subject =
        firstText(ModelQuery::rows("SELECT subject FROM m_quest_limit WHERE limit_type = ?", {limitType}), "subject");
    if (!subject) return nullptr;
    // For limit types up to 3 the value is normalised as an integer, so "05" is shown as "5";
    // higher types keep their text unchanged.
    std::string value = std::atoi(limitType.c_str()) > 3 ? limitValue : std::to_string(std::atoi(limitValue.c_str()));
    return String::create(fillConversion(subject->str(), value));
}

String* QuestStage::getEffectSpecialQuest(const std::string& stageId) {
    Dictionary* row = specialQuestRow(stageId);
    if (!row) return nullptr;
    return firstText(ModelQuery::rows("SELECT subject FROM m_battle_stage_effecttype WHERE effect_type = ?",
                                      {RowValue::text(row, "effect_type")}),
                     "subject");
}

Array* QuestStage::getRuleSpecialQuest(const std::string& stageId) {
    // Null means the stage is not a special quest; a special quest without rules gives an empty
    // array instead.
    if (!specialQuestRow(stageId)) return nullptr;
    Array* rules = ModelQuery::rows(
        "SELECT * FROM m_battle_stage_rule LEFT OUTER JOIN m_battle_rule "
        "ON m_battle_stage_rule.rule_id = m_battle_rule.rule_id WHERE m_battle_stage_rule.stage_id = ?",
        {stageId});
    Array* result = Array::create();
    for (Object* o : rules->objects()) {
        auto* rule = dynamic_cast<Dictionary*>(o);
        // Each rule is filled with its own value: "Within %d turns" and 30 give "Within 30 turns".
        std::string value = std::to_string(RowValue::intOf(rule, "rule_value"));
        result->addObject(String::create(fillConversion(RowValue::text(rule, "subject"), value)));
    }
    return result;
}
