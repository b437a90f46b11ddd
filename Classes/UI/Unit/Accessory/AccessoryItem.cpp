/*
 * Fills an accessory thumbnail with sprites at run time. The layout supplies empty holders, and
 * setPict and setRarity or one of the two placeholder methods build a picture or frame name and
 * put a sprite into a holder through place. Each of these methods empties the holder it fills
 * first, so a thumbnail can be reused for another accessory. canEquip and noEquip hide the rarity
 * holder, and setRarity shows it again.
 */
#include "UI/Unit/Accessory/AccessoryItem.h"

#include <cstdio>
#include <cstring>

#include "UI/ControlButton.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Unit/Accessory/UI_AccessoryItem";
}

const char* const AccessoryItem::kClassName[] = {"AccessoryItem"};
const LoadFunc AccessoryItem::kLoadFunc[] = {&loaderFunc<AccessoryItemLoader>};
// The count of 1 has to match the length of the name and loader arrays.
const LoaderInfo AccessoryItem::kLoaderInfo = {1, AccessoryItem::kClassName, AccessoryItem::kLoadFunc, true, true};

AccessoryItem* AccessoryItem::create() { return createNode<AccessoryItem>(); }

// Gives back the four nodes bound in onAssignCCBMemberVariable; a node that the layout did not
// supply is still null here.
AccessoryItem::~AccessoryItem() {
    safeRelease(m_bgPict);
    safeRelease(m_accessoryPict);
    safeRelease(m_rarityPict);
    safeRelease(m_bgButton);
}

// The comma operator makes each matched name return true whatever bind itself yields. An unknown
// name returns false, which tells the layout reader that it was not taken here.
bool AccessoryItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "bgPict") == 0) return LayoutMemberBinding::bind(m_bgPict, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "accessoryPict") == 0)
        return LayoutMemberBinding::bind(m_accessoryPict, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "rarityPict") == 0)
        return LayoutMemberBinding::bind(m_rarityPict, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgButton") == 0) return LayoutMemberBinding::bind(m_bgButton, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler AccessoryItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "pressed") == 0) return cccontrol_selector(AccessoryItem::pressed);
    return nullptr;
}

void AccessoryItem::onEnter() {
    DataLayer::onEnter();
    // The button is switched off on every entry, so setItemTouch(true) has to be called after the
    // thumbnail is on the stage to have an effect on it.
    if (m_bgButton) {
        m_bgButton->setEnabled(false);
        m_bgButton->setVisible(false);
    }
    if (m_bgPict) m_bgPict->setVisible(true);
}

void AccessoryItem::onExit() { DataLayer::onExit(); }

// The geometry comes from m_accessoryPict even when holder is the rarity node, which keeps the
// frame lined up with the picture. Without that node nothing can be placed.
void AccessoryItem::place(Node* holder, Sprite* sprite) {
    if (!holder || !sprite || !m_accessoryPict) return;
    sprite->setAnchorPoint(m_accessoryPict->getAnchorPoint());
    sprite->setPosition(m_accessoryPict->getPosition());
    holder->addChild(sprite);
}

void AccessoryItem::placeFrame(Node* holder, const std::string& frame) {
    // A frame that is not loaded leaves the picture out.
    if (!SpriteFrameCache::getInstance()->spriteFrameByName(frame)) return;
    place(holder, Sprite::createWithSpriteFrameName(frame));
}

void AccessoryItem::setPict(int accessoryId) {
    if (!m_accessoryPict) return;
    m_accessoryPict->setVisible(true);
    m_accessoryPict->removeAllChildren();
    char name[48];
    // Accessory 7 gives accessory_thumb_0007.png. It is read as a picture of its own, not as a
    // frame of a loaded sheet as the rarity frames are; if it cannot be created the holder stays
    // empty.
    snprintf(name, sizeof name, "accessory_thumb_%04d.png", accessoryId);
    if (Sprite* sprite = Sprite::create(name)) place(m_accessoryPict, sprite);
}

void AccessoryItem::setRarity(int rarity) {
    if (!m_rarityPict) return;
    m_rarityPict->setVisible(true);
    m_rarityPict->removeAllChildren();
    char name[48];
    // Rarity 3 gives 00_frm_accessory_thumb_03.png.
    snprintf(name, sizeof name, "00_frm_accessory_thumb_%02d.png", rarity);
    placeFrame(m_rarityPict, name);
}

// The placeholder goes into the accessory holder, since the rarity holder is hidden. A frame set
// earlier stays there unseen until setRarity replaces it.
void AccessoryItem::canEquip() {
    if (m_accessoryPict) m_accessoryPict->setVisible(true);
    if (m_rarityPict) m_rarityPict->setVisible(false);
    if (!m_accessoryPict) return;
    m_accessoryPict->removeAllChildren();
    placeFrame(m_accessoryPict, "00_frm_accessory_thumb_00.png");
}

// Unlike canEquip, this also throws away the old rarity frame before hiding its holder.
void AccessoryItem::noEquip() {
    if (m_rarityPict) m_rarityPict->removeAllChildren();
    if (m_accessoryPict) m_accessoryPict->setVisible(true);
    if (m_rarityPict) m_rarityPict->setVisible(false);
    if (!m_accessoryPict) return;
    m_accessoryPict->removeAllChildren();
    placeFrame(m_accessoryPict, "thumb_accessory_empty.png");
}

// The wish is remembered in m_touch even when the layout has no button to switch.
void AccessoryItem::setItemTouch(bool on) {
    m_touch = on;
    if (!m_bgButton) return;
    m_bgButton->setEnabled(on);
    m_bgButton->setVisible(on);
}

void AccessoryItem::pressed(Object*, unsigned int) {}

}  // namespace N_UI
