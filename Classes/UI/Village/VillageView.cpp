/*
 * Turns taps on the village's buildings into delegate calls and dims the village around the tapped
 * building until setOffTouchDisp is called. A press handler drops touch-downs, drags and presses
 * made while another is pending, then runs accept, and only then tells the delegate. accept sets
 * the press display, which also switches the buttons off, so the next tap needs setOffTouchDisp
 * first. Scroll callbacks supply the drag flag that the handlers read. In show status 1 the
 * buttons stay off apart from the two that tutorialCanTouch opens.
 */
#include "UI/Village/VillageView.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Village/VillageIcon.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const VillageView::kClassName[] = {"VillageView"};
const LoadFunc VillageView::kLoadFunc[] = {&loaderFunc<VillageViewLoader>};
const LoaderInfo VillageView::kLoaderInfo = {1, VillageView::kClassName, VillageView::kLoadFunc, false, false};

namespace {

// Idle z orders of the building nodes inside "villageNode".
const int kFountainZ[5] = {0, 1, 6, 7, 4};
// Indexed by building number less one. All these z constants together use 0 to 11 once each, so no
// two siblings tie; a changed value has to stay unique and below kFilterZ.
const int kUpgradeZ[3] = {3, 8, 9};
constexpr int kMaterialZ = 2;
constexpr int kRecipeZ = 5;
constexpr int kKettleZ = 10;
// The filter covers every idle building, so a building has to be raised above this value to show
// in front of it.
constexpr int kFilterZ = 11;

// Matches a prefix followed by exactly one character and turns that digit into a zero-based index:
// "fountain5" with prefix "fountain" gives 4. "fountainNode1" fails the length test, so a short
// prefix cannot catch a longer name. index may be overwritten even when the result is false, so
// use it only after true.
bool nameIs(const char* name, const char* prefix, int& index, int count) {
    const size_t n = strlen(prefix);
    if (strncmp(name, prefix, n) != 0 || strlen(name) != n + 1) return false;
    index = name[n] - '1';
    return index >= 0 && index < count;
}

}  // namespace

// Drops the references held for the village data and for each bound layout member; a member added
// to the bindings belongs in this list too.
VillageView::~VillageView() {
    engine::safeRelease(m_villageData);
    for (auto& b : m_btnFountain) engine::safeRelease(b);
    for (auto& b : m_btnUpgrade) engine::safeRelease(b);
    engine::safeRelease(m_btnMaterial);
    engine::safeRelease(m_btnRecipe);
    engine::safeRelease(m_btnRecipeKettle);
    for (auto& n : m_fountainNode) engine::safeRelease(n);
    for (auto& n : m_upgradeNode) engine::safeRelease(n);
    engine::safeRelease(m_materialNode);
    engine::safeRelease(m_recipeNode);
    engine::safeRelease(m_recipeKettleNode);
    for (auto& i : m_fountain) engine::safeRelease(i);
    for (auto& i : m_upgrade) engine::safeRelease(i);
    engine::safeRelease(m_material);
    engine::safeRelease(m_recipe);
    engine::safeRelease(m_recipeKettle);
    engine::safeRelease(m_bg);
    engine::safeRelease(m_villageNode);
    engine::safeRelease(m_filter);
}

VillageView* VillageView::create() { return createNode<VillageView>(); }

