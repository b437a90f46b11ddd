#pragma once
// One row of an accessory list. Least form: the recipe row (type 2) the workshop's screens show,
// the accessory's thumbnail, name and detail for the other types; its own issue completes it.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class AccessoryItem;
class ControlButton;

class AccessoryListItem : public Item,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::LayoutSelectorResolver {
public:
    enum ERowType { kRowEquip = 0, kRowSale = 1, kRowRecipe = 2 };
    static constexpr const char* kSourcePath = "Classes/UI/Unit/Accessory/UI_AccessoryListItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    AccessoryListItem() = default;
    ~AccessoryListItem() override;
    static AccessoryListItem* create();

    void initialize(int rowType) override { m_rowType = rowType; }
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using Item::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void pressed(engine::Object* sender, unsigned int event);
    using Item::pressed;
    void showFilter(bool on);

    int getRowType() const { return m_rowType; }
    engine::LabelTTF* getName() const { return m_name; }
    engine::LabelTTF* getDetail() const { return m_detail; }
    engine::Node* getFilter() const { return m_filter; }
    engine::Node* getNotCreate() const { return m_notCreate; }
    engine::Node* getNewIcon() const { return m_newIcon; }
    engine::LabelTTF* getLimitLabel() const { return m_limitLabel; }
    engine::Node* getCountNode() const { return m_countNode; }
    engine::LabelTTF* getCount() const { return m_count; }
    AccessoryItem* getAccessoryItem() const { return m_accessoryItem; }

private:
    int m_rowType = 0;
    engine::LabelTTF* m_detail = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Node* m_buttonPos = nullptr;
    ControlButton* m_button = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    engine::Node* m_filter = nullptr;
    engine::Node* m_filterEquip = nullptr;
    engine::Node* m_notCreate = nullptr;
    engine::Node* m_newIcon = nullptr;
    engine::LabelTTF* m_limitLabel = nullptr;
    AccessoryItem* m_accessoryItem = nullptr;
    engine::Node* m_countNode = nullptr;
    engine::LabelTTF* m_count = nullptr;
};

class AccessoryListItemLoader : public LayerLoaderOf<AccessoryListItemLoader, AccessoryListItem> {};

}  // namespace N_UI
