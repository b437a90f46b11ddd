#pragma once
// One present of the present box: the picture of what it holds, its name and count, the reason,
// the arrival date (to the minute) and the button that receives it.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class PresentBoxItem : public Item, public engine::LayoutMemberVariableAssigner, public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/MyPage/UI_PresentBoxItem";

    static PresentBoxItem* create();
    ~PresentBoxItem() override;

    void initialize(int) override {}
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using Item::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void btnGet(engine::Object* sender, unsigned int event);

    // "name   ×   count", the count as the item's kind is counted; "" for kinds shown without one.
    static std::string nameText(engine::Dictionary* row);
    engine::Node* member(const char* name) const;
    // The node placed into "itemPict", or null.
    engine::Node* picture() const;

private:
    engine::Node* m_getDay = nullptr;  // retained
    engine::Node* m_getReason = nullptr;  // retained
    engine::Node* m_itemName = nullptr;  // retained
    engine::Node* m_itemPict = nullptr;  // retained
    engine::Node* m_acceptButton = nullptr;  // retained
};

class PresentBoxItemLoader : public LayerLoaderOf<PresentBoxItemLoader, PresentBoxItem> {};

}  // namespace N_UI
