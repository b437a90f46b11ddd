#pragma once
// The help categories (m_help_title: category_id, title).
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class HelpTitleMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(HelpTitleMaster)

public:
    HelpTitleMaster();
    ~HelpTitleMaster() override;

    ModelContainer* getList() override;
    // The category's rows; the caller releases the array.
    engine::Array* getListWithCateId(int categoryId);
    // Runs a SELECT text of the caller's own (fixed text only); the caller releases the array.
    engine::Array* selfQuery(const std::string& sql);
};
