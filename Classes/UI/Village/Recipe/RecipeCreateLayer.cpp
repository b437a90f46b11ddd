/*
 * Shows one recipe for confirmation and starts its creation. The row comes in through setData
 * before the layer enters; onEnter then calls setDisp, which fills the screen and works out the
 * two shortage flags that createPressed reads later. A normal press goes through callApi and
 * returns in onControllerCompleted, which opens the effect, while a tutorial press goes to
 * sendEffectScene directly. The same row serves all these steps and is passed on to the effect.
 */
#include "UI/Village/Recipe/RecipeCreateLayer.h"

#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ControlButtonLoader.h"
#include "UI/ModalDlg.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/Recipe/EffectRecipe.h"
#include "controller/AccessoryController.h"
#include "controller/RecipeController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/GameUtil.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

// Entry i here belongs to entry i of kLoadFunc, and the 6 in kLoaderInfo is the length of both. A
// new layout class needs a name, a function at the same position and a higher count.
const char* const RecipeCreateLayer::kClassName[] = {"RecipeCreateLayer", "ShieldLayer",   "AccessoryListItem",
                                                     "MaterialItem",      "AccessoryItem", "PartsTouchPointer"};
const LoadFunc RecipeCreateLayer::kLoadFunc[] = {
    &loaderFunc<RecipeCreateLayerLoader>, &loaderFunc<ShieldLayerLoader>,   &loaderFunc<AccessoryListItemLoader>,
    &loaderFunc<MaterialItemLoader>,      &loaderFunc<AccessoryItemLoader>, &loaderFunc<PartsTouchPointerLoader>};
const LoaderInfo RecipeCreateLayer::kLoaderInfo = {6, RecipeCreateLayer::kClassName, RecipeCreateLayer::kLoadFunc,
                                                   true, true};

namespace {
const Color3B kRed(255, 0, 0);
}

// Both controllers are created with new, so this layer holds their first reference and gives it up
// in the destructor.
RecipeCreateLayer::RecipeCreateLayer() : m_accessoryCtl(new AccessoryController()), m_recipeCtl(new RecipeController()) {
    setTag(kTag);
}

// Drops the row retained by setData, the two controllers and the bound nodes. m_bgScreen and
// m_bgGradie are inherited, not declared by this class, and are not released here.
RecipeCreateLayer::~RecipeCreateLayer() {
    safeRelease(m_row);
    safeRelease(m_accessoryCtl);
    safeRelease(m_recipeCtl);
    safeRelease(m_accessoryListItem);
    safeRelease(m_needMana);
    safeRelease(m_btnCreate);
    safeRelease(m_btnPrev);
    for (int i = 0; i < kSlots; ++i) {
        safeRelease(m_materialNode[i]);
        safeRelease(m_material[i]);
        safeRelease(m_need[i]);
        safeRelease(m_needLabel[i]);
        safeRelease(m_have[i]);
        safeRelease(m_haveLabel[i]);
    }
    safeRelease(m_pointer);
}

RecipeCreateLayer* RecipeCreateLayer::create() { return createNode<RecipeCreateLayer>(); }

bool RecipeCreateLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
// On a match the macro returns from the whole method. The comma operator discards the result of
// bind and makes the returned value true.
#define CREATE_BIND(key, member) \
    if (n == key) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    // A std::string is used because the slot names below are put together at run time and are
    // compared with ==.
    const std::string n = name;
    CREATE_BIND("accessoryListItem", m_accessoryListItem);
    CREATE_BIND("needMana", m_needMana);
    CREATE_BIND("btnCreate", m_btnCreate);
    CREATE_BIND("btnPrev", m_btnPrev);
    CREATE_BIND("pointer", m_pointer);
    CREATE_BIND("bgScreen", m_bgScreen);
    CREATE_BIND("bgGradie", m_bgGradie);
    // Layout names count from 1 and the arrays from 0: "need3" is bound to m_need[2].
    for (int i = 0; i < kSlots; ++i) {
        const std::string k = std::to_string(i + 1);
        CREATE_BIND("materialNode" + k, m_materialNode[i]);
        CREATE_BIND("material" + k, m_material[i]);
        CREATE_BIND("need" + k, m_need[i]);
        CREATE_BIND("needLabel" + k, m_needLabel[i]);
        CREATE_BIND("have" + k, m_have[i]);
        CREATE_BIND("haveLabel" + k, m_haveLabel[i]);
    }
