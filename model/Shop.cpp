/*
 * Keeps the offered products in memory and, once some have been set, refreshes them on each
 * getList with the m_product rows current at that moment.
 */
#include "model/Shop.h"

#include "engine/base/Array.h"
#include "services/StringUtil.h"

Shop::Shop() { load("", "", ""); }

Shop::~Shop() = default;

void Shop::setList(engine::Array* products) { StorageModel::setList(products); }

ModelContainer* Shop::getList() {
    ModelContainer* list = StorageModel::getList();
    if (!list || list->count() == 0) return list;
    std::string now = StringUtil::getStringDateAddSecond(0);
    // The start is inclusive and the end exclusive: a product whose end equals now is no longer
    // selected.
    engine::Array* current = queryWhere("m_product", "start_datetime <= ? AND end_datetime > ? AND device_type = 2",
                                        {SqlValue(now), SqlValue(now)});
    setList(current);
    return StorageModel::getList();
}
