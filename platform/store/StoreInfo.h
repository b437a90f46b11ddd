#pragma once
// What the started store sells. Arrays are autoreleased copies, empty before the store starts.
#include <string>

#include "engine/base/Array.h"

namespace store {

class VirtualItem;

class StoreInfo {
public:
    static engine::Array* getVirtualCurrencies();
    static engine::Array* getCurrencyPacks();
    static engine::Array* getGoods();
    static engine::Array* getCategories();
    // Any item by id, or null.
    static VirtualItem* getItemByItemId(const std::string& itemId);
    // The pack sold under a market product id, or null.
    static VirtualItem* getPackByProductId(const std::string& productId);
};

}  // namespace store
