#include "UI/Other/BannerList/BannerView.h"

namespace N_UI {

BannerView* BannerView::create() { return createNode<BannerView>(); }

}  // namespace N_UI
