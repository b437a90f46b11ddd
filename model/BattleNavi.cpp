/*
 * Reads m_battle_navi and hands its rows out either as raw dictionaries or as typed records.
 * Control runs from a lookup on the shared m_list to parseData, which copies one dictionary into a
 * new record; getData does this for a single id and getListWithStageId for a scan of the whole
 * list. A failed lookup travels through as null, so getData needs no test of its own.
 */
#include "model/BattleNavi.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/BattleNaviContainer.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

BattleNavi::BattleNavi() { bindMasterTable("m_battle_navi", "id"); }

BattleNavi::~BattleNavi() = default;

MasterContainer* BattleNavi::getList() { return dynamic_cast<MasterContainer*>(m_list); }

Dictionary* BattleNavi::getItem(int index) {
    // The sign is tested before the cast to unsigned. With 3 rows, index 2 passes because 3 < 3 is
    // false, and index 3 gives null because 3 < 4.
    if (index < 0 || m_list->count() < static_cast<unsigned int>(index) + 1) return nullptr;
    return dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index), true));
}

Dictionary* BattleNavi::getItemWithId(int id) {
    if (m_list->count() == 0) return nullptr;
    return m_list->objectForKeyAndValue("id", std::to_string(id), true);
}

BattleNaviContainer* BattleNavi::parseData(Dictionary* row) {
    if (!row) return nullptr;
    BattleNaviContainer* record = BattleNaviContainer::create();
    // A column that is absent or not a String leaves the record's default: 0 for the numbers, an
    // empty text for the comment.
    if (auto* id = dynamic_cast<String*>(row->objectForKey("id"))) record->id = id->intValue();
    if (auto* stage = dynamic_cast<String*>(row->objectForKey("stage_id"))) record->stage_id = stage->intValue();
    if (auto* comment = dynamic_cast<String*>(row->objectForKey("navi_comment"))) record->navi_comment = comment->str();
    return record;
}

BattleNaviContainer* BattleNavi::getData(int id) { return parseData(getItemWithId(id)); }

Array* BattleNavi::getListWithStageId(int stageId) {
    unsigned int n = m_list->count();
    Array* result = nullptr;
    for (unsigned int i = 0; i < n; ++i) {
        auto* row = dynamic_cast<Dictionary*>(m_list->objectAtIndex(i, true));
        // A position without a dictionary ends the scan. It also keeps a null result of parseData
        // from being dereferenced below.
        if (!row) break;
        BattleNaviContainer* record = parseData(row);
        if (record->stage_id != stageId) continue;
        if (!result) result = Array::create();
        result->addObject(record);
    }
    return result;
}
