#include "UI/RewardThumb.h"

#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Dictionary.h"
#include "model/Accessory.h"
#include "model/MaterialMaster.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"

using namespace engine;

namespace N_UI {

Node* RewardThumb::unit(int unitId) {
    auto* cell = dynamic_cast<UnitItem*>(loadCCB(UnitItem::kLoaderInfo));
    if (!cell) return nullptr;
    UnitMaster* masters = UnitMaster::getInstance();
    Dictionary* row = masters->getItem("m_unit.unit_id", std::to_string(unitId));
    UnitMaster::destroyInstance();
    if (row) {
        row = Dictionary::createWithDictionary(row);
        row->removeObjectForKey("level");
        row->removeObjectForKey("rarity");
        cell->load(row, &UnitItem::kLoaderInfo);
    }
    return cell;
}

Node* RewardThumb::material(int materialId) {
    auto* cell = dynamic_cast<MaterialItem*>(loadCCB(MaterialItem::kLoaderInfo));
    if (!cell) return nullptr;
    MaterialMaster* masters = MaterialMaster::getInstance();
    Dictionary* row = masters->getItem("m_recipe_material.recipe_material_id", std::to_string(materialId));
    MaterialMaster::destroyInstance();
    if (row) cell->load(row, nullptr);
    cell->setNameClear();
    cell->setCountClear();
    return cell;
}

Node* RewardThumb::accessory(int accessoryId) {
    auto* cell = dynamic_cast<AccessoryItem*>(loadCCB2(AccessoryItem::kLoaderInfo));
    if (!cell) return nullptr;
    Accessory* accessories = Accessory::getInstance();
    Dictionary* info = accessories->getAccessoryInfo(std::to_string(accessoryId));
    Accessory::destroyInstance();
    cell->setPict(accessoryId);
    cell->setRarity(RowValue::intOf(info, "rarity"));
    return cell;
}

}  // namespace N_UI
