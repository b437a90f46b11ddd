/*
 * Asks the player to confirm a level-up and shows what it brings. load hides the four sections
 * and, by village_type, calls showFountain, showRecipe or showUpgrade; each sets the title, then
 * shows either the section for the maximum level or its own details with the need for the next
 * level. The OK callback is handed to the under part of the shown section, while the dialog's own
 * button leads to the cancel callback in pressed. Callbacks and show status must therefore be set
 * before load. As long as the dialog is on the stage, the host scene takes no touches.
 */
#include "UI/Village/VillageLvUpConfirmDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Village/VillageLvUpDlgTopParts.h"
#include "UI/Village/VillageLvUpDlgUnderParts.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/CostRecoverySpeed.h"
#include "model/Fountain.h"
#include "model/MaxCost.h"
#include "model/Recipe.h"
#include "model/RowValue.h"
#include "model/TowerHp.h"
#include "model/Upgrade.h"

namespace N_UI {

const char* const VillageLvUpConfirmDlg::kClassName[] = {"VillageLvUpConfirmDlg", "AccessoryItem", "PartsTouchPointer",
                                                         "VillageLvUpDlgTopParts", "VillageLvUpDlgUnderParts"};
// Entry k belongs to class name k above, and the 5 in kLoaderInfo counts both arrays. The top and
// under parts are listed because the layout contains them as classes of their own.
const LoadFunc VillageLvUpConfirmDlg::kLoadFunc[] = {
    &loaderFunc<VillageLvUpConfirmDlgLoader>,    &loaderFunc<AccessoryItemLoader>,
    &loaderFunc<PartsTouchPointerLoader>,        &loaderFunc<VillageLvUpDlgTopPartsLoader>,
    &loaderFunc<VillageLvUpDlgUnderPartsLoader>,
};
const LoaderInfo VillageLvUpConfirmDlg::kLoaderInfo = {5, VillageLvUpConfirmDlg::kClassName,
                                                       VillageLvUpConfirmDlg::kLoadFunc, true, true};

namespace {

// Lets callers pass a member that the layout did not bind.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

// Keeps two decimals so that small steps stay visible: 1.5 with " /秒" becomes "1.50 /秒". snprintf
// cuts at the buffer's size and always terminates the text.
std::string twoDecimals(float value, const char* unit) {
    char text[64];
    snprintf(text, sizeof text, "%.2f%s", value, unit);
    return text;
}

}  // namespace

// Releases what onAssignCCBMemberVariable binds; a member added there needs its line here. The
// callback target is not released.
VillageLvUpConfirmDlg::~VillageLvUpConfirmDlg() {
    engine::safeRelease(m_btnClose);
    engine::safeRelease(m_topParts);
    engine::safeRelease(m_upgradeNode);
    engine::safeRelease(m_upgradeTitle);
    engine::safeRelease(m_beforeParam);
    engine::safeRelease(m_afterParam);
    engine::safeRelease(m_upgradeUnder);
    engine::safeRelease(m_fountainNode);
    engine::safeRelease(m_upInfo);
    engine::safeRelease(m_fountainUnder);
    engine::safeRelease(m_recipeNode);
    engine::safeRelease(m_accessoryInfoNode);
    for (int i = 0; i < 2; ++i) {
        engine::safeRelease(m_accessoryNode[i]);
        engine::safeRelease(m_accessory[i]);
        engine::safeRelease(m_accessoryName[i]);
    }
    engine::safeRelease(m_recipUnder);
    engine::safeRelease(m_maxNode);
    engine::safeRelease(m_maxAlertLabel);
    engine::safeRelease(m_pointer);
}

VillageLvUpConfirmDlg* VillageLvUpConfirmDlg::create() { return createNode<VillageLvUpConfirmDlg>(); }

bool VillageLvUpConfirmDlg::init() { return engine::Layer::init(); }

bool VillageLvUpConfirmDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
// The macro returns on a match and falls through to the next name otherwise. __LINE__ expands to
// the line where the macro is used, so each binding reports its own position.
#define VILLAGE_BIND(key, member) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    VILLAGE_BIND("btnClose", m_btnClose);
    VILLAGE_BIND("topParts", m_topParts);
    VILLAGE_BIND("upgradeNode", m_upgradeNode);
    VILLAGE_BIND("upgradeTitle", m_upgradeTitle);
    VILLAGE_BIND("beforeParam", m_beforeParam);
    VILLAGE_BIND("afterParam", m_afterParam);
    VILLAGE_BIND("upgradeUnder", m_upgradeUnder);
    VILLAGE_BIND("fountainNode", m_fountainNode);
    VILLAGE_BIND("upInfo", m_upInfo);
    VILLAGE_BIND("fountainUnder", m_fountainUnder);
    VILLAGE_BIND("recipeNode", m_recipeNode);
    VILLAGE_BIND("accessoryInfoNode", m_accessoryInfoNode);
    // The layout numbers the accessories from 1, the arrays from 0.
    VILLAGE_BIND("accessoryNode1", m_accessoryNode[0]);
    VILLAGE_BIND("accessoryNode2", m_accessoryNode[1]);
    VILLAGE_BIND("accessory1", m_accessory[0]);
    VILLAGE_BIND("accessory2", m_accessory[1]);
    VILLAGE_BIND("accessoryName1", m_accessoryName[0]);
    VILLAGE_BIND("accessoryName2", m_accessoryName[1]);
    // Keys are compared letter for letter, so this spelling has to stay equal to the name in the
    // layout.
    VILLAGE_BIND("recipUnder", m_recipUnder);
    VILLAGE_BIND("maxNode", m_maxNode);
    VILLAGE_BIND("maxAlertLabel", m_maxAlertLabel);
    VILLAGE_BIND("pointer", m_pointer);
#undef VILLAGE_BIND
    return false;
}

