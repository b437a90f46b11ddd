/*
 * Answers item lookups with a query on m_item; the model itself is loaded without a table name.
 */
#include "model/ItemMaster.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

ItemMaster::ItemMaster() { load("", "", ""); }

ItemMaster::~ItemMaster() = default;

engine::Dictionary* ItemMaster::getItem(const std::string& itemType, const std::string& itemId) {
    return RowValue::first(
        queryWhere("m_item", "item_type = ? AND item_id = ? LIMIT 1", {SqlValue(itemType), SqlValue(itemId)}));
}
