/*
 * Passes the models' statements and bound values to the shared DataManager and returns its
 * results, with row() built on rows() and localNow() supplying the text to compare dates with.
 */
#include "model/ModelQuery.h"

#include "engine/base/Array.h"
#include "model/RowValue.h"
#include "services/DataManager.h"
#include "services/StringUtil.h"

engine::Array* ModelQuery::rows(const std::string& sql, const SqlValues& values) {
    return DataManager::getInstance()->select_ar(sql.c_str(), values);
}

engine::Dictionary* ModelQuery::row(const std::string& sql, const SqlValues& values) {
    return RowValue::first(rows(sql, values));
}

int ModelQuery::write(const std::string& sql, const SqlValues& values) {
    return DataManager::getInstance()->execute(sql.c_str(), values);
}

// An offset of 0 seconds gives the present moment.
std::string ModelQuery::localNow() { return StringUtil::getStringDateAddSecond(0); }
