/*
 * Shows the limited offers in a scroll view whose rows are ShopLimitedItem layouts. The layout
 * binds the scroll view first; load then sets the row action, fills the rows and scrolls to the
 * top. The back button pops the layer, and a press on a row ends in an empty handler.
 */
#include "UI/Shop/ShopLimitedLayer.h"

#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Shop/ShopLimitedItem.h"
#include "engine/layout/LayoutMemberBinding.h"

namespace N_UI {

// Entry i here belongs to entry i of kLoadFunc, and the 3 in kLoaderInfo is their length; change
// all three together.
const char* const ShopLimitedLayer::kClassName[] = {"ShopLimitedLayer", "ItemScrollView", "ShieldLayer"};
const LoadFunc ShopLimitedLayer::kLoadFunc[] = {&loaderFunc<ShopLimitedLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                                &loaderFunc<ShieldLayerLoader>};
const LoaderInfo ShopLimitedLayer::kLoaderInfo = {3, kClassName, kLoadFunc, true, true};

ShopLimitedLayer* ShopLimitedLayer::create() { return createNode<ShopLimitedLayer>(); }

ShopLimitedLayer::~ShopLimitedLayer() { engine::safeRelease(m_scrollView); }

engine::SEL_CCControlHandler ShopLimitedLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "prevPressed") == 0) return cccontrol_selector(ShopLimitedLayer::prevPressed);
    return nullptr;
}

bool ShopLimitedLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // bgScreen and bgGradie bind to fields of a base class, so the destructor here releases the
    // scroll view alone.
    if (strcmp(name, "bgScreen") == 0) return LayoutMemberBinding::bind(m_bgScreen, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0) return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void ShopLimitedLayer::load(engine::Dictionary* data, const LoaderInfo2*) {
    // Without a bound scroll view there is nothing to fill, and the call does nothing.
    if (!m_scrollView) return;
    m_scrollView->setButtonAction(itembutton_selector(ShopLimitedLayer::itemButtonPressed), this);
    m_scrollView->load(data, &ShopLimitedItem::kLoaderInfo);
    // The first offer at the top.
    const engine::Point offset = m_scrollView->getContentOffset();
    // The content's origin is at the bottom, so the top shows at view height minus content height:
    // 800 - 1500 gives y = -700. It is computed after the rows are loaded because they set the
    // content height. The x offset is kept, and the move is not animated.
    m_scrollView->setContentOffset(
        engine::Point(offset.x, m_scrollView->getViewSize().height - m_scrollView->getContainer()->getContentSize().height),
        false);
}

void ShopLimitedLayer::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

void ShopLimitedLayer::itemButtonPressed(int, int, Item*, engine::Object*) {}

}  // namespace N_UI
