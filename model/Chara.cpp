/*
 * Finds one m_chara row by id and derives placement values from it, with a neutral result when
 * there is no row.
 */
#include "model/Chara.h"

#include <string>

#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

Chara::Chara() { bindMasterTable("m_chara", "chara_id"); }

Chara::~Chara() = default;

engine::Dictionary* Chara::getItemWithId(int charaId) {
    if (count() == 0) return nullptr;
    return getItem("chara_id", std::to_string(charaId));
}

int Chara::getFillImageReversal(int charaId) {
    engine::Dictionary* row = getItemWithId(charaId);
    // Folds a non-zero value to 1, so 2 also gives 1. The row is tested first because it may be
    // null.
    return row && RowValue::intOf(row, "full_image_reversal") != 0 ? 1 : 0;
}

engine::Point Chara::getOverheadPosition(int charaId) {
    engine::Dictionary* row = getItemWithId(charaId);
    if (!row) return engine::Point();
    return engine::Point(0.f, static_cast<float>(RowValue::doubleOf(row, "overhead_height")));
}
