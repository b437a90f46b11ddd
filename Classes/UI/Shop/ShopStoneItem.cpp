#include "UI/Shop/ShopStoneItem.h"

namespace N_UI {

ShopStoneItem* ShopStoneItem::create() { return createNode<ShopStoneItem>(); }

}  // namespace N_UI