bool VillageView::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    int i = 0;
// A macro rather than a function, so that its return leaves onAssignCCBMemberVariable and __LINE__
// is that of the matching name. The comma operator makes the result true whatever bind returns.
#define VILLAGE_BIND(member) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    if (nameIs(name, "btnFountain", i, 5)) VILLAGE_BIND(m_btnFountain[i]);
    if (nameIs(name, "btnUpgrade", i, 3)) VILLAGE_BIND(m_btnUpgrade[i]);
    if (nameIs(name, "fountainNode", i, 5)) VILLAGE_BIND(m_fountainNode[i]);
    if (nameIs(name, "upgradeNode", i, 3)) VILLAGE_BIND(m_upgradeNode[i]);
    if (nameIs(name, "fountain", i, 5)) VILLAGE_BIND(m_fountain[i]);
    if (nameIs(name, "upgrade", i, 3)) VILLAGE_BIND(m_upgrade[i]);
    if (strcmp(name, "btnMaterial") == 0) VILLAGE_BIND(m_btnMaterial);
    if (strcmp(name, "btnRecipe") == 0) VILLAGE_BIND(m_btnRecipe);
    if (strcmp(name, "btnRecipeKettle") == 0) VILLAGE_BIND(m_btnRecipeKettle);
    if (strcmp(name, "materialNode") == 0) VILLAGE_BIND(m_materialNode);
    if (strcmp(name, "recipeNode") == 0) VILLAGE_BIND(m_recipeNode);
    if (strcmp(name, "recipeKettleNode") == 0) VILLAGE_BIND(m_recipeKettleNode);
    if (strcmp(name, "material") == 0) VILLAGE_BIND(m_material);
    if (strcmp(name, "recipe") == 0) VILLAGE_BIND(m_recipe);
    if (strcmp(name, "recipeKettle") == 0) VILLAGE_BIND(m_recipeKettle);
    if (strcmp(name, "bg") == 0) VILLAGE_BIND(m_bg);
    if (strcmp(name, "villageNode") == 0) VILLAGE_BIND(m_villageNode);
    if (strcmp(name, "filter") == 0) VILLAGE_BIND(m_filter);
#undef VILLAGE_BIND
    return false;
}

engine::SEL_CCControlHandler VillageView::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    if (strcmp(name, "pressedFountain") == 0) return cccontrol_selector(VillageView::pressedFountain);
    if (strcmp(name, "pressedMaterial") == 0) return cccontrol_selector(VillageView::pressedMaterial);
    if (strcmp(name, "pressedRecipe") == 0) return cccontrol_selector(VillageView::pressedRecipe);
    if (strcmp(name, "pressedRecipeKettle") == 0) return cccontrol_selector(VillageView::pressedRecipeKettle);
    if (strcmp(name, "pressedUpgrade") == 0) return cccontrol_selector(VillageView::pressedUpgrade);
    return nullptr;
}

void VillageView::onEnter() {
    DataLayer::onEnter();
    // The scroll view is found as the direct parent. Under another kind of parent no delegate is
    // set here, so this call brings no scroll events and no drag detection.
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(getParent())) scroll->setDelegate(this);
    setTouchPriority(kTouchPriority);
}

engine::ControlButton* VillageView::button(int type) const {
    // Fountain types are 0 to 4 and serve as the index directly; upgrade types start at 7, so
    // kUpgrade3 (9) becomes index 2. kNone and unknown values give null.
    if (type >= kFountain1 && type <= kFountain5) return m_btnFountain[type];
    if (type >= kUpgrade1 && type <= kUpgrade3) return m_btnUpgrade[type - kUpgrade1];
    if (type == kRecipeKettle) return m_btnRecipeKettle;
    if (type == kMaterial) return m_btnMaterial;
    if (type == kRecipe) return m_btnRecipe;
    return nullptr;
}

engine::Node* VillageView::buildingNode(int type) const {
    if (type >= kFountain1 && type <= kFountain5) return m_fountainNode[type];
    if (type >= kUpgrade1 && type <= kUpgrade3) return m_upgradeNode[type - kUpgrade1];
    if (type == kRecipeKettle) return m_recipeKettleNode;
    if (type == kMaterial) return m_materialNode;
    if (type == kRecipe) return m_recipeNode;
    return nullptr;
}

// Covers the types 0 to 10 through button(), passing over buttons the layout did not bind.
void VillageView::allButtons(bool on) {
    for (int t = 0; t < kButtonCount; ++t)
        if (engine::ControlButton* b = button(t)) b->setTouchEnabled(on);
}

