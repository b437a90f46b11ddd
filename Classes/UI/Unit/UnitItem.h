#pragma once
// The unit cell. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "UI/Item.h"

namespace N_UI {

class UnitItem : public Item {
public:
    static UnitItem* create();
};

class UnitItemLoader : public LayerLoaderOf<UnitItemLoader, UnitItem> {};

}  // namespace N_UI