#undef CREATE_BIND
    return false;
}

SEL_CCControlHandler RecipeCreateLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(RecipeCreateLayer::prevPressed);
    if (strcmp(name, "createPressed") == 0) return cccontrol_selector(RecipeCreateLayer::createPressed);
    return nullptr;
}

void RecipeCreateLayer::setData(Dictionary* row) {
    // Retaining the new row before releasing the old one keeps the row alive when the same one is
    // set again.
    if (row) row->retain();
    safeRelease(m_row);
    m_row = row;
    // Reset first, so a layer given a second row does not keep the tutorial state of the first.
    m_tutorial = 0;
    m_tutorialNo = 0;
    // Just a String value is accepted. A missing key or a value of another type leaves the layer
    // in normal mode, and so does "0".
    if (m_row && dynamic_cast<String*>(m_row->objectForKey("tutorial_no"))) {
        const int no = RowValue::intOf(m_row, "tutorial_no");
        if (no > 0) {
            m_tutorial = 1;
            m_tutorialNo = no;
        }
    }
}

void RecipeCreateLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (m_btnCreate) m_btnCreate->fitButtonWidth();
    // Hide all slots before setDisp, which shows the ones it fills. With two materials, slots 3 to
    // 5 stay hidden; in the reverse order nothing would be left on screen.
    for (Node* n : m_materialNode)
        if (n) n->setVisible(false);
    if (m_pointer) m_pointer->setVisible(false);
    setDisp();
}

void RecipeCreateLayer::setDisp() {
    if (!m_row) return;
    if (m_accessoryListItem) {
        m_accessoryListItem->initialize(AccessoryListItem::kRecipe);
        m_accessoryListItem->load(m_row, nullptr);
        m_accessoryListItem->showFilter(false);
    }
    // More than five needed materials: the first five are shown.
    auto* needs = dynamic_cast<Array*>(m_row->objectForKey("need_material_list"));
    // Advances only for entries that are dictionaries, so a skipped entry leaves no gap: the entry
    // after it takes the next free slot.
    int slot = 0;
    if (needs)
        for (Object* o : *needs) {
            if (slot >= kSlots) break;
            auto* need = dynamic_cast<Dictionary*>(o);
            if (!need) continue;
            if (m_materialNode[slot]) m_materialNode[slot]->setVisible(true);
            if (m_material[slot]) {
                m_material[slot]->load(need, nullptr);
                m_material[slot]->setCountClear();
            }
            const std::string needNum = RowValue::text(need, "need_num");
            if (m_need[slot]) m_need[slot]->setString(needNum.c_str());
            // The tutorial shows the needed amount as the owned one, for example 3 and 3, so the
            // comparison below never marks a material as short.
            const std::string shown = isTutorial() ? needNum : RowValue::text(need, "num");
            if (m_have[slot]) m_have[slot]->setString(shown.c_str());
            // Compared as numbers, since as text "9" would rank above "10". An empty owned count
            // reads as 0 and is therefore short of any positive need.
            if (std::atoi(shown.c_str()) < std::atoi(needNum.c_str())) {
                if (m_have[slot]) m_have[slot]->setColor(kRed);
                if (m_material[slot]) m_material[slot]->setImageGray();
            }
            ++slot;
        }
    const int needMana = RowValue::intOf(m_row, "need_mana");
    if (m_needMana) m_needMana->setString(N_QZ::intNumberFormat(needMana).c_str());
    User* user = User::getInstance();
    // The balance is copied into an int before destroyInstance, and user is not touched after that
    // call.
    const int mana = RowValue::intOf(user->getUserBase(), "village_point");
    User::destroyInstance();
    // Having exactly the needed mana is enough: 500 against 500 is not short, 499 is.
    m_manaShort = mana < needMana;
    if (m_manaShort && m_needMana) m_needMana->setColor(kRed);
    // RecipeLayer::createRecipeList wrote "can_create" into this row. The flag is taken from there
    // and not from the slots above, which cover five materials at most.
    m_materialShort = RowValue::intOf(m_row, "can_create") == 0;
    // The button is not disabled here, because createPressed answers a press with a dialog that
    // names what is short.
    if ((m_manaShort || m_materialShort) && m_btnCreate) {
        m_btnCreate->setDisableImage(1);
        m_btnCreate->setDisableImage(2);
    }
}

