/*
 * Fills one row of the present list from a dictionary and forwards its button press to the list
 * around it. The layout loader binds the five nodes by name first, then load writes the labels and
 * builds a picture chosen by "item_type" and, for type 2, also by "item_id". The text comes from
 * nameText, which reads the "name" key that PresentBoxLayer writes into each row before the list
 * is loaded. A press sends no request here: btnGet passes the item to the ItemScrollView, which
 * reports to the action the layer registered.
 */
#include "UI/MyPage/PresentBoxItem.h"

#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Accessory.h"
#include "model/MaterialMaster.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"
#include "services/N_QZ.h"

namespace N_UI {

// The class names and the loader functions are paired by position, and the count in kLoaderInfo
// must match the length of both arrays.
const char* const PresentBoxItem::kClassName[] = {"PresentBoxItem"};
const LoadFunc PresentBoxItem::kLoadFunc[] = {&loaderFunc<PresentBoxItemLoader>};
const LoaderInfo2 PresentBoxItem::kLoaderInfo = {1, PresentBoxItem::kClassName, PresentBoxItem::kLoadFunc};

PresentBoxItem* PresentBoxItem::create() { return createNode<PresentBoxItem>(); }

PresentBoxItem::~PresentBoxItem() {
    for (engine::Node** n : {&m_getDay, &m_getReason, &m_itemName, &m_itemPict, &m_acceptButton}) engine::safeRelease(*n);
}

bool PresentBoxItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    static const struct {
        const char* name;
        engine::Node* PresentBoxItem::*slot;
    } kMembers[] = {{"getDay", &PresentBoxItem::m_getDay},       {"getReason", &PresentBoxItem::m_getReason},
                    {"itemName", &PresentBoxItem::m_itemName},   {"itemPict", &PresentBoxItem::m_itemPict},
                    {"acceptButton", &PresentBoxItem::m_acceptButton}};
    // The table maps layout names to member pointers, so one loop binds every field. The comma
    // operator lets the return statement run bind and still yield true. A new node needs a table
    // entry, a field and a place in the destructor's list.
    for (const auto& m : kMembers)
        if (std::strcmp(name, m.name) == 0)
            return engine::LayoutMemberBinding::bind(this->*m.slot, node, kSourcePath, __func__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler PresentBoxItem::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "btnGet") == 0) return cccontrol_selector(PresentBoxItem::btnGet);
    return nullptr;
}

engine::Node* PresentBoxItem::member(const char* name) const {
    if (std::strcmp(name, "getDay") == 0) return m_getDay;
    if (std::strcmp(name, "getReason") == 0) return m_getReason;
    if (std::strcmp(name, "itemName") == 0) return m_itemName;
    if (std::strcmp(name, "itemPict") == 0) return m_itemPict;
    if (std::strcmp(name, "acceptButton") == 0) return m_acceptButton;
    return nullptr;
}

// Returns the first child of the picture node, which is what load added as long as the layout puts
// no child of its own there. Gives null before load and for kinds without a picture.
engine::Node* PresentBoxItem::picture() const {
    return m_itemPict && m_itemPict->getChildrenCount() > 0
               ? static_cast<engine::Node*>(m_itemPict->getChildren()->objectAtIndex(0))
               : nullptr;
}

// The switch picks which form of the count is appended. With "num" 3, type 3 gives the name, the
// cross and 3 as sent, while types 1 and 9 pass the number through intNumberFormat. Type 2 is
// decided by "item_id": 1 plain, 2 formatted, anything else "". An empty result tells load to
// leave the label alone.
std::string PresentBoxItem::nameText(engine::Dictionary* row) {
    const std::string head = RowValue::text(row, "name") + "   ×   ";
    const std::string plain = RowValue::text(row, "num");
    const std::string grouped = N_QZ::intNumberFormat(RowValue::intOf(row, "num"));
    switch (RowValue::intOf(row, "item_type")) {
    case 1:
    case 9: return head + grouped;
    case 2: {
        const int currency = RowValue::intOf(row, "item_id");
        return currency == 1 ? head + plain : currency == 2 ? head + grouped : "";
    }
    case 3:
    case 4:
    case 5:
    case 7: return head + plain;
    default: return "";
    }
}

