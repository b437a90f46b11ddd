/*
 * Lists the player's recipe materials in a scroll view and opens a detail popup for the one
 * pressed. onEnter() fetches the list from the recipe controller, retains it and gives it to the
 * scroll view with the cell class to build. A press comes back as an index into that same list,
 * from which itemPressed() takes the row for the popup. The back button swaps the scene's layers
 * for the village.
 */
#include "UI/Village/MaterialBox/MaterialLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Village/MaterialBox/MaterialDetaileLayer.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/VillageScene.h"
#include "controller/RecipeController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace N_UI {

// Names and load functions pair by index, "ItemScrollView" with the second loader for instance, so
// both arrays and the count of 4 must change together.
const char* const MaterialLayer::kClassName[] = {"MaterialLayer", "ItemScrollView", "MaterialItem", "ShieldLayer"};
const LoadFunc MaterialLayer::kLoadFunc[] = {&loaderFunc<MaterialLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                             &loaderFunc<MaterialItemLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo MaterialLayer::kLoaderInfo = {4, MaterialLayer::kClassName, MaterialLayer::kLoadFunc, true, true};

namespace {
const char* const kCellName[] = {"MaterialItem"};
const LoadFunc kCellLoad[] = {&loaderFunc<MaterialItemLoader>};
// Passed to the scroll view for building its cells, separately from the classes that this layer's
// own layout needs.
const LoaderInfo2 kCellInfo = {1, kCellName, kCellLoad};
}  // namespace

// The controller made here belongs to the layer, and the destructor releases it.
MaterialLayer::MaterialLayer() : m_recipeCtl(new RecipeController()) { setTag(kTag); }

MaterialLayer::~MaterialLayer() {
    safeRelease(m_recipeCtl);
    safeRelease(m_list);
    safeRelease(m_scrollView);
    safeRelease(m_tilteBar);
    safeRelease(m_return);
    safeRelease(m_noItem);
}

MaterialLayer* MaterialLayer::create() { return createNode<MaterialLayer>(); }

bool MaterialLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
#define BOX_BIND(key, member) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    BOX_BIND("scrollView", m_scrollView);
    BOX_BIND("tilteBar", m_tilteBar);
    BOX_BIND("return", m_return);
    BOX_BIND("noItem", m_noItem);
    // m_bgScreen and m_bgGradie are inherited, which is why this class's destructor does not
    // release them.
    BOX_BIND("bgScreen", m_bgScreen);
    BOX_BIND("bgGradie", m_bgGradie);
#undef BOX_BIND
    return false;
}

SEL_CCControlHandler MaterialLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(MaterialLayer::prevPressed);
    return nullptr;
}

void MaterialLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(5), 1);
    // The list is fetched again on every entry, so the reference from the previous one is given up
    // first.
    safeRelease(m_list);
    m_list = m_recipeCtl->getRecipeMaterialList();
    if (m_list) m_list->retain();
    if (m_noItem) m_noItem->setVisible(false);
    // Cleared before the empty check, so that cells from an earlier entry do not stay behind the
    // "noItem" label.
    if (m_scrollView) m_scrollView->clearAllItems();
    if (!m_list || m_list->count() == 0) {
        if (m_noItem) m_noItem->setVisible(true);
        return;
    }
    if (!m_scrollView) return;
    m_scrollView->setButtonAction(callfuncI_selector(MaterialLayer::itemPressed), this);
    Dictionary* data = Dictionary::create();
    data->setObject(m_list, "data");
    m_scrollView->load(data, &kCellInfo);
}

void MaterialLayer::itemPressed(int index) {
    // The index comes from the scroll view; one outside the list, or a press before a list exists,
    // is ignored.
    if (!m_list || index < 0 || index >= static_cast<int>(m_list->count())) return;
    auto* row = dynamic_cast<Dictionary*>(m_list->objectAtIndex(index));
    auto* popup = dynamic_cast<MaterialDetaileLayer*>(loadCCB2(MaterialDetaileLayer::kLoaderInfo));
    if (!row || !popup) return;
    popup->setCallback(callfunc_selector(MaterialLayer::dlgClosed), this);
    popup->load(row, nullptr);
    const Size size = getContentSize();
    // Centres the popup in the layer's height less 44: a layer of 640 by 960 puts it at (320,
    // 458).
    popup->setPosition(Point(size.width * 0.5f, (size.height - 44) * 0.5f));
    if (BaseScene* host = BaseScene::get()) host->addModalDlg(popup, 11);
}

// Nothing to do here: the popup removes itself from the scene after this call.
void MaterialLayer::dlgClosed() {}

void MaterialLayer::prevPressed(Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    // The layers are replaced only once the village has loaded; if it fails to load, the box stays
    // open. Nothing uses this layer after the swap, which may release it.
    if (DataLayer* village = loadCCB2(VillageScene::kLoaderInfo)) host->replaceAllLayers(village, false, true);
}

}  // namespace N_UI
