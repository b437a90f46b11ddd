#pragma once
// One goods offer of the medal exchange: picture by item type, name and quantity, price, closing
// date, the trade button's title and state, and the medal count in the list's first cell.
#include "UI/BoundMembers.h"
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlButton;
}

namespace N_UI {

class CoinTradeItem : public Item, public engine::LayoutMemberVariableAssigner, public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_CoinTradeItem";
    static constexpr int kCoinCap = 999999;

    static CoinTradeItem* create();
    ~CoinTradeItem() override;

    void initialize(int) override {}
    void load(engine::Dictionary* offer, const LoaderInfo2* info) override;
    using DataObject::load;
    void btnTrade(engine::Object* sender, unsigned int event);

    // The steps both cells share.
    static std::string medalText(int coins);
    // "" when the offer has no limit.
    static std::string closeText(const std::string& closeDate);
    static std::string buttonTitle(int limit, int count, int price);
    static bool buttonEnabled(int limit, int count, int price, int coins);
    // Reports the cell to the list view it sits in.
    static void reportTrade(Item* cell);

    engine::Node* member(const std::string& name) const;
    engine::Node* getPicture() const { return m_picture; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    engine::Node* m_picture = nullptr;  // the picture added to "itemPict", replaced on a refill
    BoundMembers m_members;
};

class CoinTradeItemLoader : public LayerLoaderOf<CoinTradeItemLoader, CoinTradeItem> {};

}  // namespace N_UI
