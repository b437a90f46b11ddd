#pragma once
// The help pages (m_help: id, category_id, title, text).
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class HelpMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(HelpMaster)

public:
    HelpMaster();
    ~HelpMaster() override;

    ModelContainer* getList() override;
    engine::Dictionary* getDataWithHelpId(int id);
    // The pages of the category in id order; the caller releases the array.
    engine::Array* getHelpListWithCateId(int categoryId);
    // Runs a SELECT text of the caller's own (fixed text only); the caller releases the array.
    engine::Array* selfQuery(const std::string& sql);
};
