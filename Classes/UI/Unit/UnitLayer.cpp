/*
 * Opens a unit screen for the tag of the pressed button and shows the campaign icon when the menu
 * enters. init loads the sprite sheet, creates the controller and fills the static descriptor
 * table, which btnPressed indexes by tag. The chosen screen is loaded from its descriptor, given a
 * type where two buttons share one class, and then pushed over the menu or put in its place.
 * onEnter asks the controller for running campaigns on each entry, so the icons follow its current
 * answer.
 */
#include "UI/Unit/UnitLayer.h"

#include <cstring>

#include "UI/SoundManager.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/UnitBook/UnitBookLayer.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "services/ValueUtil.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Unit/UI_UnitLayer";
bool sFilled = false;
}  // namespace

const char* const UnitLayer::kClassName[] = {"UnitLayer"};
const LoadFunc UnitLayer::kLoadFunc[] = {&loaderFunc<UnitLayerLoader>};
const LoaderInfo UnitLayer::kLoaderInfo = {1, UnitLayer::kClassName, UnitLayer::kLoadFunc, true, true};
LoaderInfo UnitLayer::kLoaderInfoL[kButtonCount] = {};

// Copies at run time because C++ fixes no order for initialising statics of different source
// files; an earlier copy might read a descriptor not yet set.
void UnitLayer::fillLoaderInfoL() {
    if (sFilled) return;
    // The order is the button tag. BaseSelect stands at 2 and 3, and btnPressed tells the two
    // apart by type.
    const LoaderInfo* screens[kButtonCount] = {&Team::kLoaderInfo,        &UnitBox::kLoaderInfo,
                                               &BaseSelect::kLoaderInfo,  &BaseSelect::kLoaderInfo,
                                               &UnitCaching::kLoaderInfo, &UnitBookLayer::kLoaderInfo,
                                               &AccessoryLayer::kLoaderInfo};
    for (int i = 0; i < kButtonCount; ++i) kLoaderInfoL[i] = *screens[i];
    sFilled = true;
}

UnitLayer* UnitLayer::create() { return createNode<UnitLayer>(); }

bool UnitLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Owned by this layer and released in the destructor.
    m_controller = new ReinforcementController();
    fillLoaderInfoL();
    return true;
}

UnitLayer::~UnitLayer() {
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    safeRelease(m_controller);
    safeRelease(m_campaignNode);
    safeRelease(m_iconCpGreatSuccess);
    safeRelease(m_iconCpSBLvUp);
}

bool UnitLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "campaignNode") == 0)
        return LayoutMemberBinding::bind(m_campaignNode, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "iconCpGreatSuccess") == 0)
        return LayoutMemberBinding::bind(m_iconCpGreatSuccess, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "iconCpSBLvUp") == 0)
        return LayoutMemberBinding::bind(m_iconCpSBLvUp, node, kSource, __FUNCTION__, __LINE__), true;
    // This and the next member come from the base class, so the destructor here doesn't release
    // them.
    if (strcmp(name, "bgScreen") == 0) return LayoutMemberBinding::bind(m_bgScreen, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0) return LayoutMemberBinding::bind(m_bgGradie, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler UnitLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(UnitLayer::btnPressed);
    return nullptr;
}

void UnitLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(1), 1);
    SoundManager::getInstance()->playBgm(2, 0, false);
    // Hidden first, so a return to the menu after a campaign has ended shows nothing.
    if (m_campaignNode) m_campaignNode->setVisible(false);
    Array* campaigns = m_controller ? m_controller->getOngoingCampaignInfo() : nullptr;
    if (!campaigns || campaigns->count() == 0) return;
    if (m_campaignNode) m_campaignNode->setVisible(true);
    // Only the first campaign counts. Type 1 shows the great success icon, 2 the other; with any
    // further type the node is visible and both icons keep their state.
    auto* first = dynamic_cast<Dictionary*>(campaigns->objectAtIndex(0));
    const int type = first ? ValueUtil::toInt(first->objectForKey("campaign_type_id")) : 0;
    if (type == 1) {
        if (m_iconCpGreatSuccess) m_iconCpGreatSuccess->setVisible(true);
        if (m_iconCpSBLvUp) m_iconCpSBLvUp->setVisible(false);
    } else if (type == 2) {
        if (m_iconCpSBLvUp) m_iconCpSBLvUp->setVisible(true);
        if (m_iconCpGreatSuccess) m_iconCpGreatSuccess->setVisible(false);
    }
}

void UnitLayer::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    // A sender that is no node gives -1, which the range check rejects before the table is
    // indexed.
    const int tag = node ? node->getTag() : -1;
    if (tag < 0 || tag >= kButtonCount) return;
    fillLoaderInfoL();
    DataLayer* screen = loadCCB2(kLoaderInfoL[tag]);
    if (!screen) return;
    // The type is set before the screen is put on, so it is there when the screen enters. It is
    // not the tag: button 2 passes 2, button 3 passes 1.
    switch (tag) {
    case 2: screen->setType(2); break;
    case 3: screen->setType(1); break;
    default: break;
    }
    // The sale (4) and the book (5) replace the menu; the other screens are pushed on top of it.
    if (tag == 4 || tag == 5) replaceLayer(screen, true, true);
    else pushLayer(screen, true, true);
}

}  // namespace N_UI
