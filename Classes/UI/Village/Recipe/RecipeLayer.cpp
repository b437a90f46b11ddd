/*
 * Builds the recipe list, shows it and opens the confirmation for a chosen row. onEnter first
 * settles whether the tutorial is running, because createRecipeList, reload and the row handlers
 * depend on that status. createRecipeList writes its findings as strings into the recipe rows
 * themselves; the scroll view displays those rows, and RecipeCreateLayer receives the chosen one.
 * The list is rebuilt at every entry, so the counts are fresh after a creation.
 */
#include "UI/Village/Recipe/RecipeLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Village/PartsTutorial/RecipeTutorialParts.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/VillageScene.h"
#include "controller/AccessoryController.h"
#include "controller/PartsTutorialController.h"
#include "controller/RecipeController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

// Names and functions pair up by position, and the count of 4 in kLoaderInfo covers both.
// AccessoryListItem is absent because reload gives the scroll view that loader separately.
const char* const RecipeLayer::kClassName[] = {"RecipeLayer", "ShieldLayer", "ItemScrollView", "AccessoryItem"};
const LoadFunc RecipeLayer::kLoadFunc[] = {&loaderFunc<RecipeLayerLoader>, &loaderFunc<ShieldLayerLoader>,
                                           &loaderFunc<ItemScrollViewLoader>, &loaderFunc<AccessoryItemLoader>};
const LoaderInfo RecipeLayer::kLoaderInfo = {4, RecipeLayer::kClassName, RecipeLayer::kLoadFunc, true, true};

// The layer holds the first reference to each of the three controllers and releases it in the
// destructor.
RecipeLayer::RecipeLayer()
    : m_tutorialCtl(new PartsTutorialController()),
      m_accessoryCtl(new AccessoryController()),
      m_recipeCtl(new RecipeController()) {
    setTag(kTag);
}

RecipeLayer::~RecipeLayer() {
    safeRelease(m_tutorialCtl);
    safeRelease(m_accessoryCtl);
    safeRelease(m_recipeCtl);
    safeRelease(m_list);
    safeRelease(m_listData);
    safeRelease(m_scrollView);
    safeRelease(m_noItem);
    safeRelease(m_num);
    safeRelease(m_btnPrev);
    safeRelease(m_tutorialNode);
}

RecipeLayer* RecipeLayer::create() { return createNode<RecipeLayer>(); }

bool RecipeLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
// A match returns true from the method at once. Plain strcmp is enough here, as all names are
// fixed text.
#define RECIPE_BIND(key, member) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    RECIPE_BIND("scrollView", m_scrollView);
    RECIPE_BIND("noItem", m_noItem);
    RECIPE_BIND("num", m_num);
    RECIPE_BIND("btnPrev", m_btnPrev);
    RECIPE_BIND("tutorialNode", m_tutorialNode);
    RECIPE_BIND("bgScreen", m_bgScreen);
    RECIPE_BIND("bgGradie", m_bgGradie);
#undef RECIPE_BIND
    return false;
}

SEL_CCControlHandler RecipeLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(RecipeLayer::prevPressed);
    return nullptr;
}

// Looks the overlay up by its tag each time instead of keeping a pointer, so after the overlay is
// removed the answer is null and not a stale address.
RecipeTutorialParts* RecipeLayer::getTutorial() const {
    return m_tutorialNode ? dynamic_cast<RecipeTutorialParts*>(m_tutorialNode->getChildByTag(kTutorialTag)) : nullptr;
}

void RecipeLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(5), 1);
    if (m_noItem) m_noItem->setVisible(false);
    // True means the tutorial is already done. The status must be set before createRecipeList,
    // which picks its source list by it.
    if (m_tutorialCtl->checkTutorial(RecipeTutorialParts::kTutorialId, 1)) {
        m_showStatus = kShowNormal;
        // An earlier entry during the tutorial may have turned this button's touch off.
        if (m_btnPrev) m_btnPrev->setTouchEnabled(true);
    } else {
        m_showStatus = kShowTutorial;
    }
    createRecipeList();
    reload();
    // The footer and buttons are first freed for every entry; the tutorial branch at the end locks
    // them again.
    BaseScene* host = BaseScene::get();
    if (host) {
        host->shieldFooder(false);
        host->setBtnEnable(true);
    }
    if (m_showStatus != kShowTutorial) {
        // An overlay left from an earlier entry, before the tutorial was finished.
        if (m_tutorialNode) {
            m_tutorialNode->removeChildByTag(kTutorialTag);
            m_tutorialNode->setVisible(false);
        }
        return;
    }
    if (m_scrollView) {
        // Scrolling stays off until the overlay calls waitTutorialParts.
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setClippingToBounds(false);
    }
    if (m_tutorialNode) {
        m_tutorialNode->setVisible(true);
        // Entering again (the confirmation popped) starts the introduction over.
        m_tutorialNode->removeChildByTag(kTutorialTag);
        if (auto* tour = dynamic_cast<RecipeTutorialParts*>(loadCCB2(RecipeTutorialParts::kLoaderInfo))) {
            const Size holder = m_tutorialNode->getContentSize();
            tour->setContentSize(holder);
            // The dimming covers the holder it was sized for, not the window it was read at.
            if (LayerColor* filter = tour->getFilter()) filter->setContentSize(holder);
            // Puts the overlay at the middle of the holder's top edge: a holder of 600 by 800
            // gives the point (300, 800).
            tour->setPosition(Point(holder.width * 0.5f, holder.height));
            // Makes this layer the receiver of the overlay's waitTutorialParts call.
            tour->setDelegate(this);
            tour->setupDisplay();
            // The first row supplies the name because it is the only one that can be chosen in the
            // tutorial.
            if (m_list && m_list->count() > 0)
                tour->setGenerateAccessoryName(RowValue::text(RowValue::first(m_list), "accessory_name"));
            tour->setTag(kTutorialTag);
            m_tutorialNode->addChild(tour);
        }
    }
    if (host) {
        host->shieldFooder(true);
        host->setBtnEnable(false);
    }
    // Deaf, not disabled: the button keeps its normal look while the tutorial runs.
    if (m_btnPrev) m_btnPrev->setTouchEnabled(false);
}

void RecipeLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // The background stays up during the transition and is hidden only when that has ended.
    if (m_bgScreen) m_bgScreen->setVisible(false);
}

void RecipeLayer::createRecipeList() {
    // The old list and its wrapper go first. If the early return below is taken, reload and the
    // destructor rely on both pointers being null.
    safeRelease(m_list);
    safeRelease(m_listData);
    // Kept as text for the controller's query and turned into a number further down to compare
    // with each recipe's level.
    const std::string level = m_recipeCtl->getLevel();
    Array* list = m_showStatus == kShowTutorial ? m_recipeCtl->getTutorialRecipeList() : m_recipeCtl->getRecipeList(level);
    if (!list || list->count() == 0) {
        static_cast<ControllerBase*>(m_recipeCtl)->errorProc();
        return;
    }
    const int workshop = std::atoi(level.c_str());
    int index = 0;
    for (Object* o : *list) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        const std::string accessoryId = RowValue::text(row, "accessory_id");
        row->setObject(String::create(std::to_string(m_accessoryCtl->getAccessoryNum(accessoryId))), "count");
        Array* needs = m_recipeCtl->getNeedMaterial(RowValue::text(row, "recipe_id"));
        // Stays true for a recipe without materials. One short material is enough to clear it: 2
        // owned of 3 needed, or no "num" value at all.
        bool canCreate = true;
        if (needs)
            for (Object* n : *needs) {
                auto* need = dynamic_cast<Dictionary*>(n);
                const std::string have = RowValue::text(need, "num");
                if (have.empty() || RowValue::intOf(need, "num") < RowValue::intOf(need, "need_num")) canCreate = false;
            }
        // At workshop level 4 the recipes of level 4 are marked new; those of lower levels are
        // marked only when their restriction status is 1.
        const bool isNew =
            RowValue::intOf(row, "restriction_status") == 1 || RowValue::intOf(row, "level") == workshop;
        row->setObject(String::create(isNew ? "1" : "0"), "is_new");
        // An empty array stands in for a missing one, so readers of the row find a list either
        // way.
        row->setObject(needs ? static_cast<Object*>(needs) : Array::create(), "need_material_list");
        row->setObject(String::create(canCreate ? "1" : "0"), "can_create");
        if (m_showStatus == kShowTutorial) {
            // Replaces the value worked out above: the first tutorial recipe can be made whatever
            // the player owns, and the others cannot.
            row->setObject(String::create(index == 0 ? "1" : "0"), "can_create");
            // With a cost of 0 the confirmation finds no mana shortage, even for a player who has
            // none.
            if (index == 0) row->setObject(String::create("0"), "need_mana");
        }
        ++index;
    }
    m_list = list;
    // This reference, and the one taken on m_listData below, last until the next createRecipeList
    // or the destructor.
    m_list->retain();
    m_listData = Dictionary::create();
    m_listData->setObject(m_list, "data");
    m_listData->retain();
}

