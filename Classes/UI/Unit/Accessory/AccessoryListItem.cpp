/*
 * Binds one list row to its layout nodes, fills them from a data row and passes button presses up
 * to the enclosing list. The layout hooks run first, storing the nodes and resolving the press
 * handler. initialize must set the row type before load, because load reads it to decide how much
 * of the row to fill. Nodes that a layout leaves out stay null, so they are checked before use.
 */
#include "UI/Unit/Accessory/AccessoryListItem.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "UI/ControlButtonLoader.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

// Names and loader functions pair up by index, and the count 3 in kLoaderInfo must match the
// length of both arrays.
const char* const AccessoryListItem::kClassName[] = {"AccessoryListItem", "AccessoryItem", "ControlButton"};
const LoadFunc AccessoryListItem::kLoadFunc[] = {&loaderFunc<AccessoryListItemLoader>, &loaderFunc<AccessoryItemLoader>,
                                                 &loaderFunc<ControlButtonLoader>};
const LoaderInfo2 AccessoryListItem::kLoaderInfo = {3, AccessoryListItem::kClassName, AccessoryListItem::kLoadFunc};

AccessoryListItem* AccessoryListItem::create() { return createNode<AccessoryListItem>(); }

AccessoryListItem::~AccessoryListItem() {
    safeRelease(m_detail);
    safeRelease(m_name);
    safeRelease(m_buttonPos);
    safeRelease(m_button);
    safeRelease(m_title);
    safeRelease(m_filter);
    safeRelease(m_filterEquip);
    safeRelease(m_notCreate);
    safeRelease(m_newIcon);
    safeRelease(m_limitLabel);
    safeRelease(m_accessoryItem);
    safeRelease(m_countNode);
    safeRelease(m_count);
}

// A matching name returns true through the comma operator, without looking at what bind did. Every
// member bound here is released in the destructor, so a new name needs a line in both places.
bool AccessoryListItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
#define ROW_BIND(key, member) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    ROW_BIND("detail", m_detail);
    ROW_BIND("name", m_name);
    ROW_BIND("buttonPos", m_buttonPos);
    ROW_BIND("button", m_button);
    ROW_BIND("title", m_title);
    ROW_BIND("filter", m_filter);
    ROW_BIND("filterEquip", m_filterEquip);
    ROW_BIND("notCreate", m_notCreate);
    ROW_BIND("newIcon", m_newIcon);
    ROW_BIND("limitLabel", m_limitLabel);
    ROW_BIND("accessoryItem", m_accessoryItem);
    ROW_BIND("countNode", m_countNode);
    ROW_BIND("count", m_count);
#undef ROW_BIND
    return false;
}

SEL_CCControlHandler AccessoryListItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "pressed") == 0) return cccontrol_selector(AccessoryListItem::pressed);
    return nullptr;
}

namespace {
void show(Node* node, bool on) {
    if (node) node->setVisible(on);
}
}  // namespace

void AccessoryListItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    if (m_detail) m_detail->setString(RowValue::text(row, "accessory_detail").c_str());
    if (m_name) m_name->setString(RowValue::text(row, "accessory_name").c_str());
    if (m_accessoryItem) {
        m_accessoryItem->setPict(RowValue::intOf(row, "accessory_id"));
        m_accessoryItem->setRarity(RowValue::intOf(row, "accessory_rarity"));
    }
    // The steps below only turn marks on, so all of them are hidden first. Without this, a row
    // loaded a second time would keep marks from its earlier data.
    for (Node* n : {m_filter, m_filterEquip, m_notCreate, m_countNode, m_newIcon, static_cast<Node*>(m_limitLabel)})
        show(n, false);
    if (m_button) {
        m_button->setVisible(false);
        m_button->setEnabled(false);
    }
    if (m_title) m_title->setString("");
    if (m_rowType != kRowRecipe) return;
    if (m_count) m_count->setString(RowValue::text(row, "count").c_str());
    show(m_countNode, true);
    bool grey = RowValue::intOf(row, "can_create") == 0;
    show(m_newIcon, RowValue::intOf(row, "is_new") == 1);
    if (RowValue::intOf(row, "restriction_status") == 1 && m_limitLabel) {
        m_limitLabel->setString((StringUtil::dateFormatStringMD(RowValue::text(row, "end_datetime")) + "まで生成可能").c_str());
        m_limitLabel->setVisible(true);
    }
    User* user = User::getInstance();
    // Too few points grey the row even when can_create allows it: village_point 250 against
    // need_mana 300 sets grey, while 300 against 300 does not. The user object is fetched just for
    // this test and given back right after, so nothing below may use it.
    if (RowValue::intOf(user->getUserBase(), "village_point") < RowValue::intOf(row, "need_mana")) grey = true;
    User::destroyInstance();
    if (grey) {
        show(m_filter, true);
        show(m_notCreate, true);
    }
}

void AccessoryListItem::pressed(Object*, unsigned int) {
    // The row may sit at any depth inside the list, so the search climbs to the nearest
    // ItemScrollView and stops there. With no such ancestor the press is dropped.
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<ItemScrollView*>(n)) {
            view->itemButtonPressed(this, 1, nullptr);
            return;
        }
}

void AccessoryListItem::showFilter(bool on) { show(m_filter, on); }

}  // namespace N_UI
