/*
 * Binds the story master table and finds the story number that belongs to an area and a story
 * type.
 */
#include "model/StoryMaster.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

StoryMaster::StoryMaster() { bindMasterTable("m_quest_story", "story_id"); }

StoryMaster::~StoryMaster() = default;

int StoryMaster::getStoryId(const std::string& areaId, const std::string& storyType) {
    // The text "0" stands for no area or no type here and is answered without a query.
    if (areaId == "0" || storyType == "0") return 0;
    engine::Array* rows = DataManager::getInstance()->select(
        "SELECT * FROM m_quest_story WHERE area_id = ? AND story_type = ?", {areaId, storyType});
    // The number has to be read before the release below, because the row belongs to the array.
    int id = rows->count() == 1 ? RowValue::intOf(RowValue::first(rows), "story_id") : 0;
    rows->release();
    return id;
}

engine::Array* StoryMaster::selfQuery(const std::string& sql) { return DataManager::getInstance()->select(sql.c_str()); }
