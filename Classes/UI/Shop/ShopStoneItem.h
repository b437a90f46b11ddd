#pragma once
// A cell of the stone shop. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "UI/Item.h"

namespace N_UI {

class ShopStoneItem : public Item {
public:
    static ShopStoneItem* create();
};

class ShopStoneItemLoader : public LayerLoaderOf<ShopStoneItemLoader, ShopStoneItem> {};

}  // namespace N_UI
