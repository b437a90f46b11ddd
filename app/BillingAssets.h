#pragma once
// What the store sells: the one currency "magic_stone" and one pack per product of the server's
// product list, in list order.
#include "store/StoreAssets.h"

namespace engine {
class Array;
}

class BillingAssets : public store::StoreAssets {
public:
    // productList: product dictionaries with "product_id", "title", "price" and "magic_stone";
    // null or empty gives no packs; entries that are not dictionaries are skipped.
    static BillingAssets* create(engine::Array* productList);
    ~BillingAssets() override;

    int getVersion() override { return 2; }
    engine::Array* getCurrencies() override { return m_currencies; }
    engine::Array* getGoods() override { return m_goods; }
    engine::Array* getCurrencyPacks() override { return m_packs; }
    engine::Array* getCategories() override { return m_categories; }
    engine::Array* getNonConsumableItems() override { return m_nonConsumables; }

private:
    BillingAssets();
    engine::Array* m_currencies;
    engine::Array* m_goods;
    engine::Array* m_packs;
    engine::Array* m_categories;
    engine::Array* m_nonConsumables;
};
