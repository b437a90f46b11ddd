/*
 * Gives a list cell its press, tap and long-press handling and its grey covers. A touch that
 * begins on the item is passed on to the scroll view at each stage, so one finger can press an
 * item or drag the list, and the first move ends both the tap and the pending long press. A
 * release without a move calls the touch action with the item's tag; if the timer fires first, the
 * delegate hears the long tap and the tap is dropped. A cover is either the node a subclass handed
 * over or a black layer made on demand.
 */
#include "UI/Item.h"

#include "UI/ItemDelegate.h"
#include "UI/TouchPriority.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Touch.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace N_UI {

Item::~Item() {
    safeRelease(m_itemData);
    safeRelease(m_grayoutNode);
}

Item* Item::create() {
    auto* item = new Item();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool Item::init() {
    if (!AnimDataLayer::init()) return false;
    setTouchPriority(TouchPriority::kListItem);
    setTouchMode(kTouchesOneByOne);
    setTouchEnabled(false);
    ignoreAnchorPointForPosition(true);
    // Scaling about the centre.
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void Item::removeFromParent2() {
    // Detached without clean-up: a recycled item keeps its scheduled steps and actions.
    if (getParent()) removeFromParentAndCleanup(false);
}

void Item::setItemData(Dictionary* data) {
    // Retain comes before release, so setting the dictionary already held cannot free it in
    // between.
    if (data) data->retain();
    safeRelease(m_itemData);
    m_itemData = data;
}

void Item::setGrayoutNode(Node* node) {
    if (node) node->retain();
    safeRelease(m_grayoutNode);
    m_grayoutNode = node;
}

void Item::setTouchAction(SEL_CallFuncI action, Object* target, bool enable) {
    // The target is stored without a retain, so it must outlive the item's touches.
    m_touchTarget = target;
    m_touchAction = action;
    setTouchEnabled(enable);
}

bool Item::checkIfTouchIsInsideView(Touch* touch, Node* layer) {
    if (!touch || !layer) return false;
    if (auto* view = dynamic_cast<ScrollView*>(layer)) return view->getViewRect().containsPoint(touch->getLocation());
    Node* space = layer->getParent();
    const Point p = space ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return layer->boundingBox().containsPoint(p);
}

Node* Item::addCover(int tag) {
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, kCoverOpacity), getContentSize().width,
                                           getContentSize().height);
    cover->setPosition(Point(0, 0));
    addChild(cover, 0, tag);
    return cover;
}

void Item::setGrayout(int tag) {
    if (m_grayoutNode) {
        m_grayoutNode->setVisible(true);
        // The node's tag records which cover it stands for, with -1 for none, so it shows one kind
        // at a time.
        m_grayoutNode->setTag(tag);
        return;
    }
    addCover(tag);
}

void Item::cancelGrayout(int tag) {
    if (m_grayoutNode) {
        // Cancelling 555 leaves a node marked 556 alone.
        if (m_grayoutNode->getTag() != tag) return;
        m_grayoutNode->removeAllChildrenWithCleanup(true);
        m_grayoutNode->setVisible(false);
        m_grayoutNode->setTag(-1);
        return;
    }
    if (Node* cover = getChildByTag(tag)) removeChild(cover, true);
}

void Item::cancelLongPress() {
    if (!m_longPressPending) return;
    unschedule(schedule_selector(Item::onLongPress));
    m_longPressPending = false;
    // The touch is not retained here, so the pointer is dropped together with the timer that would
    // use it.
    m_pendingTouch = nullptr;
}

bool Item::ccTouchBegan(Touch* touch, Event* event) {
    // An item partly scrolled out keeps its full box, so the point must lie in the view as well as
    // on the item.
    if (!m_scrollView || !checkIfTouchIsInsideView(touch, m_scrollView) || !getParent() ||
        !checkIfTouchIsInsideView(touch, this))
        return false;
    m_tapCancelled = false;
    Layer::ccTouchBegan(touch, event);
    // The same finger scrolls the list.
    m_scrollView->ccTouchBegan(touch, event);
    if (m_scrollView->isTouchMoved()) return true;
    setScale(kPressScale);
    if (m_itemDelegate) {
        scheduleOnce(schedule_selector(Item::onLongPress), kLongPressSeconds);
        m_longPressPending = true;
        m_pendingTouch = touch;
    }
    return true;
}

void Item::ccTouchMoved(Touch* touch, Event* event) {
    cancelLongPress();
    setScale(1.0f);
    m_tapCancelled = true;
    if (m_scrollView) m_scrollView->ccTouchMoved(touch, event);
}

void Item::ccTouchEnded(Touch* touch, Event* event) {
    cancelLongPress();
    setScale(1.0f);
    if (m_scrollView) m_scrollView->ccTouchEnded(touch, event);
    if (!m_tapCancelled && m_touchTarget && m_touchAction) (m_touchTarget->*m_touchAction)(getTag());
}

void Item::ccTouchCancelled(Touch* touch, Event* event) {
    cancelLongPress();
    setScale(1.0f);
    if (m_scrollView) m_scrollView->ccTouchCancelled(touch, event);
}

void Item::onLongPress(float) {
    if (m_itemDelegate) {
        // The list lets go of the touch before the delegate runs. The release that follows finds
        // m_tapCancelled set and calls no action.
        if (m_pendingTouch && m_scrollView) m_scrollView->ccTouchCancelled(m_pendingTouch, nullptr);
        m_itemDelegate->onLongTapped(getTag());
        setScale(1.0f);
        m_tapCancelled = true;
    }
    m_longPressPending = false;
    m_pendingTouch = nullptr;
}

}  // namespace N_UI
