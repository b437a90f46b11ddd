#pragma once
// What the game sells, as the store is started with it. The arrays hold VirtualCurrency,
// VirtualItem (goods), VirtualCurrencyPack, VirtualCategory and VirtualItem (non-consumables);
// null arrays count as empty.
#include "engine/base/Object.h"

namespace engine {
class Array;
}

namespace store {

class StoreAssets : public engine::Object {
public:
    virtual int getVersion() = 0;
    virtual engine::Array* getCurrencies() = 0;
    virtual engine::Array* getGoods() = 0;
    virtual engine::Array* getCurrencyPacks() = 0;
    virtual engine::Array* getCategories() = 0;
    virtual engine::Array* getNonConsumableItems() = 0;
};

}  // namespace store
