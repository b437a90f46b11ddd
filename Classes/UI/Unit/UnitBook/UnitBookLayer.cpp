/*
 * Fills a unit grid from a controller reply and opens the detail of a tapped unit. The first
 * onEnter() creates the controller and sends the request, onControllerCompleted() keeps the
 * reply's list and loads the grid, and itemPressed() leads from a row through the unit master to
 * the matching collection entry. An existing m_controller means the request was already made, so a
 * later onEnter() only restores the scroll offset that itemPressed() saved.
 */
#include "UI/Unit/UnitBook/UnitBookLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ItemTableView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/CollectionController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Collection.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Unit/UnitBook/UI_UnitBookLayer";
}

// Names and loader functions pair up by index, and the 5 in kLoaderInfo is their common length; a
// new class needs all three changed together.
const char* const UnitBookLayer::kClassName[] = {"UnitBookLayer", "ItemTableView", "UnitItem", "BatchNode",
                                                 "ShieldLayer"};
const LoadFunc UnitBookLayer::kLoadFunc[] = {&loaderFunc<UnitBookLayerLoader>, &loaderFunc<ItemTableViewLoader>,
                                             &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>,
                                             &loaderFunc<ShieldLayerLoader>};
const LoaderInfo UnitBookLayer::kLoaderInfo = {5, UnitBookLayer::kClassName, UnitBookLayer::kLoadFunc, true, true};

UnitBookLayer* UnitBookLayer::create() { return createNode<UnitBookLayer>(); }

bool UnitBookLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_collection = ::Collection::getInstance();
    return true;
}

UnitBookLayer::~UnitBookLayer() {
    safeRelease(m_scrollView);
    safeRelease(m_controller);
    safeRelease(m_collectionList);
    safeRelease(m_selected);
    // m_collection is set only in init(), so a layer whose base init failed does not give back an
    // instance it never took.
    if (m_collection) ::Collection::destroyInstance();
}

bool UnitBookLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler UnitBookLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(UnitBookLayer::prevPressed);
    return nullptr;
}

void UnitBookLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (m_controller) {
        if (m_scrollView) m_scrollView->setContentOffset(m_savedOffset, false);
        return;
    }
    m_controller = new CollectionController();
    getCollectionList();
}

void UnitBookLayer::getCollectionList() { getData(m_controller, &CollectionController::getCollectionList); }

void UnitBookLayer::onControllerCompleted(Object* result) {
    auto* reply = dynamic_cast<Dictionary*>(result);
    auto* list = reply ? dynamic_cast<ModelContainer*>(reply->objectForKey("data")) : nullptr;
    // Retained before the old list is released, in case both are the same object. A reply without
    // "data" leaves the list null, and taps then open nothing.
    if (list) list->retain();
    safeRelease(m_collectionList);
    m_collectionList = list;
    if (m_scrollView && reply) {
        // Delegate, action and list kind are in place before the grid receives its rows.
        m_scrollView->setItemDelegate(this);
        m_scrollView->setButtonAction(callfuncI_selector(UnitBookLayer::itemPressed), this);
        m_scrollView->initialize(kListKind);
        m_scrollView->load(reply, &UnitItem::kLoaderInfo);
    }
    // Gives up the reply, so nothing may read it afterwards; m_collectionList survives through its
    // own reference.
    safeRelease(result);
}

void UnitBookLayer::itemPressed(int index) {
    // Saved before the detail covers the grid, for onEnter() to put back on return.
    if (m_scrollView) m_savedOffset = m_scrollView->getContentOffset();
    if (index < 0) return;
    ::UnitMaster* masters = ::UnitMaster::getInstance();
    // The row index counts in the master list, not in the collection, so the two are linked
    // through unit_id.
    ModelContainer* all = masters->getList();
    auto* master = all ? dynamic_cast<Dictionary*>(all->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    // Copied into a string before the master instance is given back; after that, master is only
    // tested for null.
    const std::string unitId = RowValue::text(master, "unit_id");
    ::UnitMaster::destroyInstance();
    if (!master) return;
    Dictionary* entry =
        m_collectionList ? m_collectionList->objectForKeyAndValue("u_collection.unit_id", unitId, true) : nullptr;
    // Tapping the same unit again can find the entry already held, so it is retained before the
    // old reference is released.
    if (entry) entry->retain();
    safeRelease(m_selected);
    m_selected = entry;
    // A unit absent from the collection ends here, with the former selection already dropped.
    if (!m_selected) return;
    m_controller->setSelectedItem(m_selected);
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (!detail) return;
    // Reached only once the detail layer exists, so a failed load leaves the entry's flag
    // unchanged.
    m_selected->setObject(String::create("0"), "is_new");
    detail->initialize(1);
    detail->load(String::create(unitId), UnitDetail::kCollection, nullptr, nullptr, nullptr, nullptr, 0, 0, "0");
    pushLayer(detail, true, false);
}

void UnitBookLayer::onLongTapped(int index) { itemPressed(index); }

void UnitBookLayer::prevPressed(Object*, unsigned int) {
    if (m_leaving) return;
    DataLayer* menu = loadCCB2(UnitLayer::kLoaderInfo);
    if (!menu) return;
    // Set only after the menu has loaded: a failed load leaves the button usable, while a second
    // press during the change is ignored.
    m_leaving = true;
    replaceLayer(menu, true, true);
}

}  // namespace N_UI
