#pragma once
// Looks up the master row of an item (m_item) by type and id.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Dictionary;
}

class ItemMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(ItemMaster)
public:
    ItemMaster();
    ~ItemMaster() override;

    // The first m_item row of that type and id, or null. (The list is in memory and empty, so
    // this replaces the list lookup by key and value outright.)
    engine::Dictionary* getItem(const std::string& itemType, const std::string& itemId) override;
    using StorageModel::getItem;
};
