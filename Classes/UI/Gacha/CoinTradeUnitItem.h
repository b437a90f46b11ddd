/*
 * Declares a list cell that takes its content from a dictionary through load and reaches its
 * layout nodes by name through member. The layout loader attaches nodes through
 * onAssignCCBMemberVariable and button handlers through onResolveCCBCCControlSelector.
 */
#pragma once
// One unit offer of the medal exchange: the unit's banner picture, closing date, the trade
// button's title and state, and the medal count in the list's first cell.
#include "UI/BoundMembers.h"
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class CoinTradeUnitItem : public Item,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_CoinTradeUnitItem";

    static CoinTradeUnitItem* create();
    ~CoinTradeUnitItem() override;

    // The integer is ignored here; the cell's content arrives through load instead.
    void initialize(int) override {}
    // Overriding one load hides the base class's other overloads, so the using declaration after
    // it brings them back for callers.
    void load(engine::Dictionary* offer, const LoaderInfo2* info) override;
    using DataObject::load;
    void btnUnitTrade(engine::Object* sender, unsigned int event);
    void setFullPict(int unitId);
    void setCoin(int medals);

    const std::string& getPictName() const { return m_pictName; }
    engine::Node* member(const std::string& name) const;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Menu items in the layout get no handler from this class; only control events can be wired,
    // through the resolver below.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    std::string m_pictName;
    BoundMembers m_members;
};

class CoinTradeUnitItemLoader : public LayerLoaderOf<CoinTradeUnitItemLoader, CoinTradeUnitItem> {};

}  // namespace N_UI
