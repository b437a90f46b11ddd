#pragma once
// One row of an accessory list: the accessory's thumbnail, name and description and a button at
// the side. Row type 0 (equip list): "装備", or a clear button over the wearing unit's thumbnail.
// Row type 1 (sale list): red "売却", or a greyed row whose clear button over the wearing unit
// takes no touches. Row type 2 (recipe lists): no button; the number owned, a new mark, the end of
// a limited recipe and a grey filter when the recipe cannot be made.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

class AccessoryItem;
class ControlButton;

class AccessoryListItem : public Item,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::LayoutSelectorResolver {
public:
    enum ERowType { kEquip = 0, kSale = 1, kRecipe = 2 };
    static constexpr const char* kClearButton = "03_btn_clear.png";
    static constexpr const char* kSaleFrame = "00_btn_graphics_device_red.png";
    static constexpr const char* kEquipFrame = "00_btn_graphics_device.png";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static AccessoryListItem* create();
    ~AccessoryListItem() override;

    void initialize(int rowType) override { m_rowType = rowType; }
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void pressed(engine::Object* sender, unsigned int event);
    using DataLayer::pressed;
    void showFilter(bool on);

    int rowType() const { return m_rowType; }
    engine::Node* member(const std::string& name) const;
    ControlButton* button() const { return m_button; }
    AccessoryItem* accessoryItem() const { return m_accessoryItem; }
    // The wearing unit's thumbnail, or null.
    engine::Node* unitThumbnail() const;
    // The background the last load gave the button ("" when none).
    const std::string& buttonLook() const { return m_buttonLook; }
    engine::LabelProtocol* getName() const { return dynamic_cast<engine::LabelProtocol*>(m_name); }
    engine::LabelProtocol* getCount() const { return dynamic_cast<engine::LabelProtocol*>(m_count); }
    engine::Node* getFilter() const { return m_filter; }
    engine::Node* getNotCreate() const { return m_notCreate; }
    engine::Node* getNewIcon() const { return m_newIcon; }
    engine::LabelTTF* getLimitLabel() const { return dynamic_cast<engine::LabelTTF*>(m_limitLabel); }

public:
    AccessoryListItem() = default;

private:
    void addUnitThumbnail(engine::Dictionary* row, int zOrder);

    int m_rowType = 0;
    std::string m_buttonLook;
    engine::Node* m_detail = nullptr;
    engine::Node* m_name = nullptr;
    engine::Node* m_buttonPos = nullptr;
    ControlButton* m_button = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_filter = nullptr;
    engine::Node* m_filterEquip = nullptr;
    engine::Node* m_notCreate = nullptr;
    engine::Node* m_newIcon = nullptr;
    engine::Node* m_limitLabel = nullptr;
    AccessoryItem* m_accessoryItem = nullptr;
    engine::Node* m_countNode = nullptr;
    engine::Node* m_count = nullptr;
};

class AccessoryListItemLoader : public LayerLoaderOf<AccessoryListItemLoader, AccessoryListItem> {};

}  // namespace N_UI
