#pragma once
// Items the server has already granted, applied to the local model by item type, and their
// display names and icon file names. Static operations only; main thread.
//
// Item types: 1 gold ("money"), 2 currency (id 1 magic stones, 2 friend points, 3 rare coins),
// 3 unit, 4 nothing, 5 recipe material, 6 unit ability, 7 accessory, 9 mana ("village_point");
// 8 and any other code are not assigned.
#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class ItemController {
public:
    enum ItemType {
        kGold = 1,
        kCurrency = 2,
        kUnit = 3,
        kNothing = 4,
        kMaterial = 5,
        kAbility = 6,
        kAccessory = 7,
        kMana = 9,
    };

    // One record {"item_type", "item_id", "num": count}, applied as addItems does.
    static void addItem(std::string item_type, std::string item_id, int count);
    // Granted item records in order: "item_type", "item_id" (else "id"), "num" (else "quantity";
    // the slot number for abilities), "unit" (units) and "item_uids" (accessories).
    static void addItems(engine::Array* items);
    // The display name, or null; valid until the end of the frame (copy it to keep it).
    static const char* getItemName(int item_type, int item_id, int ability_slot);
    // The icon's file name, or null when the type has none; same lifetime.
    static const char* getItemThumbFileName(int item_type, int item_id);

private:
    static void apply(engine::Dictionary* record);
};