void VillageView::loadVillageData(engine::Dictionary* village) {
    // Retaining before releasing keeps the dictionary alive when the same one is passed again. A
    // null village drops the old data and leaves the icons as they are.
    if (village) village->retain();
    engine::safeRelease(m_villageData);
    m_villageData = village;
    if (!village) return;
    if (auto* list = dynamic_cast<engine::Array*>(village->objectForKey("fountain_list"))) {
        for (unsigned int i = 0; i < 5 && i < list->count(); ++i) {
            if (!m_fountain[i]) continue;
            m_fountain[i]->load(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i)));
            // Needed for endEffect: through this link a fountain's icon reports that its harvest
            // effect is over.
            m_fountain[i]->setDelegate(this);
        }
    }
    if (auto* list = dynamic_cast<engine::Array*>(village->objectForKey("upgrade_list"))) {
        for (unsigned int i = 0; i < 3 && i < list->count(); ++i)
            if (m_upgrade[i]) m_upgrade[i]->load(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i)));
    }
    if (auto* material = dynamic_cast<engine::Dictionary*>(village->objectForKey("material"))) {
        material->setObject(engine::String::create("0"), "level");
        if (m_material) m_material->load(material);
    }
    if (auto* recipe = dynamic_cast<engine::Dictionary*>(village->objectForKey("recipe"))) {
        // The workshop and its kettle share one dictionary. The workshop's icon has to be loaded
        // first, because the lines below replace the level with "0" and extend the name for the
        // kettle.
        if (m_recipe) m_recipe->load(recipe);
        const std::string name = RowValue::text(recipe, "name");
        recipe->setObject(engine::String::create("0"), "level");
        recipe->setObject(engine::String::create(name + "の窯"), "name");
        if (m_recipeKettle) m_recipeKettle->load(recipe);
    }
    // Set the show status before loading for this to take effect, and call tutorialCanTouch
    // afterwards, or its two buttons are switched off again.
    if (m_showStatus == 1) allButtons(false);
}

// True while the last scroll callback reported a drag, while an accepted press is still displayed,
// or while the host scene is in transition.
bool VillageView::ignored() const {
    if (m_touchMoved || m_pressing) return true;
    BaseScene* host = BaseScene::get();
    return host && host->getIsTransition();
}

void VillageView::accept(int type) {
    setOnTouchDisp(type);
}

