#include "UI/Village/VillageView.h"

namespace N_UI {

VillageView* VillageView::create() { return createNode<VillageView>(); }

}  // namespace N_UI