engine::SEL_CCControlHandler VillageLvUpConfirmDlg::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                  const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(VillageLvUpConfirmDlg::btnPressed);
    return nullptr;
}

// Finds a bound node by its layout name. Null means either that the node was not bound or that the
// name is not listed: the top part and the accessories, for example, are not, and the under parts
// are reached through under.
engine::Node* VillageLvUpConfirmDlg::member(const std::string& name) const {
    if (name == "upgradeNode") return m_upgradeNode;
    if (name == "fountainNode") return m_fountainNode;
    if (name == "recipeNode") return m_recipeNode;
    if (name == "maxNode") return m_maxNode;
    if (name == "maxAlertLabel") return m_maxAlertLabel;
    if (name == "upgradeTitle") return m_upgradeTitle;
    if (name == "beforeParam") return m_beforeParam;
    if (name == "afterParam") return m_afterParam;
    if (name == "upInfo") return m_upInfo;
    if (name == "accessoryNode1") return m_accessoryNode[0];
    if (name == "accessoryNode2") return m_accessoryNode[1];
    if (name == "accessoryName1") return m_accessoryName[0];
    if (name == "accessoryName2") return m_accessoryName[1];
    if (name == "btnClose") return m_btnClose;
    if (name == "pointer") return m_pointer;
    return nullptr;
}

VillageLvUpDlgUnderParts* VillageLvUpConfirmDlg::under(int kind) const {
    // The kinds are the village_type values: 1 fountain, 2 recipe, 3 upgrade. Any other kind gives
    // null.
    return kind == 1 ? m_fountainUnder : kind == 2 ? m_recipUnder : kind == 3 ? m_upgradeUnder : nullptr;
}

void VillageLvUpConfirmDlg::onEnter() {
    DataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) {
        // The host's state is remembered before it is switched off, so that onExit does not turn
        // on touches that were off before.
        m_hostTouchWasOn = host->isTouchEnabled();
        host->setTouchEnabled(false);
    }
    setTouchEnabled(true);
}

void VillageLvUpConfirmDlg::onExit() {
    DataLayer::onExit();
    setTouchEnabled(false);
    // The host scene takes touches again once the dialog is gone.
    if (BaseScene* host = BaseScene::get())
        if (m_hostTouchWasOn) host->setTouchEnabled(true);
}

