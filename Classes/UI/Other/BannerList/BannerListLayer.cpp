/*
 * Lists the information banners and acts on a tap. onEnter takes the banner array from the model,
 * keeps a reference, hands the rows to the scroll view and then drops the model. A tap comes back
 * as an index into that same array, and the row's type decides how its "param" is read and what
 * opens.
 */
#include "UI/Other/BannerList/BannerListLayer.h"

#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/Other/BannerList/BannerListItem.h"
#include "UI/Other/BannerList/BannerScrollView.h"
#include "UI/ShieldLayerLoader.h"
#include "app/LobiInterface.h"
#include "app/NativeCodeLauncher.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/InformationBanner.h"
#include "model/RowValue.h"

namespace N_UI {

// Names and loaders pair up by position, and the count in kLoaderInfo has to match both arrays. A
// new class needs an entry in each, at the same place, and a higher count.
const char* const BannerListLayer::kClassName[] = {"BannerListLayer", "ItemScrollView", "BannerListItem", "ShieldLayer"};
const LoadFunc BannerListLayer::kLoadFunc[] = {&loaderFunc<BannerListLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                               &loaderFunc<BannerListItemLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo BannerListLayer::kLoaderInfo = {4, BannerListLayer::kClassName, BannerListLayer::kLoadFunc, true, true};

BannerListLayer* BannerListLayer::create() { return createNode<BannerListLayer>(); }

BannerListLayer::~BannerListLayer() {
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_banners);
}

bool BannerListLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "scrollView") == 0)
        return engine::LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __func__, __LINE__), true;
    if (std::strcmp(name, "prevBtn") == 0)
        return engine::LayoutMemberBinding::bind(m_prevBtn, node, kSourcePath, __func__, __LINE__), true;
    if (std::strcmp(name, "bgGradie") == 0)
        return engine::LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __func__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler BannerListLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(BannerListLayer::prevPressed);
    return nullptr;
}

void BannerListLayer::onEnter() {
    AnimDataLayer::onEnter();
    InformationBanner* model = InformationBanner::getInstance();
    // The reference taken here keeps the array alive past destroyInstance below, for later taps.
    engine::assignRetained(m_banners, model->getBannerList());
    if (m_scrollView) {
        if (m_banners && m_banners->count() > 0) {
            m_scrollView->setButtonAction(callfuncI_selector(BannerListLayer::itemPressed), this);
            engine::Dictionary* data = engine::Dictionary::create();
            // The scroll view shows the array that itemPressed indexes, so its order must not
            // change while the list is up.
            data->setObject(m_banners, "data");
            m_scrollView->load(data, &BannerListItem::kLoaderInfo);
        }
        // Scrolls to the top, as the offset places the content's lower edge: a view 800 high with
        // content of 2000 gives -1200, while content of 500 gives 300 and sits against the upper
        // edge. The height is read after load has filled the view.
        const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
        m_scrollView->setContentOffset(engine::Point(m_scrollView->getContentOffset().x, y), false);
    }
    InformationBanner::destroyInstance();
}

void BannerListLayer::itemPressed(int index) {
    // The negative check has to come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (!m_banners || index < 0 || index >= static_cast<int>(m_banners->count())) return;
    auto* row = dynamic_cast<engine::Dictionary*>(m_banners->objectAtIndex(static_cast<unsigned int>(index)));
    switch (RowValue::intOf(row, "banner_type")) {
    case 0: {
        // "param" is an address for type 0 and a number for type 1, so it is read inside each
        // case.
        const std::string url = RowValue::text(row, "param");
        if (url.empty()) break;
        // Only web addresses leave the app; anything else a row may carry is ignored.
        if (BannerScrollView::isWebAddress(url)) NativeCodeLauncher::openURL(url.c_str());
        else engine::log("BannerListLayer: not a web address: %s", url.c_str());
        break;
    }
    case 1:
        if (RowValue::intOf(row, "param") == 0) LobiInterface::presentLobiPlay();
        break;
    default: break;
    }
}

void BannerListLayer::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
