#include "UI/Unit/UnitItem.h"

namespace N_UI {

UnitItem* UnitItem::create() { return createNode<UnitItem>(); }

}  // namespace N_UI
