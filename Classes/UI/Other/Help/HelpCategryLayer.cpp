/*
 * Lists the help titles of one category and opens a chosen one as a panel on top. The category id
 * has to be set through initialize before onEnter, which fetches the entries, fills the scroll
 * view and writes the category's name. itemPressed turns the pressed index back into a row of
 * m_list, opens the page with that row's id and calls lock(true). The page reports back through
 * dlgClosed, which clears m_page and unlocks. A non-null m_page therefore means a panel is open,
 * and it blocks further presses and leaving the screen.
 */
#include "UI/Other/Help/HelpCategryLayer.h"

#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ItemScrollView.h"
#include "UI/Other/Help/HelpCategryItem.h"
#include "UI/Other/Help/HelpDitaileLayer.h"
#include "UI/Other/Help/HelpLayer.h"
#include "UI/ShieldLayerLoader.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelProtocol.h"
#include "model/HelpMaster.h"
#include "model/HelpTitleMaster.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const HelpCategryLayer::kClassName[] = {"HelpCategryLayer", "ItemScrollView", "HelpCategryItem",
                                                    "ShieldLayer"};
const LoadFunc HelpCategryLayer::kLoadFunc[] = {&loaderFunc<HelpCategryLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                                &loaderFunc<HelpCategryItemLoader>, &loaderFunc<ShieldLayerLoader>};
// The 4 counts the entries of both arrays above; names and loaders pair up by position.
const LoaderInfo HelpCategryLayer::kLoaderInfo = {4, HelpCategryLayer::kClassName, HelpCategryLayer::kLoadFunc, true,
                                                  true};

HelpCategryLayer* HelpCategryLayer::create() { return createNode<HelpCategryLayer>(); }

HelpCategryLayer::~HelpCategryLayer() {
    safeRelease(m_list);
    safeRelease(m_scrollView);
    safeRelease(m_genreName);
    safeRelease(m_return);
    safeRelease(m_shield);
    safeRelease(m_titleBar);
}

bool HelpCategryLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

bool HelpCategryLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // Pairs each remaining layout name with the member it fills, so a further plain node needs
    // just one more entry.
    struct {
        const char* name;
        Node** slot;
    } const members[] = {{"genreName", &m_genreName}, {"return", &m_return}, {"shield", &m_shield},
                         {"titleBar", &m_titleBar},   {"bgGradie", &m_bgGradie}};
    for (const auto& m : members)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler HelpCategryLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(HelpCategryLayer::prevPressed);
    return nullptr;
}

// Never returns null: an empty array stands in when there is no list, which lets onEnter call
// count() unchecked.
Array* HelpCategryLayer::getHelpCateList() {
    HelpMaster* master = HelpMaster::getInstance();
    Array* list = master ? master->getHelpListWithCateId(m_categoryId) : nullptr;
    HelpMaster::destroyInstance();
    if (!list) list = new Array();
    return list;
}

Dictionary* HelpCategryLayer::getHelpCateName() {
    HelpTitleMaster* master = HelpTitleMaster::getInstance();
    Array* rows = master ? master->getListWithCateId(m_categoryId) : nullptr;
    HelpTitleMaster::destroyInstance();
    Dictionary* row = nullptr;
    if (rows && rows->count() > 0) row = dynamic_cast<Dictionary*>(rows->objectAtIndex(0));
    // The row belongs to rows, so it is retained before that array is released and then handed to
    // the autorelease pool. Releasing rows first could free the row being returned.
    if (row) row->retain();
    safeRelease(rows);
    if (!row) return Dictionary::create();
    row->autorelease();
    return row;
}

void HelpCategryLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (m_shield && !m_page) m_shield->setVisible(false);
    // Drops the list of an earlier entry, which would otherwise leak when the next line overwrites
    // the pointer.
    safeRelease(m_list);
    m_list = getHelpCateList();
    if (!m_scrollView || m_list->count() == 0) return;
    m_scrollView->setButtonAction(callfuncI_selector(HelpCategryLayer::itemPressed), this);
    m_scrollView->addItem(0, static_cast<int>(m_list->count()), &HelpCategryItem::kLoaderInfo);
    Dictionary* data = Dictionary::create();
    // The scroll view receives the rows wrapped in a dictionary under "data". m_list keeps the
    // same array, so an index reported to itemPressed can be looked up there.
    data->setObject(m_list, "data");
    m_scrollView->load(data, &HelpCategryItem::kLoaderInfo);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_genreName))
        label->setString(RowValue::text(getHelpCateName(), "title").c_str());
}

// Switches everything around the page in one go; each lock(true) needs a later lock(false), or the
// screen stays without touches.
void HelpCategryLayer::lock(bool locked) {
    setTouchEnabled(!locked);
    if (m_scrollView) m_scrollView->setTouchEnabled(!locked);
    if (auto* button = dynamic_cast<engine::Layer*>(m_return)) button->setTouchEnabled(!locked);
    if (m_shield) {
        m_shield->setVisible(locked);
        // A lower number is served first: the shield at -131 takes touches ahead of the list,
        // while the page's scroll view at -132 still comes before the shield.
        if (locked)
            if (auto* shield = dynamic_cast<engine::Layer*>(m_shield)) shield->setTouchPriority(-131);
    }
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(locked);
        host->setBtnEnable(!locked);
    }
}

void HelpCategryLayer::itemPressed(int index) {
    // The negative test has to precede the cast, as -1 turned unsigned would be a huge index. An
    // open page also ends the call, so two quick presses cannot stack two panels.
    if (m_page || !m_list || index < 0 || static_cast<unsigned int>(index) >= m_list->count()) return;
    auto* row = dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index)));
    auto* page = dynamic_cast<HelpDitaileLayer*>(loadCCB2(HelpDitaileLayer::kLoaderInfo));
    // Leaves before anything is locked, so a failed load keeps the list usable.
    if (!page) return;
    // The id goes in before addChild, because adding to a running layer triggers the page's
    // onEnter, which already looks up the help entry.
    page->initialize(atoi(RowValue::text(row, "id").c_str()));
    m_page = page;
    addChild(page);
    const Size& size = getContentSize();
    // Centred across, and at 0.6 of the height less 44: a 640 by 1004 layer gives x 320 and y 960
    // * 0.6 = 576.
    page->setPosition(Point(size.width * 0.5f, (size.height - 44) * 0.6f));
    page->SetCallback(callfunc_selector(HelpCategryLayer::dlgClosed), this);
    lock(true);
}

// Called from the page's btnPressed while the page is still a child; it removes itself afterwards,
// so here the pointer is just forgotten.
void HelpCategryLayer::dlgClosed() {
    m_page = nullptr;
    lock(false);
}

void HelpCategryLayer::prevPressed(Object*, unsigned int) {
    if (m_page) return;
    // If the category screen cannot be loaded, this one stays in place.
    if (DataLayer* categories = loadCCB2(HelpLayer::kLoaderInfo)) replaceLayer(categories, true, true);
}

void HelpCategryLayer::keyBackClickedView() {
    // While a page is open the back key closes it and nothing else.
    if (m_page) {
        m_page->btnPressed(nullptr, 0);
        // Closing has already cleared m_page through dlgClosed, so without this return the same
        // key press would go on to leave the list as well.
        return;
    }
    prevPressed(nullptr, 0);
}

}  // namespace N_UI
