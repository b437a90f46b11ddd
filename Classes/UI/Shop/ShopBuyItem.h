#pragma once
// One magic-stone pack of the pack list: its stones, its price in yen and the split into base
// and bonus stones, on the button picture of its position.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

namespace N_UI {

class ShopBuyItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_ShopBuyItem";

    static ShopBuyItem* create();
    ~ShopBuyItem() override;

    // The three labels emptied.
    void initialize(int kind) override;
    // From a product row ("magic_stone", "incentive_magic_stone", "price", "product_id").
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    // The button picture "04_btn_shop_%02d.png" of n, when that frame is loaded.
    void setPict(int n);

    int getStonePrice() const { return m_stonePrice; }
    void setStonePrice(int yen) { m_stonePrice = yen; }
    // The product row shown (null before load).
    engine::Dictionary* getRow() const { return getItemData(); }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* getStoneLabel() const { return m_stone; }
    engine::Node* getPriceLabel() const { return m_price; }
    engine::Node* getStoneDetailLabel() const { return m_stoneDetail; }
    engine::Sprite* getButtonPict() const { return m_buyBtnPict; }

private:
    engine::Node* m_stone = nullptr;
    engine::Node* m_price = nullptr;
    engine::Node* m_stoneDetail = nullptr;
    engine::Sprite* m_buyBtnPict = nullptr;
    int m_stonePrice = 0;
};

class ShopBuyItemLoader : public LayerLoaderOf<ShopBuyItemLoader, ShopBuyItem> {};

}  // namespace N_UI
