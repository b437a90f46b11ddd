/*
 * Applies granted item records to the local models, and turns an item type and id into a display
 * name or an icon file name. addItem wraps its arguments in a one-record array for addItems, which
 * hands each entry to apply, where the type code picks the model to change. The two lookups use
 * the same codes but change nothing. Models are reached through getInstance and given back with
 * destroyInstance, so an early exit placed between the two calls would break the pairing.
 */
#include "controller/ItemController.h"

#include <cstdint>
#include <cstdlib>

#include "controller/RequestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/Material.h"
#include "model/MaterialMaster.h"
#include "model/ModelContainer.h"
#include "model/PointFriend.h"
#include "model/UnitAbility.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"

namespace {

std::string text(engine::Dictionary* d, const char* key) { return RequestController::textOf(d, key, ""); }

engine::String* decimal(int64_t v) { return engine::String::create(std::to_string(v)); }

// Adds count to a numeric user property and stores the user base.
void addToUserProperty(const char* key, int count) {
    User* user = User::getInstance();
    // The stored amount is text, read as 64 bits: "1200" with a count of 300 is written back as
    // "1500", and a negative count subtracts.
    int64_t have = std::atoll(RequestController::textOf(user->getUserProperty(key), "0").c_str());
    user->setUserProperty(key, decimal(have + count));
    User::destroyInstance();
}

// A constant text handed out as the names are: valid for the frame.
const char* frameText(const std::string& s) { return engine::String::create(s)->getCString(); }

}  // namespace

// The count is written as text only for apply to parse it again, so that a single grant takes the
// same path as a list. The record has neither "unit" nor "item_uids", so a unit or accessory type
// adds nothing through here.
void ItemController::addItem(std::string item_type, std::string item_id, int count) {
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(item_type), "item_type");
    record->setObject(engine::String::create(item_id), "item_id");
    record->setObject(engine::String::createWithFormat("%d", count), "num");
    engine::Array* items = engine::Array::create();
    items->addObject(record);
    addItems(items);
}

void ItemController::addItems(engine::Array* items) {
    if (!items) return;
    // An entry that is not a dictionary becomes null in the cast and apply returns on null, so the
    // entries after it are still applied.
    for (engine::Object* o : *items) apply(dynamic_cast<engine::Dictionary*>(o));
}

void ItemController::apply(engine::Dictionary* record) {
    if (!record) return;
    // Missing or non-numeric text gives 0, which matches no case and leaves the models alone.
    const int type = std::atoi(text(record, "item_type").c_str());
    // The key's presence decides, not its content: an "item_id" that is present is used even when
    // its text is empty. "num" and "quantity" follow the same rule.
    const std::string id = record->objectForKey("item_id") ? text(record, "item_id") : text(record, "id");
    const std::string countText = record->objectForKey("num") ? text(record, "num") : text(record, "quantity");
    const int count = std::atoi(countText.c_str());

    switch (type) {
    case kGold:
        addToUserProperty("money", count);
        break;
    case kCurrency: {
        const int currency = std::atoi(id.c_str());
        if (currency == 1) {
            addToUserProperty("magic_stone_num", count);
        } else if (currency == 2) {
            PointFriend* points = PointFriend::getInstance();
            points->addPoint(count);
            PointFriend::destroyInstance();
        }
        break;
    }
    case kUnit: {
        auto* units = dynamic_cast<engine::Array*>(record->objectForKey("unit"));
        // Units are granted by the rows in the record, not by count. This check comes before
        // getInstance, so leaving here owes no destroyInstance.
        if (!units || units->count() == 0) break;
        UnitBox* box = UnitBox::getInstance();
        for (engine::Object* u : *units) {
            auto* unit = dynamic_cast<engine::Dictionary*>(u);
            if (!unit) continue;
            // The row is reshaped in place before it is stored: these keys go, the two flags start
            // at "0", and keepColumns runs last so that it sees the final set of keys.
            for (const char* key : {"user_id", "up_datetime", "reg_datetime", "ability_1", "ability_2", "ability_3"})
                unit->removeObjectForKey(key);
            unit->setObject(engine::String::create("0"), "is_using");
            unit->setObject(engine::String::create("0"), "favorite_flg");
            RequestController::keepColumns("u_unitbox", unit);
            box->addItem(unit);
        }
        UnitBox::destroyInstance();
        break;
    }
    case kMaterial: {
        Material* materials = Material::getInstance();
        // The amount goes in as the record's text, not as the parsed count.
        materials->addItem(id, countText);
        materials->save();
        Material::destroyInstance();
        break;
    }
    case kAbility: {
        Collection* collection = Collection::getInstance();
        ModelContainer* list = collection->getList();
        // Here id is a unit id and count a slot: id "12" with num "2" sets "ability_2" to "1" in
        // the collection entry of unit 12. No entry is created for a unit the collection lacks.
        engine::Dictionary* entry = list ? list->objectForKeyAndValue("unit_id", id, false) : nullptr;
        if (!entry) {
            engine::log("ItemController: no collection entry of unit %s for its ability", id.c_str());
        } else if (count >= 1 && count <= 3) {
            entry->setObject(engine::String::create("1"), "ability_" + std::to_string(count));
            list->addObject(entry);
        } else {
            engine::log("ItemController: ability slot %d of unit %s is not one of 1 to 3", count, id.c_str());
        }
        Collection::destroyInstance();
        break;
    }
    case kAccessory: {
        auto* uids = dynamic_cast<engine::Array*>(record->objectForKey("item_uids"));
        if (!uids) {
            engine::log("ItemController: accessory %s granted without uids", id.c_str());
            break;
        }
        Accessory* accessories = Accessory::getInstance();
        // Each uid becomes its own record under the same accessory id, so three uids give three
        // records whatever count says. The one save after the loop covers them all.
        for (engine::Object* u : *uids) {
            engine::Dictionary* owned = engine::Dictionary::create();
            owned->setObject(engine::String::create(""), "unit_id");
            owned->setObject(engine::String::create(""), "unit_uid");
            owned->setObject(engine::String::create(RequestController::textOf(u)), "accessory_uid");
            owned->setObject(engine::String::create(id), "accessory_id");
            accessories->addAccessory(owned);
        }
        accessories->save();
        Accessory::destroyInstance();
        break;
    }
    case kMana: {
        User* user = User::getInstance();
        engine::Dictionary* base = user->getUserBase();
        // Without a user base there is nothing to add to, so the grant is skipped, but
        // destroyInstance below still runs.
        if (base) {
            int64_t have = std::atoll(text(base, "village_point").c_str());
            base->setObject(decimal(have + count), "village_point");
            user->setUserBase(base);
        }
        User::destroyInstance();
        break;
    }
    default:
        break;
    }
}

