#include "UI/Shop/Shop.h"

#include "UI/ItemView.h"
#include "UI/Shop/ShopStoneItem.h"

namespace N_UI {

const char* const Shop::kClassName[] = {"Shop", "ShopStoneItem", "ItemView"};
const LoadFunc Shop::kLoadFunc[] = {
    &loaderFunc<ShopLoader>,
    &loaderFunc<ShopStoneItemLoader>,
    &loaderFunc<ItemViewLoader>,
};
const LoaderInfo Shop::kLoaderInfo = {3, Shop::kClassName, Shop::kLoadFunc, true, true};

Shop* Shop::create() { return createNode<Shop>(); }

}  // namespace N_UI
