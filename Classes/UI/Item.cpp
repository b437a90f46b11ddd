#include "UI/Item.h"

namespace N_UI {

Item* Item::create() {
    auto* item = new Item();
    item->init();
    item->autorelease();
    return item;
}

}  // namespace N_UI
