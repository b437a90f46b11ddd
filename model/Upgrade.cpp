/*
 * Reads upgrade rows straight from m_upgrade with queries, either the whole table or the first row
 * with a given id.
 */
#include "model/Upgrade.h"

#include "engine/base/Array.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"

Upgrade::Upgrade() { bindMasterTable("m_upgrade", "upgrade_id"); }

Upgrade::~Upgrade() = default;

engine::Array* Upgrade::getAllList() { return query("m_upgrade"); }

engine::Dictionary* Upgrade::getRecord(const std::string& upgradeId) {
    return RowValue::first(queryWhere("m_upgrade", "upgrade_id = ?", {upgradeId}));
}
