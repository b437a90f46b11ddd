/*
 * Fetches level rows from the table bound in the constructor, by level or by experience. The
 * queries written here bind the numeric texts as integers, while the two getMax methods look the
 * level text up through getItem and read one column.
 */
#include "model/UserLevelMaster.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

UserLevelMaster::UserLevelMaster() { bindMasterTable("m_user_levelup_param", "level"); }

UserLevelMaster::~UserLevelMaster() = default;

int UserLevelMaster::getMaxStamina(std::string level) { return RowValue::intOf(getItem("level", level), "stamina"); }

int UserLevelMaster::getMaxExp(std::string level) { return RowValue::intOf(getItem("level", level), "exp"); }

engine::Dictionary* UserLevelMaster::getLvWithExp(std::string exp) {
    // Adding 0 sorts exp as a number even if it is stored as text, where 90 would come after 250.
    return RowValue::first(queryWhere("m_user_levelup_param", "exp < ? ORDER BY exp+0 DESC LIMIT 1",
                                      {SqlValue(atoi(exp.c_str()))}));
}

engine::Array* UserLevelMaster::getNextExpRange(std::string level, std::string limit) {
    return queryWhere("m_user_levelup_param", "level >= ? ORDER BY level ASC LIMIT ?",
                      {SqlValue(atoi(level.c_str())), SqlValue(atoi(limit.c_str()))});
}

engine::Dictionary* UserLevelMaster::levelRow(const std::string& level) {
    return RowValue::first(queryWhere("m_user_levelup_param", "level = ?", {SqlValue(atoi(level.c_str()))}));
}
