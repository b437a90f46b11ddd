#include "UI/Unit/Accessory/AccessoryListItem.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "UI/ControlButtonLoader.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Accessory/UI_AccessoryListItem";
const int kThumbnailTag = 7001;

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

void show(Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace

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

bool AccessoryListItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_detail, "detail");
    VOSK_BIND(m_name, "name");
    VOSK_BIND(m_buttonPos, "buttonPos");
    VOSK_BIND(m_button, "button");
    VOSK_BIND(m_title, "title");
    VOSK_BIND(m_filter, "filter");
    VOSK_BIND(m_filterEquip, "filterEquip");
    VOSK_BIND(m_notCreate, "notCreate");
    VOSK_BIND(m_newIcon, "newIcon");
    VOSK_BIND(m_limitLabel, "limitLabel");
    VOSK_BIND(m_accessoryItem, "accessoryItem");
    VOSK_BIND(m_countNode, "countNode");
    VOSK_BIND(m_count, "count");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler AccessoryListItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "pressed") == 0) return cccontrol_selector(AccessoryListItem::pressed);
    return nullptr;
}

Node* AccessoryListItem::member(const std::string& name) const {
    const std::pair<const char*, Node*> all[] = {
        {"detail", m_detail},       {"name", m_name},         {"buttonPos", m_buttonPos},
        {"button", m_button},       {"title", m_title},       {"filter", m_filter},
        {"filterEquip", m_filterEquip}, {"notCreate", m_notCreate}, {"newIcon", m_newIcon},
        {"limitLabel", m_limitLabel}, {"accessoryItem", m_accessoryItem}, {"countNode", m_countNode},
        {"count", m_count},
    };
    for (const auto& m : all)
        if (name == m.first) return m.second;
    return nullptr;
}

Node* AccessoryListItem::unitThumbnail() const { return m_buttonPos ? m_buttonPos->getChildByTag(kThumbnailTag) : nullptr; }

void AccessoryListItem::addUnitThumbnail(Dictionary* row, int zOrder) {
    auto* unit = dynamic_cast<UnitItem*>(loadCCB(UnitItem::kLoaderInfo));
    if (!unit || !m_buttonPos) return;
    unit->initialize(0);
    unit->load(row, nullptr);
    m_buttonPos->addChild(unit, zOrder, kThumbnailTag);
}

void AccessoryListItem::load(Dictionary* row, const LoaderInfo2*) {
    setItemData(row);
    setLabel(m_detail, RowValue::text(row, "accessory_detail"));
    setLabel(m_name, RowValue::text(row, "accessory_name"));
    if (m_accessoryItem) {
        m_accessoryItem->setPict(RowValue::intOf(row, "accessory_id"));
        m_accessoryItem->setRarity(RowValue::intOf(row, "accessory_rarity"));
    }
    const bool worn = !RowValue::text(row, "unit_id").empty();

    // Every optional part back to its empty state, so a second load shows the same.
    show(m_filter, false);
    show(m_filterEquip, false);
    show(m_notCreate, false);
    if (m_button) {
        m_button->setVisible(false);
        m_button->setTouchEnabled(false);
    }
    show(m_countNode, false);
    show(m_newIcon, false);
    show(m_limitLabel, false);
    setLabel(m_title, "");
    if (m_buttonPos) m_buttonPos->removeChildByTag(kThumbnailTag, true);
    m_buttonLook.clear();

    if (m_rowType == kSale) {
        if (worn) {
            addUnitThumbnail(row, 0);
            show(m_filter, true);
            show(m_filterEquip, true);
            if (m_button) {
                m_button->setVisible(true);
                m_button->setBackgroundSprite(kClearButton);
            }
            m_buttonLook = kClearButton;
        } else {
            if (m_button) {
                m_button->setVisible(true);
                m_button->setTouchEnabled(true);
                m_button->setBackgroundSpriteFrame(kSaleFrame);
            }
            m_buttonLook = kSaleFrame;
            setLabel(m_title, "売却");
        }
    } else if (m_rowType == kRecipe) {
        setLabel(m_count, RowValue::text(row, "count"));
        show(m_countNode, true);
        if (RowValue::intOf(row, "can_create") == 0) {
            show(m_filter, true);
            show(m_notCreate, true);
        }
        if (RowValue::intOf(row, "is_new") == 1) show(m_newIcon, true);
        if (RowValue::intOf(row, "restriction_status") == 1) {
            setLabel(m_limitLabel, StringUtil::dateFormatStringMD(RowValue::text(row, "end_datetime")) + "まで生成可能");
            show(m_limitLabel, true);
        }
        User* user = User::getInstance();
        const int villagePoints = RowValue::intOf(user->getUserBase(), "village_point");
        User::destroyInstance();
        if (villagePoints < RowValue::intOf(row, "need_mana")) {
            show(m_filter, true);
            show(m_notCreate, true);
        }
    } else {
        if (m_button) {
            m_button->setTouchEnabled(true);
            m_button->setVisible(true);
        }
        if (worn) {
            addUnitThumbnail(row, m_button ? m_button->getZOrder() - 1 : 0);
            if (m_button) m_button->setBackgroundSprite(kClearButton);
            m_buttonLook = kClearButton;
        } else {
            if (m_button) m_button->setBackgroundSpriteFrame(kEquipFrame);
            m_buttonLook = kEquipFrame;
            setLabel(m_title, "装備");
        }
    }
}

void AccessoryListItem::pressed(Object*, unsigned int) {
    Node* container = getParent();
    auto* list = container ? dynamic_cast<ItemScrollView*>(container->getParent()) : nullptr;
    if (list) list->itemButtonPressed(this, 1, nullptr);
}

void AccessoryListItem::showFilter(bool on) { show(m_filter, on); }

}  // namespace N_UI
