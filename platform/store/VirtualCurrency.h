#pragma once
// A currency held in the store's inventory.
#include "store/VirtualItem.h"

namespace store {

class VirtualCurrency : public VirtualItem {
public:
    static VirtualCurrency* create(const std::string& name, const std::string& description, const std::string& itemId) {
        auto* c = new VirtualCurrency(name, description, itemId);
        c->autorelease();
        return c;
    }

private:
    using VirtualItem::VirtualItem;
};

}  // namespace store
