#pragma once
// The player's accessory box, u_accessory: one row per owned accessory with its kind and the
// unit wearing it, and the lookups joining the masters m_accessory and m_accessory_price.
// Ids are decimal texts; the server decides every change and this model mirrors it.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}

class Accessory : public StorageModel {
    VOSK_MODEL_ACCESSOR(Accessory)
public:
    Accessory();
    ~Accessory() override;

    void setList(engine::Array* rows) override;
    // The list's rows: accessory_uid, accessory_id, unit_id, unit_uid, ability_id,
    // accessory_name, accessory_detail, rarity.
    void mergeSql(const std::string& prefix, std::string& sql) override;

    void addAccessory(engine::Dictionary* accessory);
    void removeAccessory(const char* accessoryUid);
    void removeAccessory(long long accessoryUid);
    void removeAccessory(engine::Dictionary* accessory);

    // Clears the wearer of every accessory worn by that unit.
    void unEquipAccessory(std::string unitUid);
    // Makes that unit the wearer of that accessory.
    void changeEquipAccessory(std::string accessoryUid, std::string unitUid, std::string unitId);

    // Every row {accessory_uid, accessory_id, unit_id, unit_uid}, unordered.
    engine::Array* getAllList();
    // {accessory_id, accessory_name, accessory_detail, rarity, ability_id} of a kind, or null.
    engine::Dictionary* getAccessoryInfo(std::string accessoryId);
    // {accessory_id, accessory_name, accessory_detail, accessory_rarity, ability_id} of an owned
    // accessory, or null when the player has none with that uid.
    engine::Dictionary* getAccessoryInfoFromUid(std::string accessoryUid);
    // Master rows of the kinds (engine texts) with their sale price; kinds whose rarity has no
    // price are left out; a new empty array for null.
    engine::Array* getAccessoryInfo(engine::Array* accessoryIds);
    // How many of that kind the player owns.
    int getAccessoryCount(std::string accessoryId);
};