void VillageLvUpConfirmDlg::load(engine::Dictionary* texts, const LoaderInfo2*) {
    // All four sections are hidden first, because the show methods below only turn on the one they
    // need. An unknown village_type leaves them all hidden.
    show(m_upgradeNode, false);
    show(m_fountainNode, false);
    show(m_recipeNode, false);
    show(m_maxNode, false);
    switch (RowValue::intOf(texts, "village_type")) {
    case 1:
        showFountain(texts);
        break;
    case 2:
        showRecipe(texts);
        break;
    case 3:
        showUpgrade(texts);
        break;
    default:
        break;
    }
    show(m_pointer, false);
    // The status is read once here, so a later setShowStatus changes neither the pointer nor the
    // close button.
    if (m_showStatus == 1) {
        show(m_pointer, true);
        // In the tour the player can only go on with OK; the back key still cancels.
        if (m_btnClose) m_btnClose->setTouchEnabled(false);
    }
}

// Besides building the title this switches the maximum alert, so each show method has to call it
// even for a facility at its highest level. Level 3 with next level 4 gives "<name> Lv.3 → Lv.4";
// at the maximum it is "<name> Lv.3".
std::string VillageLvUpConfirmDlg::getTitle(bool isMax, const std::string& name, const std::string& level,
                                            const std::string& nextLevel) {
    show(m_maxAlertLabel, isMax);
    if (isMax) return name + " Lv." + level;
    return name + " Lv." + level + " → Lv." + nextLevel;
}

void VillageLvUpConfirmDlg::fillUnder(VillageLvUpDlgUnderParts* part, engine::Dictionary* texts) {
    if (!part) return;
    part->setDisp(RowValue::text(texts, "condition_name"), RowValue::intOf(texts, "need_mana"));
    // The part receives the callback and target as they are now; setting them on the dialog after
    // load would not reach it.
    part->setCallback(m_ok, m_target);
}

void VillageLvUpConfirmDlg::showUpgrade(engine::Dictionary* texts) {
    const std::string level = RowValue::text(texts, "level");
    const std::string next = RowValue::text(texts, "next_level");
    const std::string id = RowValue::text(texts, "village_type_id");
    const bool isMax = RowValue::boolOf(texts, "is_max_level");
    Upgrade* upgrades = Upgrade::getInstance();
    // record comes from the Upgrade instance, so the title and remarks are handed on before
    // destroyInstance below.
    engine::Dictionary* record = upgrades->getRecord(id);
    const std::string title = getTitle(isMax, RowValue::text(record, "name"), level, next);
    if (m_topParts)
        m_topParts->setDisp(title, RowValue::text(record, "remarks"), RowValue::intOf(texts, "village_type"),
                            std::atoi(id.c_str()));
    Upgrade::destroyInstance();
    // At the maximum there is no next level to compare. The under part is not filled either, so it
    // receives no OK callback from this call.
    if (isMax) {
        show(m_maxNode, true);
        return;
    }
    show(m_upgradeNode, true);
    // The id chooses the model and the heading; each case looks up the present level for the left
    // value and the next level for the right one. An unknown id keeps the layout's texts but still
    // fills the under part.
    switch (std::atoi(id.c_str())) {
    case 1: {
        setText(m_upgradeTitle, "エナジー上限");
        MaxCost* model = MaxCost::getInstance();
        setText(m_beforeParam, RowValue::text(model->getLv1Detail(level), "max_cost"));
        setText(m_afterParam, RowValue::text(model->getLv1Detail(next), "max_cost"));
        MaxCost::destroyInstance();
        break;
    }
    case 2: {
        setText(m_upgradeTitle, "エナジー回復量");
        CostRecoverySpeed* model = CostRecoverySpeed::getInstance();
        setText(m_beforeParam, twoDecimals(RowValue::floatOf(model->getLv1Detail(level), "recovery_cost"), ""));
        // The unit follows the second value alone: 0.5 rising to 0.75 reads "0.50" and "0.75 /秒".
        setText(m_afterParam, twoDecimals(RowValue::floatOf(model->getLv1Detail(next), "recovery_cost"), " /秒"));
        CostRecoverySpeed::destroyInstance();
        break;
    }
    case 3: {
        setText(m_upgradeTitle, "ゲートHP");
        TowerHp* model = TowerHp::getInstance();
        // This model is asked by getRecord with the level as key, unlike the two above, which use
        // getLv1Detail.
        setText(m_beforeParam, RowValue::text(model->getRecord(level), "tower_hp"));
        setText(m_afterParam, RowValue::text(model->getRecord(next), "tower_hp"));
        TowerHp::destroyInstance();
        break;
    }
    default:
        break;
    }
    fillUnder(m_upgradeUnder, texts);
}