// Brings in the pointer hidden by onEnter once the transition is over, then locks the ways out of
// the screen. RecipeLayer::onEnter sets the footer and buttons back when the tutorial is done.
void RecipeCreateLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    if (!isTutorial()) return;
    if (m_pointer) {
        m_pointer->setVisible(true);
        m_pointer->setPointerDirection(PartsTouchPointer::kDown);
    }
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(true);
        host->setBtnEnable(false);
    }
    // Deaf, not disabled: the button keeps its normal look while the tutorial runs.
    if (m_btnPrev) m_btnPrev->setTouchEnabled(false);
}

// Each refusal returns before m_sent is set, so the player can press again after closing the
// dialog. The tutorial skips all three checks.
void RecipeCreateLayer::createPressed(Object*, unsigned int) {
    if (m_sent || !m_row) return;
    if (!isTutorial()) {
        if (m_manaShort)
            return ModalDlg::show("マナ不足", "マナが\n不足しています", nullptr, this, "OK", nullptr);
        if (m_materialShort)
            return ModalDlg::show("材料不足", "材料が\n不足しています", nullptr, this, "OK", nullptr);
        if (GameUtil::isAccessoryBoxMax(1))
            return ModalDlg::show("アクセサリーBOXがいっぱいです", "アクセサリーの売却を\n行ってください",
                                  callfuncI_selector(RecipeCreateLayer::sendAccessorySell), this, "アクセサリー売却",
                                  nullptr);
    }
    // generate takes no recipe argument, so the selection must be stored in the controller before
    // callApi runs.
    m_recipeCtl->setSelectedRecipeId(RowValue::text(m_row, "recipe_id"));
    m_recipeCtl->setSelectedRestrictionStatus(RowValue::text(m_row, "restriction_status"));
    // Set before anything is sent, so a second press stops at the first line and cannot create the
    // accessory twice.
    m_sent = true;
    retain();  // the effect may take this screen's place at once
    if (isTutorial())
        sendEffectScene();
    else
        callApi();
    if (m_btnCreate) m_btnCreate->setEnabled(false);
    // This may drop the last reference, so no member may be used after it.
    release();
}

void RecipeCreateLayer::callApi() {
    startLoadingAnime(false);
    // When generate returns false, the loading animation is ended here and the controller's base
    // class handles the error.
    if (!m_recipeCtl->generate(this, completion())) {
        endLoadingAnime();
        static_cast<ControllerBase*>(m_recipeCtl)->errorProc();
    }
}

void RecipeCreateLayer::onControllerCompleted(Object* reply) {
    // Opening the effect replaces this layer, so it holds itself until the reply has been dealt
    // with.
    retain();
    // Only a reply tagged as generate opens the effect; one with another tag is just released.
    if (RowValue::intOf(dynamic_cast<Dictionary*>(reply), "tag") == RecipeController::kGenerate) sendEffectScene();
    // The reference to the reply is given up here, so the reply must not be used below this line.
    if (reply) reply->release();
    release();
}

void RecipeCreateLayer::sendEffectScene() {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    // The effect's layout is built for a content scale of 2, which stays set after it.
    host->setScaleFactor(2);
    auto* effect = dynamic_cast<EffectRecipe*>(loadCCB2(EffectRecipe::kLoaderInfo));
    if (!effect) return;
    // Passes the row with its "tutorial_no", so the effect can tell a tutorial run by itself. This
    // comes before the swap, so the effect has its data when it is shown.
    effect->load(m_row, nullptr);
    host->replaceLayerToFullScreenLayer(effect);
}

// Callback of the full-box dialog; the button number is not used. The sell list is pushed, not
// swapped in, and createPressed asks about the box again at every press.
void RecipeCreateLayer::sendAccessorySell(int) {
    auto* list = dynamic_cast<AccessoryLayer*>(loadCCB2(AccessoryLayer::kLoaderInfo));
    if (!list) return;
    list->setFromType(1);
    list->setShowType(1);
    if (BaseScene* host = BaseScene::get()) host->pushLayer(list, true, true);
}

void RecipeCreateLayer::keyBackClicked() {
    // Turning off touch on the previous button does not stop the back key, so the tutorial needs
    // this check as well.
    if (isTutorial()) return;
    AnimDataLayer::keyBackClicked();
}

void RecipeCreateLayer::prevPressed(Object*, unsigned int) {
    // Also covers a press made before enterTransFinished has turned the button's touch off.
    if (isTutorial()) return;
    popLayer(true, true);
}

}  // namespace N_UI