// Null means that no name was found, while kNothing and an accessory without a row give an empty
// string, so callers have to handle both.
const char* ItemController::getItemName(int item_type, int item_id, int ability_slot) {
    switch (item_type) {
    case kGold:
        return "ゴールド";
    case kCurrency:
        // Any id other than 1 and 2 gets the third name, unlike the icon lookup, which accepts
        // only 1 to 3 and gives null for the rest.
        return item_id == 1 ? "魔石" : item_id == 2 ? "フレンドpt" : "レアコイン";
    case kUnit: {
        UnitMaster* masters = UnitMaster::getInstance();
        engine::Dictionary* row = masters->getItem("m_unit.unit_id", std::to_string(item_id));
        // The name is copied into a frame string before destroyInstance, so the returned pointer
        // does not depend on the model's row.
        const char* name = row ? frameText(text(row, "name")) : nullptr;
        UnitMaster::destroyInstance();
        return name;
    }
    case kNothing:
        return "";
    case kMaterial: {
        MaterialMaster* masters = MaterialMaster::getInstance();
        engine::Dictionary* row =
            masters->getItem("m_recipe_material.recipe_material_id", std::to_string(item_id));
        const char* name = row ? frameText(text(row, "name")) : nullptr;
        MaterialMaster::destroyInstance();
        return name;
    }
    case kAbility: {
        UnitMaster* masters = UnitMaster::getInstance();
        engine::Dictionary* unit = masters->getUnitItem(std::to_string(item_id).c_str());
        const char* name = nullptr;
        if (unit) {
            UnitAbility* abilities = UnitAbility::getInstance();
            // The slot picks the unit's column and the column holds the ability id: slot 2 reads
            // "ability_2", and a text of "31" there looks up ability 31.
            int abilityId = std::atoi(text(unit, ("ability_" + std::to_string(ability_slot)).c_str()).c_str());
            if (UnitAbilityContainer* ability = abilities->getData(abilityId)) name = frameText(ability->name);
            UnitAbility::destroyInstance();
        }
        UnitMaster::destroyInstance();
        return name;
    }
    case kAccessory: {
        Accessory* accessories = Accessory::getInstance();
        engine::Dictionary* row = accessories->getAccessoryInfo(std::to_string(item_id));
        // An empty dictionary is treated like a null row.
        const char* name = row && row->count() ? frameText(text(row, "accessory_name")) : "";
        Accessory::destroyInstance();
        return name;
    }
    case kMana:
        return "マナ";
    default:
        return nullptr;
    }
}

// Abilities give an empty string, while kNothing, kMaterial and unassigned codes reach the default
// and give null.
const char* ItemController::getItemThumbFileName(int item_type, int item_id) {
    switch (item_type) {
    case kGold:
        return "02_icn_money.png";
    case kCurrency:
        return item_id == 1 ? "02_icn_diamond.png"
               : item_id == 2 ? "02_icn_friend_point.png"
               : item_id == 3 ? "00_thumb_medal.png"
                              : nullptr;
    case kUnit:
        // The id is padded to at least four digits: 57 gives unit_thumb_0057_01.png, and 12345
        // keeps all five.
        return engine::String::createWithFormat("unit_thumb_%04d_01.png", item_id)->getCString();
    case kAbility:
        return "";
    case kAccessory:
        return engine::String::createWithFormat("accessory_thumb_%04d.png", item_id)->getCString();
    case kMana:
        return "02_icn_mana.png";
    default:
        return nullptr;
    }
}
