/*
 * Holds one row of the limited-offer list, built from a layout file. The layout loader hands named
 * nodes to onAssignCCBMemberVariable and asks onResolveCCBCCControlSelector for button handlers;
 * load then takes the dictionary of one offer. ShopLimitedLayer passes kLoaderInfo to its scroll
 * view along with the offers.
 */
#pragma once
// One limited offer: its picture (by the offer's "type"), title and text. Display only.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Sprite;
}

namespace N_UI {

class ControlButton;

class ShopLimitedItem : public Item, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    // A LoaderInfo2, because that is what the scroll view's load takes to build its rows.
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_ShopLimitedItem";

    static ShopLimitedItem* create();
    ~ShopLimitedItem() override;

    // This override would hide the other load overloads of DataObject; the using line after it
    // keeps them callable.
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    // The offer's button: nothing.
    void btnPressed(engine::Object* sender, unsigned int event);

    // Menu items in the layout get no handler; buttons go through the control selector instead.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Sprite* getItemPict() const { return m_itemPict; }
    engine::Node* getTitle() const { return m_title; }
    engine::Node* getComment() const { return m_commentLabel; }
    engine::Node* getTimeLimit() const { return m_timeLimit; }
    engine::Node* getNumberLimit() const { return m_numberLimit; }
    ControlButton* getBuy() const { return m_buy; }
    // The picture file shown last ("" before any).
    const std::string& getPictFile() const { return m_pictFile; }

private:
    // This and the pointers after it stay null until the layout names a node for them, so a getter
    // can return null.
    engine::Sprite* m_itemPict = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_commentLabel = nullptr;
    engine::Node* m_timeLimit = nullptr;
    engine::Node* m_numberLimit = nullptr;
    ControlButton* m_buy = nullptr;
    std::string m_pictFile;
};

class ShopLimitedItemLoader : public LayerLoaderOf<ShopLimitedItemLoader, ShopLimitedItem> {};

}  // namespace N_UI