void RecipeLayer::reload() {
    if (!m_scrollView) return;
    // Cleared before the list is tested, so a failed load leaves an empty view and not the
    // previous rows.
    m_scrollView->clearAllItems();
    if (!m_list) return;
    m_scrollView->initialize(AccessoryListItem::kRecipe);
    // Two overloads are registered, one for a row's button and one for a tap on the row; both end
    // in selectedRecipePressed.
    m_scrollView->setButtonAction(itembutton_selector(RecipeLayer::selectedRecipePressed), this);
    m_scrollView->setButtonAction(itemtap_selector(RecipeLayer::selectedRecipeTapped), this);
    m_scrollView->load(m_listData, &AccessoryListItem::kLoaderInfo);
    // Offset that lines up the top of the content with the top of the view: a view 600 high with
    // content 1000 high gives -400. It is worked out after load, as the content height depends on
    // the rows.
    const float top = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
    m_scrollView->setContentOffset(Point(m_scrollView->getContentOffset().x, top), false);
    UserDefault* settings = UserDefault::getInstance();
    if (settings->getBoolForKey(kFirstTimeKey, false)) {
        // Cleared and written out before the dialog opens, so the notice does not come back on the
        // next reload.
        settings->setBoolForKey(kFirstTimeKey, false);
        settings->flush();
        ModalDlg::show("アクセサリー追加", "新しいアクセサリーが\n追加されました！",
                       callfuncI_selector(RecipeLayer::callbackNewItem), this, "OK", nullptr);
    }
}

// The button number and the null sender are fillers, as selectedRecipePressed ignores both.
void RecipeLayer::selectedRecipeTapped(int index, Item* cell) { selectedRecipePressed(index, 1, cell, nullptr); }

void RecipeLayer::selectedRecipePressed(int index, int, Item*, Object*) {
    if (m_showStatus == kShowTutorial && index != 0) return;
    // A row's button and its tap may both report one press.
    BaseScene* host = BaseScene::get();
    // The first report starts a transition or puts another layer on top, and the second one then
    // stops here.
    if (host && (host->getIsTransition() || host->getCurrentLayer() != this)) return;
    // The negative test matters because the index is used directly to read the list.
    if (!m_list || index < 0 || index >= static_cast<int>(m_list->count())) return;
    auto* row = dynamic_cast<Dictionary*>(m_list->objectAtIndex(index));
    if (!row) return;
    if (m_showStatus == kShowTutorial) {
        // The step number is written into the row, where RecipeCreateLayer::setData finds it and
        // switches to tutorial mode.
        if (RecipeTutorialParts* tour = getTutorial())
            row->setObject(String::create(std::to_string(tour->getTutorialNo())), "tutorial_no");
        // onEnter makes the node visible again if the player comes back with the tutorial still
        // open.
        if (m_tutorialNode) m_tutorialNode->setVisible(false);
    }
    auto* confirm = dynamic_cast<RecipeCreateLayer*>(loadCCB2(RecipeCreateLayer::kLoaderInfo));
    if (!confirm) return;
    // The row has to be set before the push, because the confirmation fills its display on
    // entering and shows nothing without a row.
    confirm->setData(row);
    if (host) host->pushLayer(confirm, true, true);
}

// Gives the new-accessory dialog a callback to call; closing it needs no further action.
void RecipeLayer::callbackNewItem(int) {}

// Called by the overlay to lift the scroll lock set in onEnter. Rows other than the first are
// still refused by selectedRecipePressed.
void RecipeLayer::waitTutorialParts() {
    if (m_scrollView) m_scrollView->setTouchEnabled(true);
}

void RecipeLayer::keyBackClicked() {
    // The back key does not pass through the previous button, so turning off that button's touch
    // is not enough.
    if (m_showStatus == kShowTutorial) return;
    AnimDataLayer::keyBackClicked();
}

// Puts the village in place of the whole layer stack instead of popping one layer. There is no
// status check here; in the tutorial the button's touch is off.
void RecipeLayer::prevPressed(Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    if (DataLayer* village = loadCCB2(VillageScene::kLoaderInfo)) host->replaceAllLayers(village, false, true);
}

}  // namespace N_UI