namespace {

// A null node or one that is not a label fails the cast and is skipped, so load needs no checks of
// its own for a missing label.
void setText(engine::Node* node, const std::string& text) {
    if (auto* l = dynamic_cast<engine::LabelProtocol*>(node)) l->setString(text.c_str());
}

// Falls back to an empty sprite when the frame is not found, so the caller gets a node to place
// either way.
engine::Node* framePicture(const char* frame) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    return s ? s : engine::Sprite::create();
}

}  // namespace

void PresentBoxItem::load(engine::Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    // The date and the minutes, without the seconds.
    setText(m_getDay, RowValue::text(row, "reg_datetime").substr(0, 16));
    setText(m_getReason, RowValue::text(row, "comment"));
    const int type = RowValue::intOf(row, "item_type");
    const int id = RowValue::intOf(row, "item_id");
    engine::Node* pict = nullptr;
    switch (type) {
    case 1: pict = framePicture("02_icn_money.png"); break;
    case 2:
        if (id == 1) pict = framePicture("02_icn_diamond.png");
        else if (id == 2) pict = framePicture("02_icn_friend_point.png");
        break;
    // The "level" and "rarity" keys are removed from a copy, so the dictionary handed out by the
    // master keeps them. destroyInstance pairs with getInstance and comes after the last use of
    // the master row, also when the thumbnail could not be loaded.
    case 3: {
        auto* thumb = dynamic_cast<UnitItem*>(loadCCB(UnitItem::kLoaderInfo));
        UnitMaster* masters = UnitMaster::getInstance();
        engine::Dictionary* master = masters->getItem("m_unit.unit_id", std::to_string(id));
        if (thumb && master) {
            engine::Dictionary* copy = engine::Dictionary::createWithDictionary(master);
            copy->removeObjectForKey("level");
            copy->removeObjectForKey("rarity");
            thumb->load(copy, nullptr);
        }
        UnitMaster::destroyInstance();
        pict = thumb;
        break;
    }
    case 4:
    case 5: {
        auto* thumb = dynamic_cast<MaterialItem*>(loadCCB(MaterialItem::kLoaderInfo));
        MaterialMaster* masters = MaterialMaster::getInstance();
        engine::Dictionary* master = masters->getItem("m_recipe_material.recipe_material_id", std::to_string(id));
        if (thumb && master) {
            thumb->load(master, nullptr);
            // Cleared after load, so that whatever load wrote there goes; the row shows name and
            // count in its own label.
            thumb->setNameClear();
            thumb->setCountClear();
        }
        MaterialMaster::destroyInstance();
        pict = thumb;
        break;
    }
    case 7: {
        auto* thumb = dynamic_cast<AccessoryItem*>(loadCCB2(AccessoryItem::kLoaderInfo));
        if (thumb) {
            Accessory* accessories = Accessory::getInstance();
            thumb->setPict(id);
            thumb->setRarity(RowValue::intOf(accessories->getAccessoryInfo(std::to_string(id)), "rarity"));
            Accessory::destroyInstance();
        }
        pict = thumb;
        break;
    }
    case 9: pict = framePicture("02_icn_mana.png"); break;
    default: break;
    }
    // Centres the picture: a 100 by 80 holder puts it at (50, 40). Unknown types and other ids of
    // type 2 arrive here with null and add nothing.
    if (pict && m_itemPict) {
        pict->setPosition(engine::Point(m_itemPict->getContentSize().width / 2, m_itemPict->getContentSize().height / 2));
        m_itemPict->addChild(pict);
    }
    // Kinds without a count (rare coins, abilities) keep the layout's text.
    const std::string name = nameText(row);
    if (!name.empty()) setText(m_itemName, name);
}

void PresentBoxItem::btnGet(engine::Object*, unsigned int) {
    // The list is looked up two levels up, as the parent of the item's parent. Outside such a list
    // the press does nothing.
    engine::Node* parent = getParent();
    auto* list = parent ? dynamic_cast<ItemScrollView*>(parent->getParent()) : nullptr;
    if (list) list->itemButtonPressed(this, 1, nullptr);
}

}  // namespace N_UI
