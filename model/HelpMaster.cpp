/*
 * Serves help pages in two ways: the lookup by id goes through the model's list, while the
 * category query and selfQuery go straight to DataManager.
 */
#include "model/HelpMaster.h"

#include "engine/base/Array.h"
#include "services/DataManager.h"

HelpMaster::HelpMaster() { bindMasterTable("m_help", "id"); }

HelpMaster::~HelpMaster() = default;

ModelContainer* HelpMaster::getList() { return StorageModel::getList(); }

engine::Dictionary* HelpMaster::getDataWithHelpId(int id) {
    // The lookup takes its value as text, so the id is converted: 7 is looked up as "7".
    return m_list->objectForKeyAndValue("id", std::to_string(id), false);
}

engine::Array* HelpMaster::getHelpListWithCateId(int categoryId) {
    return DataManager::getInstance()->select("SELECT * FROM m_help WHERE category_id = ? ORDER BY id", {categoryId});
}

engine::Array* HelpMaster::selfQuery(const std::string& sql) { return DataManager::getInstance()->select(sql.c_str()); }
