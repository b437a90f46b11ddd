#include "UI/Other/BannerList/BannerScrollView.h"

namespace N_UI {

BannerScrollView* BannerScrollView::create() { return createNode<BannerScrollView>(); }

}  // namespace N_UI