void VillageLvUpConfirmDlg::showFountain(engine::Dictionary* texts) {
    const std::string level = RowValue::text(texts, "level");
    const std::string next = RowValue::text(texts, "next_level");
    const std::string id = RowValue::text(texts, "village_type_id");
    const bool isMax = RowValue::boolOf(texts, "is_max_level");
    Fountain* fountains = Fountain::getInstance();
    // Name, remarks and description all come from the row for the next level, also when the
    // maximum is reached and only the title and remarks are shown.
    engine::Dictionary* info = fountains->getLevelUpInfo(id, next);
    const std::string title = getTitle(isMax, RowValue::text(info, "name"), level, next);
    if (m_topParts)
        m_topParts->setDisp(title, RowValue::text(info, "remarks"), RowValue::intOf(texts, "village_type"),
                            std::atoi(id.c_str()));
    if (isMax) {
        show(m_maxNode, true);
    } else {
        show(m_fountainNode, true);
        setText(m_upInfo, RowValue::text(info, "discription"));
        fillUnder(m_fountainUnder, texts);
    }
    // Stands after both branches because info is still read in the second one; an early return
    // above would skip it.
    Fountain::destroyInstance();
}

void VillageLvUpConfirmDlg::showRecipe(engine::Dictionary* texts) {
    const std::string level = RowValue::text(texts, "level");
    const std::string next = RowValue::text(texts, "next_level");
    const bool isMax = RowValue::boolOf(texts, "is_max_level");
    // The workshop's name and comment are fixed, so the recipe model is not needed until the
    // details are filled.
    const std::string title = getTitle(isMax, "錬金所", level, next);
    if (m_topParts)
        m_topParts->setDisp(title, kRecipeComment, RowValue::intOf(texts, "village_type"),
                            RowValue::intOf(texts, "village_type_id"));
    if (isMax) {
        show(m_maxNode, true);
        return;
    }
    show(m_recipeNode, true);
    // Both places are hidden and the loop shows one for each row, so a single recipe leaves the
    // second hidden and no recipe leaves both hidden.
    show(m_accessoryNode[0], false);
    show(m_accessoryNode[1], false);
    Recipe* recipes = Recipe::getInstance();
    // Asks for at most two recipes of the next level; the limit is passed as text.
    engine::Array* rows = recipes->getRecipeListLimitCount(next, "2");
    // A null list skips the loop. The check against 2 guards the two-element arrays even if more
    // rows come back.
    for (unsigned int k = 0; rows && k < rows->count() && k < 2; ++k) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(k));
        show(m_accessoryNode[k], true);
        setText(m_accessoryName[k], RowValue::text(row, "accessory_name"));
        if (m_accessory[k]) {
            m_accessory[k]->setPict(RowValue::intOf(row, "accessory_id"));
            m_accessory[k]->setRarity(RowValue::intOf(row, "accessory_rarity"));
        }
    }
    fillUnder(m_recipUnder, texts);
    // The rows belong to the recipe query, so the model is let go after the last of them has been
    // read.
    Recipe::destroyInstance();
}

// Sender and event are ignored: the cancel callback gets 0 whichever control was used.
void VillageLvUpConfirmDlg::btnPressed(engine::Object*, unsigned int) { pressed(0); }

// Cancels: runs the cancel callback, then removes the dialog. m_ok is not called here, as it was
// handed to the under part. With no target or no cancel callback the dialog is still removed.
void VillageLvUpConfirmDlg::pressed(int value) {
    retain();  // the callback or the removal may drop the last reference
    if (m_target && m_cancel) (m_target->*m_cancel)(value);
    // The host is looked up after the callback, so the removal goes to the scene that is current
    // by then.
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    release();
}

}  // namespace N_UI
