/*
 * Supplies the factory that builds an accessory cell through createNode.
 */
#include "UI/Unit/AccessoryItem.h"

namespace N_UI {

AccessoryItem* AccessoryItem::create() { return createNode<AccessoryItem>(); }

}  // namespace N_UI
