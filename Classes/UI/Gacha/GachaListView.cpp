#include "UI/Gacha/GachaListView.h"

namespace N_UI {

GachaListView* GachaListView::create() { return createNode<GachaListView>(); }

}  // namespace N_UI
