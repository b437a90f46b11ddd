#include "UI/ItemView.h"

namespace N_UI {

ItemView* ItemView::create() { return createNode<ItemView>(); }

}  // namespace N_UI