void VillageView::pressedFountain(engine::Object* sender, unsigned int event) {
    if (event == engine::kControlEventTouchDown || ignored()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    // Tags count from 1 and types from 0: tag 3 becomes type 2, kFountain3. A sender that is no
    // node counts as tag 0 and, like other foreign tags, gives kNone and no icon.
    const int type = tag >= 1 && tag <= 5 ? tag - 1 : kNone;
    FountainIcon* icon = fountain(tag);
    // The display is set before the delegate is told, so a delegate that calls setOffTouchDisp
    // within its callback has the last word.
    accept(type);
    if (!m_delegate) return;
    // A fountain ready for harvest reports its own id; otherwise the press is reported by building
    // type.
    if (icon && icon->isHarvest())
        m_delegate->pressedHarvest(icon->getFountainId());
    else
        m_delegate->pressedVillageButton(type);
}

void VillageView::pressedMaterial(engine::Object*, unsigned int event) {
    if (event == engine::kControlEventTouchDown || ignored()) return;
    accept(kMaterial);
    if (m_delegate) m_delegate->pressedVillageButton(kMaterial);
}

void VillageView::pressedRecipe(engine::Object*, unsigned int event) {
    if (event == engine::kControlEventTouchDown || ignored()) return;
    accept(kRecipe);
    if (m_delegate) m_delegate->pressedVillageButton(kRecipe);
}

void VillageView::pressedRecipeKettle(engine::Object*, unsigned int event) {
    if (event == engine::kControlEventTouchDown || ignored()) return;
    accept(kRecipeKettle);
    if (m_delegate) m_delegate->pressedVillageButton(kRecipeKettle);
}

void VillageView::pressedUpgrade(engine::Object* sender, unsigned int event) {
    // A touch-down clears the drag flag for the new touch. A release after a drag ends here as
    // well, so it opens nothing.
    if (event == engine::kControlEventTouchDown || m_touchMoved) {
        m_touchMoved = false;
        return;
    }
    if (m_pressing) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    // Tag 2 becomes 7 + 2 - 1 = 8, kUpgrade2.
    const int type = tag >= 1 && tag <= 3 ? kUpgrade1 + tag - 1 : kNone;
    accept(type);
    if (m_delegate) m_delegate->pressedVillageButton(type);
}

void VillageView::setOnTouchDisp(int type) {
    m_pressing = true;
    setTouchSheld();
    setSpotLight(type);
    // Has to come after setSpotLight, whose fallback runs setOffTouchDisp and can switch the
    // buttons on again.
    allButtons(false);
}

void VillageView::setTouchSheld() {
    if (m_filter) m_filter->setVisible(true);
}

// Lights one building and lifts it over the filter without resetting those lit earlier, so several
// can be shown at once. It does not show the filter for a known building; setTouchSheld does that.
void VillageView::setSpotLight(int type) {
    // With the filter at its idle 11 the building goes to 12.
    const int z = (m_filter ? m_filter->getZOrder() : kFilterZ) + 1;
    engine::Node* node = buildingNode(type);
    if (type >= kFountain1 && type <= kFountain5) {
        if (m_fountain[type]) m_fountain[type]->setSpotLight(true);
    } else if (type == kRecipeKettle) {
        if (m_recipeKettle) m_recipeKettle->setSpotLight(true);
    } else if (type == kMaterial) {
        if (m_material) m_material->setSpotLight(true);
    } else if (type >= kUpgrade1 && type <= kUpgrade3) {
        if (m_upgrade[type - kUpgrade1]) m_upgrade[type - kUpgrade1]->setSpotLight(true);
    } else if (type == kRecipe) {
        if (m_recipe) m_recipe->setSpotLight(true);
    } else {
        // A type without a building, such as kNone, puts all buildings back under the filter and
        // shows the filter again. This also clears m_pressing.
        setOffTouchDisp();
        setTouchSheld();
        return;
    }
    // reorderChild is meant for a node's own children, so a building placed elsewhere in the
    // layout is lit but not moved.
    if (node && m_villageNode && node->getParent() == m_villageNode) m_villageNode->reorderChild(node, z);
}

// Undoes the whole press display: filter, z orders, spotlights and the pressing flag. It can be
// called with nothing pressed, since it sets fixed idle values rather than restoring saved ones.
void VillageView::setOffTouchDisp() {
    m_pressing = false;
    if (m_filter) m_filter->setVisible(false);
    auto place = [this](engine::Node* node, int z) {
        if (node && m_villageNode && node->getParent() == m_villageNode) m_villageNode->reorderChild(node, z);
    };
    for (int i = 0; i < 5; ++i) place(m_fountainNode[i], kFountainZ[i]);
    for (int i = 0; i < 3; ++i) place(m_upgradeNode[i], kUpgradeZ[i]);
    place(m_materialNode, kMaterialZ);
    place(m_recipeNode, kRecipeZ);
    place(m_recipeKettleNode, kKettleZ);
    for (FountainIcon* f : m_fountain)
        if (f) f->setSpotLight(false);
    for (VillageIcon* u : m_upgrade)
        if (u) u->setSpotLight(false);
    for (VillageIcon* v : {m_material, m_recipe, m_recipeKettle})
        if (v) v->setSpotLight(false);
    place(m_filter, kFilterZ);
    // The kettle's button lies over the workshop's; it gets a touch first where they overlap.
    if (m_btnRecipe && m_btnRecipeKettle) m_btnRecipe->setTouchPriority(m_btnRecipeKettle->getTouchPriority() + 1);
    // In show status 1 the buttons stay as they were, which after a press means off, until
    // tutorialCanTouch opens its two again.
    if (m_showStatus != 1) allButtons(true);
}

// Index 4 is kFountain5 and index 0 is kUpgrade1. The other buttons keep their state.
void VillageView::tutorialCanTouch() {
    if (m_btnFountain[4]) m_btnFountain[4]->setTouchEnabled(true);
    if (m_btnUpgrade[0]) m_btnUpgrade[0]->setTouchEnabled(true);
}

void VillageView::playHarvestEffect(int fountainId) {
    // Ids run from 1 to 5; for another id fountain() gives null and no effect plays.
    if (FountainIcon* icon = fountain(fountainId)) icon->playEffect();
}

void VillageView::endEffect() {
    if (m_delegate) m_delegate->endHarvestEffect();
}

void VillageView::scrollViewDidScroll(engine::ScrollView* view) {
    if (!view) return;
    // Stored before the delegate check, so drags suppress presses even without a delegate.
    m_touchMoved = view->isTouchMoved();
    if (!m_delegate) return;
    if (m_showStatus == 1) {
        // The tour's steps 5 and 13 report their end on every scroll callback, whatever the
        // offset; other steps report nothing.
        if (m_tutorialNo == 5) m_delegate->positionEdgeLR(true);
        if (m_tutorialNo == 13) m_delegate->positionEdgeLR(false);
        return;
    }
    const float x = view->getContentOffset().x;
    const float width = view->getViewSize().width;
    if (x == 0) m_delegate->positionEdgeLR(true);
    else if (x == width - 3 * width) m_delegate->positionEdgeLR(false);
}

}  // namespace N_UI
