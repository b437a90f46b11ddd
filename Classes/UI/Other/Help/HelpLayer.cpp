#include "UI/Other/Help/HelpLayer.h"

#include <cstdlib>
#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/Other/Help/HelpCategryItem.h"
#include "UI/Other/Help/HelpCategryLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/HelpTitleMaster.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const HelpLayer::kClassName[] = {"HelpLayer", "ItemScrollView", "HelpCategryItem"};
const LoadFunc HelpLayer::kLoadFunc[] = {&loaderFunc<HelpLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                         &loaderFunc<HelpCategryItemLoader>};
const LoaderInfo HelpLayer::kLoaderInfo = {3, HelpLayer::kClassName, HelpLayer::kLoadFunc, true, true};

HelpLayer* HelpLayer::create() { return createNode<HelpLayer>(); }

HelpLayer::~HelpLayer() {
    safeRelease(m_scrollView);
    safeRelease(m_list);
}

bool HelpLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

bool HelpLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler HelpLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(HelpLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(HelpLayer::prevPressed);
    return nullptr;
}

Array* HelpLayer::getCateList() {
    HelpTitleMaster* master = HelpTitleMaster::getInstance();
    ModelContainer* rows = master->getList();
    Array* list = new Array();
    for (unsigned int i = 0; rows && i < rows->count(); ++i)
        if (Object* row = rows->objectAtIndex(i, false)) list->addObject(row);
    HelpTitleMaster::destroyInstance();
    return list;
}

void HelpLayer::onEnter() {
    AnimDataLayer::onEnter();
    safeRelease(m_list);
    m_list = getCateList();
    if (!m_scrollView || m_list->count() == 0) return;
    m_scrollView->setButtonAction(callfuncI_selector(HelpLayer::itemPressed), this);
    m_scrollView->addItem(0, static_cast<int>(m_list->count()), &HelpCategryItem::kLoaderInfo);
    Dictionary* data = Dictionary::create();
    data->setObject(m_list, "data");
    m_scrollView->load(data, &HelpCategryItem::kLoaderInfo);
}

void HelpLayer::openCategory(int categoryId) {
    DataLayer* titles = loadCCB2(HelpCategryLayer::kLoaderInfo);
    if (!titles) return;
    titles->initialize(categoryId);
    replaceLayer(titles, true, true);
}

void HelpLayer::itemPressed(int index) {
    if (!m_list || index < 0 || static_cast<unsigned int>(index) >= m_list->count()) return;
    auto* row = dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index)));
    openCategory(atoi(RowValue::text(row, "category_id").c_str()));
}

void HelpLayer::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    if (node) openCategory(node->getTag() + 1);
}

void HelpLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
