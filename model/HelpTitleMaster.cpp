/*
 * Binds the help category table and reads it either through the inherited list or by direct
 * queries whose arrays the caller owns.
 */
#include "model/HelpTitleMaster.h"

#include "engine/base/Array.h"
#include "services/DataManager.h"

HelpTitleMaster::HelpTitleMaster() { bindMasterTable("m_help_title", "category_id"); }

HelpTitleMaster::~HelpTitleMaster() = default;

ModelContainer* HelpTitleMaster::getList() { return StorageModel::getList(); }

engine::Array* HelpTitleMaster::getListWithCateId(int categoryId) {
    // Without an ORDER BY, the order of several rows is not guaranteed.
    return DataManager::getInstance()->select("SELECT * FROM m_help_title WHERE category_id = ?", {categoryId});
}

engine::Array* HelpTitleMaster::selfQuery(const std::string& sql) {
    return DataManager::getInstance()->select(sql.c_str());
}
