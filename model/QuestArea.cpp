/*
 * Answers questions about quest areas from two sources: the stored list of opened areas, which
 * progress, clear state and unlocking go through, and direct queries for area masters, world lists
 * and tips. The tip methods use no stored state: they query afresh on each call, and two of them
 * draw at random. Stored rows are looked up by the qualified key u_quest_area.area_id, while new
 * rows are built with bare column names.
 */
#include "model/QuestArea.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"
#include "services/StringUtil.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace VO_Model {

namespace {

// Shared by both joins. area_id is left out because each query must take it from the table it
// starts from: in the world list an unopened area has no u_quest_area row, so an id read from
// there would be null.
const char* const kAreaColumns =
    "u_quest_area.area_clear, u_quest_area.progress, m_quest_area.world_id, m_quest_area.area_name, "
    "m_quest_area.description, m_quest_area.position_x, m_quest_area.position_y, m_quest_area.icon_id";

}  // namespace

QuestArea::QuestArea() { load("quest_area", "area_id", "u_quest_area.area_id"); }

QuestArea::~QuestArea() = default;

void QuestArea::mergeSql(const std::string&, std::string& sql) {
    sql = std::string("SELECT u_quest_area.area_id, ") + kAreaColumns +
          " FROM u_quest_area LEFT OUTER JOIN m_quest_area ON u_quest_area.area_id = m_quest_area.area_id";
}

Dictionary* QuestArea::getMasterDataWithAreaId(const std::string& areaId) {
    return RowValue::first(queryWhere("m_quest_area", "area_id = ?", {areaId}));
}

Array* QuestArea::getAreaListWithWorldId(const std::string& worldId) {
    // Starting from the masters keeps unopened areas in the list; their area_clear and progress
    // come back null.
    return ModelQuery::rows(std::string("SELECT m_quest_area.area_id, ") + kAreaColumns +
                                " FROM m_quest_area LEFT OUTER JOIN u_quest_area ON m_quest_area.area_id = "
                                "u_quest_area.area_id WHERE m_quest_area.world_id = ? ORDER BY m_quest_area.area_id ASC",
                            {worldId});
}

int QuestArea::getProgress(const std::string& areaId) {
    return RowValue::intOf(getItem("u_quest_area.area_id", areaId), "progress");
}

void QuestArea::setProgress(const std::string& areaId, const std::string& progress) {
    Dictionary* stored = m_list->objectForKeyAndValue("u_quest_area.area_id", areaId, false);
    // An area that is not opened is ignored; no row is created for it.
    if (!stored) return;
    stored->setObject(String::create(progress), "progress");
    addItem(stored);
}

void QuestArea::unlockArea(Array* ids) {
    if (!ids) return;
    for (Object* o : ids->objects()) {
        std::string id = RowValue::textOf(o);
        // An area opened before keeps its clear state and story progress.
        if (m_list->objectForKeyAndValue("u_quest_area.area_id", id, false)) continue;
        Dictionary* row = Dictionary::create();
        row->setObject(String::create(id), "area_id");
        row->setObject(String::create("0"), "area_clear");
        row->setObject(String::create("0"), "progress");
        addItem(row);
    }
}

bool QuestArea::isAreaCleared(const std::string& areaId) {
    Dictionary* row = getItem("u_quest_area.area_id", areaId);
    auto* clear = row ? dynamic_cast<String*>(row->objectForKey("area_clear")) : nullptr;
    // Reads false for an area without a row as well as for a row without a clear text.
    return clear && clear->boolValue();
}

Array* QuestArea::getQuestTips(const std::string& tipsType, const std::string& tipsSubId, const std::string& stageId,
                               const std::string& result) {
    std::string now = ModelQuery::localNow();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Each retry widens one more field to "0": stage 12, sub id 3, type 2, result 1 is tried
        // as 12/3/2/1, then 0/3/2/1, 0/0/2/1, 0/0/0/1 and 0/0/0/0. The order of the values must
        // match the placeholders in the SQL.
        SqlValues values{attempt < 1 ? stageId : "0", attempt < 2 ? tipsSubId : "0", attempt < 3 ? tipsType : "0",
                         attempt < 4 ? result : "0", now, now};
        Array* rows = ModelQuery::rows(
            "SELECT tips_id, tips_type, tips_sub_id, title, tips, device_type, start_datetime, end_datetime "
            "FROM m_quest_tips WHERE stage_id = ? AND tips_sub_id = ? AND tips_type = ? AND result = ? "
            "AND device_type IN (0, 2) AND start_datetime <= ? AND end_datetime >= ?",
            values);
        if (rows->count() == 0) continue;
        Array* pick = Array::create();
        pick->addObject(rows->Array::objectAtIndex(static_cast<unsigned int>(engine::Random::below(rows->count()))));
        return pick;
    }
    return Array::create();
}

Array* QuestArea::getStoryTips() {
    std::string now = ModelQuery::localNow();
    return ModelQuery::rows(
        "SELECT title, tips FROM m_quest_tips WHERE tips_type = 3 AND start_datetime <= ? AND end_datetime >= ?",
        {now, now});
}

int QuestArea::tipsOnLose(const std::string& areaId) {
    Dictionary* row = ModelQuery::row("SELECT navi_ids FROM m_quest_lose_navi WHERE area_id = ?", {areaId});
    if (!row) return 0;
    std::vector<std::string> ids;
    // Empty pieces are dropped so that "3,,7" draws between 3 and 7; a kept empty piece would read
    // as 0, the answer for no page.
    for (const std::string& piece : StringUtil::split(RowValue::text(row, "navi_ids"), ','))
        if (!piece.empty()) ids.push_back(piece);
    if (ids.empty()) return 0;
    return std::atoi(ids[engine::Random::below(ids.size())].c_str());
}

}  // namespace VO_Model
