/*
 * Fills five team cells and a one-row material list from a single dictionary, then hands that same
 * dictionary to the reinforcement screen when the row is pressed. The layout binds the cells and
 * the list first; load does nothing for those that are not bound yet. The dictionary is retained
 * from load to destruction, as itemPressed needs it long after load has returned.
 */
#include "UI/Tutorial/TutoMaterialSelectLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ItemView.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoReinforceScene.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Tutorial/UI_TutoMaterialSelectLayer";
}

const char* const TutoMaterialSelectLayer::kClassName[] = {"TutoMaterialSelectLayer", "UnitItem", "BatchNode",
                                                           "ItemView"};
// Paired with kClassName by position, and the 4 in kLoaderInfo counts the pairs. A new cell class
// needs an entry in both arrays and a higher count.
const LoadFunc TutoMaterialSelectLayer::kLoadFunc[] = {&loaderFunc<TutoMaterialSelectLayerLoader>,
                                                       &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>,
                                                       &loaderFunc<ItemViewLoader>};
const LoaderInfo TutoMaterialSelectLayer::kLoaderInfo = {4, TutoMaterialSelectLayer::kClassName,
                                                         TutoMaterialSelectLayer::kLoadFunc, true, true};

TutoMaterialSelectLayer* TutoMaterialSelectLayer::create() { return createNode<TutoMaterialSelectLayer>(); }

bool TutoMaterialSelectLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

TutoMaterialSelectLayer::~TutoMaterialSelectLayer() {
    for (auto*& c : m_cells) engine::safeRelease(c);
    engine::safeRelease(m_itemView);
    engine::safeRelease(m_dictionary);
}

bool TutoMaterialSelectLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    char cell[16];
    // Builds unitItem0 to unitItem4 and compares each with the given name; the index that matches
    // is also the team position shown in that cell.
    for (int i = 0; i < kCells; ++i) {
        std::snprintf(cell, sizeof cell, "unitItem%d", i);
        if (std::strcmp(name, cell) == 0)
            return engine::LayoutMemberBinding::bind(m_cells[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    if (std::strcmp(name, "itemView") == 0)
        return engine::LayoutMemberBinding::bind(m_itemView, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

void TutoMaterialSelectLayer::load(engine::Dictionary* dictionary, const LoaderInfo2*) {
    // Retaining before releasing matters when the same dictionary is loaded twice: the other order
    // could free it in between. A null dictionary clears the field and leaves the cells as they
    // were.
    if (dictionary) dictionary->retain();
    engine::safeRelease(m_dictionary);
    m_dictionary = dictionary;
    if (!m_dictionary) return;
    auto* team = dynamic_cast<engine::Array*>(m_dictionary->objectForKey("unitData"));
    // Stops at the shorter of team and cells: a team of 3 fills cells 0 to 2, and a team of 7
    // loses its last two. A missing "unitData" array skips the loop.
    for (unsigned int i = 0; team && i < team->count() && i < static_cast<unsigned int>(kCells); ++i) {
        if (!m_cells[i]) continue;
        m_cells[i]->initialize(2);
        m_cells[i]->load(dynamic_cast<engine::Dictionary*>(team->objectAtIndex(i)), nullptr);
    }
    auto* materials = dynamic_cast<engine::Array*>(m_dictionary->objectForKey("materialUnit"));
    engine::Array* list = engine::Array::create();
    // However many materials the tutorial lists, just the first is offered; with none, the list is
    // loaded empty.
    if (materials && materials->count() > 0) list->addObject(materials->objectAtIndex(0));
    engine::Dictionary* wrapped = engine::Dictionary::create();
    wrapped->setObject(list, "stage");
    if (!m_itemView) return;
    // The action and the mode are set before load, which is given the loader info of the cells to
    // build.
    m_itemView->setButtonAction(callfuncI_selector(TutoMaterialSelectLayer::itemPressed), this);
    m_itemView->initialize(2);
    m_itemView->load(wrapped, &UnitItem::kLoaderInfo);
}

void TutoMaterialSelectLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(3), 1);
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(false);
}

void TutoMaterialSelectLayer::onExit() {
    AnimDataLayer::onExit();
    setTouchEnabled(false);
}

void TutoMaterialSelectLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

void TutoMaterialSelectLayer::itemPressed(int) {
    BaseScene* host = BaseScene::get();
    // A press during a running transition is dropped, so a quick second press cannot start another
    // replacement.
    if (!host || host->getIsTransition()) return;
    DataLayer* screen = loadCCB2(TutoReinforceScene::kLoaderInfo);
    if (!screen) return;
    // The data goes in before initialize here, so the mode is set on a screen that already holds
    // its dictionary.
    screen->load(m_dictionary, nullptr);
    screen->initialize(1);
    host->replaceLayer(screen, true, true);
}

}  // namespace N_UI
