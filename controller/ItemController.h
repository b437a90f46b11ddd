#pragma once
// The items' controller. Least form: only the local adding of reward items that the quest
// controller needs (gold, currencies, mana, recipe materials, accessories); its requests come
// with the item controllers' own work.
#include <string>

#include "services/ControllerBase.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class ItemController : public ControllerBase {
public:
    ItemController();
    ~ItemController() override;

    // Each item dictionary ("item_type"; "item_id" or "id"; "num" or "quantity") goes to the
    // local data by its type. Unknown types are left alone.
    void addItems(engine::Array* items);
    void addItem(const std::string& type, const std::string& id, int quantity);
};
