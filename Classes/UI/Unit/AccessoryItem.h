#pragma once
// The accessory cell. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "UI/Item.h"

namespace N_UI {

class AccessoryItem : public Item {
public:
    static AccessoryItem* create();
};

class AccessoryItemLoader : public LayerLoaderOf<AccessoryItemLoader, AccessoryItem> {};

}  // namespace N_UI
