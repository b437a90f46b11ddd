#include "model/ModelQuery.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "model/ModelContainer.h"
#include "services/DataManager.h"
#include "services/StringUtil.h"

using engine::Array;
using engine::Dictionary;

Array* ModelQuery::rows(const std::string& sql, const SqlValues& values) {
    return DataManager::getInstance()->select_ar(sql.c_str(), values);
}

Dictionary* ModelQuery::row(const std::string& sql, const SqlValues& values) { return first(rows(sql, values)); }

Dictionary* ModelQuery::first(Array* rows) {
    if (!rows || rows->count() == 0) return nullptr;
    return dynamic_cast<Dictionary*>(rows->Array::objectAtIndex(0));
}

int ModelQuery::write(const std::string& sql, const SqlValues& values) {
    return DataManager::getInstance()->execute(sql.c_str(), values);
}

std::string ModelQuery::localNow() { return StringUtil::getStringDateAddSecond(0); }

std::string ModelQuery::text(Dictionary* row, const std::string& key) {
    if (!row) return "";
    auto* s = dynamic_cast<engine::String*>(row->objectForKey(key));
    return s ? s->str() : "";
}

int ModelQuery::intValue(Dictionary* row, const std::string& key) {
    if (!row) return 0;
    auto* s = dynamic_cast<engine::String*>(row->objectForKey(key));
    return s ? s->intValue() : 0;
}

bool ModelQuery::valueText(engine::Object* value, std::string& out) { return ModelContainer::columnText(value, out); }
