/*
 * Turns a finger's press, slide and lift into at most one item activation, and builds and lays out
 * the items of a menu. A touch that lands on an enabled, visible item starts tracking; moves shift
 * the selection, and the lift clears the tracking state before the item's handler runs. Items
 * answer with selected and unselected, which sprite items turn into an image change. The selected
 * item is held as a plain pointer, so it is dropped when the menu leaves the scene.
 */
#include <cstdarg>

#include "engine/scene/Director.h"
#include "engine/base/Log.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

// --- items ------------------------------------------------------------------------

MenuItem::~MenuItem() = default;

MenuItem* MenuItem::create() { return create(nullptr, nullptr); }

MenuItem* MenuItem::create(Object* target, SEL_MenuHandler selector) {
    MenuItem* m = new MenuItem();
    m->initWithTarget(target, selector);
    m->autorelease();
    return m;
}

bool MenuItem::initWithTarget(Object* target, SEL_MenuHandler selector) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setTarget(target, selector);
    // Lets the item's colour and opacity reach its child images.
    m_rgba.cascadeColor = m_rgba.cascadeOpacity = true;
    return true;
}

void MenuItem::setTarget(Object* target, SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

// A callback takes precedence over the target and selector pair; with neither set, nothing is
// called.
void MenuItem::activate() {
    if (!m_enabled) return;
    // The handler may remove this item from its menu, so an extra reference keeps it alive until
    // the call returns.
    retain();
    if (m_callback) m_callback(this);
    else if (m_target && m_selector) (m_target->*m_selector)(this);
    release();
}

// Steps back from the position by the anchor's share of the size: a 100 x 40 item at (50, 20) with
// a centred anchor gives (0, 0, 100, 40). The item's scale is not applied.
Rect MenuItem::rect() {
    return Rect(m_position.x - m_contentSize.width * m_anchorPoint.x, m_position.y - m_contentSize.height * m_anchorPoint.y,
                m_contentSize.width, m_contentSize.height);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Object* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Object* target, SEL_MenuHandler selector) {
    MenuItemSprite* m = new MenuItemSprite();
    if (!m->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        // Not yet autoreleased, so a failed item is deleted directly.
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target, SEL_MenuHandler selector) {
    // The other two images may be null; their slots then simply stay empty.
    if (!normal) return false;
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setContentSize(normal->getContentSize());
    return true;
}

// Setting the image already in the slot changes nothing, which keeps it from being removed as the
// old one. A null image empties the slot.
void MenuItemSprite::replace(Node*& slot, Node* image, int tag) {
    if (slot == image) return;
    if (image) {
        addChild(image, 0, tag);
        // With a zero anchor the image's lower left corner sits on the item's origin, so it covers
        // the touch area when the sizes match.
        image->setAnchorPoint(Point());
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(m_normal, image, 1);
    // The touch area follows the normal image; after a null image the last size remains.
    if (image) setContentSize(image->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) { replace(m_selectedImage, image, 2); }
void MenuItemSprite::setDisabledImage(Node* image) { replace(m_disabled, image, 3); }

// Missing images fall back to the normal one: a selected item without a selected image keeps
// showing it, and so does a disabled item without a disabled image.
void MenuItemSprite::updateImagesVisibility() {
    if (m_normal) m_normal->setVisible(m_enabled && !(m_selected && m_selectedImage));
    if (m_selectedImage) m_selectedImage->setVisible(m_enabled && m_selected);
    if (m_disabled) m_disabled->setVisible(!m_enabled);
    else if (!m_enabled && m_normal) m_normal->setVisible(true);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}
void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- menu ---------------------------------------------------------------------------

Menu* Menu::create() { return createWithArray(nullptr); }

Menu* Menu::create(MenuItem* item, ...) {
    Array* items = Array::create();
    va_list args;
    va_start(args, item);
    // The caller must end the list with a null, as nothing else stops the loop. A null first item
    // gives an empty menu.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items->addObject(i);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) { return create(item, nullptr); }

Menu* Menu::createWithArray(Array* items) {
    Menu* m = new Menu();
    if (!m->initWithArray(items)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool Menu::initWithArray(Array* items) {
    Layer::init();
    m_touchMode = kTouchesOneByOne;
    // Set before touches are enabled, because registration reads the priority.
    m_touchPriority = kDefaultHandlerPriority;
    setTouchEnabled(true);
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    const Size win = Director::getInstance()->getWinSize();
    // With the anchor ignored, the menu's origin lies at half the window size, so item positions
    // count from the screen centre when the parent sits at the origin.
    setPosition(win.width / 2, win.height / 2);
    m_rgba.cascadeColor = m_rgba.cascadeOpacity = true;
    if (items) {
        int z = 0;
        // Each item gets a higher z-order than the one before; objects that are not menu items are
        // skipped.
        for (Object* o : items->objects())
            if (MenuItem* item = dynamic_cast<MenuItem*>(o)) addChild(item, z++, item->getTag());
    }
    return true;
}

// The touch code casts children to MenuItem without a check and depends on this refusal. A null
// child is refused too.
void Menu::addChild(Node* child, int zOrder, int tag) {
    if (!dynamic_cast<MenuItem*>(child)) {
        log("Menu: only menu items can be added");
        return;
    }
    Layer::addChild(child, zOrder, tag);
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

// Leaving in mid-touch takes the highlight off and forgets the item, so a later touch starts
// fresh.
void Menu::onExit() {
    if (m_tracking && m_selectedItem) m_selectedItem->unselected();
    m_tracking = false;
    m_selectedItem = nullptr;
    LayerRGBA::onExit();
}

// Tests the point in the item's own space, so the item's scale and position are accounted for. The
// first match in child order wins; hidden and disabled items are passed over.
MenuItem* Menu::itemForTouch(Touch* touch) {
    const Point p = touch->getLocation();
    for (Object* o : m_children->objects()) {
        MenuItem* item = static_cast<MenuItem*>(o);
        if (!item->isVisible() || !item->isEnabled()) continue;
        const Point local = item->convertToNodeSpace(p);
        const Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    // One finger at a time: a second touch is refused while the first is tracked.
    if (m_tracking || !m_visible || !m_enabled || !touch) return false;
    // A hidden ancestor hides the menu without changing its own flag, so the whole parent chain is
    // checked.
    for (Node* p = m_parent; p; p = p->getParent())
        if (!p->isVisible()) return false;
    m_selectedItem = itemForTouch(touch);
    if (!m_selectedItem) return false;
    m_tracking = true;
    m_selectedItem->selected();
    return true;
}

// Sliding off the items leaves none selected but keeps tracking, so sliding back on selects again.
void Menu::ccTouchMoved(Touch* touch, Event*) {
    if (!m_tracking) return;
    MenuItem* now = itemForTouch(touch);
    if (now == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = now;
    if (m_selectedItem) m_selectedItem->selected();
}

void Menu::ccTouchEnded(Touch*, Event*) {
    if (!m_tracking) return;
    // State is cleared before the handler runs, since the handler may close this menu or start
    // other work on it. No member is used after activate.
    m_tracking = false;
    MenuItem* item = m_selectedItem;
    m_selectedItem = nullptr;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (!m_tracking) return;
    m_tracking = false;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
}

// Stacks items downwards, centred on y = 0. The starting -padding cancels the gap after the last
// item: two items 40 high with padding 5 total 85, so their centres land at 22.5 and -22.5.
void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (Object* o : m_children->objects()) {
        Node* n = static_cast<Node*>(o);
        height += n->getContentSize().height * n->getScaleY() + padding;
    }
    float y = height / 2;
    for (Object* o : m_children->objects()) {
        Node* n = static_cast<Node*>(o);
        const float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

// Runs left to right around x = 0: widths 100 and 50 with padding 10 total 160, so x starts at -80
// and the centres land at -30 and 55.
void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Object* o : m_children->objects()) {
        Node* n = static_cast<Node*>(o);
        width += n->getContentSize().width * n->getScaleX() + padding;
    }
    float x = -width / 2;
    for (Object* o : m_children->objects()) {
        Node* n = static_cast<Node*>(o);
        const float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
