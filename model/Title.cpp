/*
 * Maps colosseum points to titles by ordered threshold lookups in m_colosseum_title.
 * titleWithPoint and titleIdWithPoint each take one field from the row titleDicWithPoint finds,
 * and RowValue turns a missing row into "" or 0.
 */
#include "model/Title.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

Title::Title() { bindMasterTable("m_colosseum_title", "title_id"); }

Title::~Title() = default;

// The highest threshold not above the points wins. With thresholds 0, 100 and 500, exactly 100
// points already give the title at 100.
engine::Dictionary* Title::titleDicWithPoint(std::string point) {
    return RowValue::first(queryWhere("m_colosseum_title", "colosseum_point <= ? ORDER BY colosseum_point DESC LIMIT 1",
                                      {SqlValue(atoi(point.c_str()))}));
}

std::string Title::titleWithPoint(std::string point) { return RowValue::text(titleDicWithPoint(point), "name"); }

int Title::titleIdWithPoint(std::string point) { return RowValue::intOf(titleDicWithPoint(point), "title_id"); }

// The strict comparison excludes a threshold just reached: with the same thresholds, 100 points
// lead to the title at 500. At 500 or more no row is left and the result is null.
engine::Dictionary* Title::nextTitle(std::string point) {
    return RowValue::first(queryWhere("m_colosseum_title", "colosseum_point > ? ORDER BY colosseum_point ASC LIMIT 1",
                                      {SqlValue(atoi(point.c_str()))}));
}

std::string Title::getTitleName(std::string titleId) {
    engine::Dictionary* row =
        RowValue::first(queryWhere("m_colosseum_title", "title_id = ? LIMIT 1", {SqlValue(atoi(titleId.c_str()))}));
    return RowValue::text(row, "name");
}

int Title::maxPoint() {
    // The alias max names the result column, and intOf below reads the value under that key.
    engine::Dictionary* row = RowValue::first(
        DataManager::getInstance()->select_ar("SELECT MAX(colosseum_point) AS max FROM m_colosseum_title", {}));
    return RowValue::intOf(row, "max");
}
