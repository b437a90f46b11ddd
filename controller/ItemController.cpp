#include "controller/ItemController.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Material.h"
#include "model/PointFriend.h"
#include "model/RowValue.h"
#include "model/User.h"

using engine::Dictionary;

namespace {

void raiseUserValue(const char* key, int amount) {
    User* user = User::getInstance();
    int now = RowValue::intOf(user->getProperty(key));
    user->setUserProperty(key, engine::String::create(std::to_string(now + amount)));
    User::destroyInstance();
}

std::string firstOf(Dictionary* item, const char* a, const char* b) {
    return RowValue::has(item, a) ? RowValue::text(item, a) : RowValue::text(item, b);
}

}  // namespace

ItemController::ItemController() = default;

ItemController::~ItemController() = default;

void ItemController::addItems(engine::Array* items) {
    if (!items) return;
    for (engine::Object* o : items->objects()) {
        auto* item = dynamic_cast<Dictionary*>(o);
        if (!item) continue;
        int type = RowValue::intOf(item, "item_type");
        std::string id = firstOf(item, "item_id", "id");
        int quantity = std::atoi(firstOf(item, "num", "quantity").c_str());
        switch (type) {
        case 1:
            raiseUserValue("money", quantity);
            break;
        case 2:
            if (id == "1") {
                raiseUserValue("magic_stone_num", quantity);
            } else if (id == "2") {
                PointFriend* points = PointFriend::getInstance();
                points->addPoint(quantity);
                PointFriend::destroyInstance();
            }
            break;
        case 5: {
            Material* materials = Material::getInstance();
            materials->addItem(id, std::to_string(quantity));
            Material::destroyInstance();
            break;
        }
        case 7: {
            Accessory* accessories = Accessory::getInstance();
            accessories->addAccessory(item);
            Accessory::destroyInstance();
            break;
        }
        case 9:
            raiseUserValue("village_point", quantity);
            break;
        default:
            engine::log("ItemController: item type %d is not added locally", type);
            break;
        }
    }
}

void ItemController::addItem(const std::string& type, const std::string& id, int quantity) {
    Dictionary* item = Dictionary::create();
    item->setObject(engine::String::create(type), "item_type");
    item->setObject(engine::String::create(id), "item_id");
    item->setObject(engine::String::create(std::to_string(quantity)), "num");
    engine::Array* items = engine::Array::create();
    items->addObject(item);
    addItems(items);
}
