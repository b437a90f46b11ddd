#include "UI/MyPage/MyPage.h"

#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Other/BannerList/BannerScrollView.h"
#include "UI/Other/BannerList/BannerView.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"

namespace N_UI {

namespace {
bool s_firstVisit = true;
}  // namespace

const char* const MyPage::kClassName[] = {"MyPage", "BannerScrollView", "BannerView", "UnitItem", "BatchNode",
                                          "AccessoryItem",
                                          "GaugeSprite"};
const LoadFunc MyPage::kLoadFunc[] = {
    &loaderFunc<MyPageLoader>,   &loaderFunc<BannerScrollViewLoader>, &loaderFunc<BannerViewLoader>,
    &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>,    &loaderFunc<AccessoryItemLoader>,    &loaderFunc<GaugeSpriteLoader>,
};
const LoaderInfo MyPage::kLoaderInfo = {7, MyPage::kClassName, MyPage::kLoadFunc, true, true};

MyPage* MyPage::create() { return createNode<MyPage>(); }

void MyPage::reset() { s_firstVisit = true; }

bool MyPage::isFirstVisit() { return s_firstVisit; }

void MyPage::setVisited() { s_firstVisit = false; }

}  // namespace N_UI
