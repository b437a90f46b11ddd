/*
 * Builds a whole grid of items at once and turns touches on it into taps, button reports and long
 * taps. Loading has addItem create and place one item per row of data, then hands each item its
 * dictionary. addItem does nothing while items exist, so a second load without clearAllItems just
 * refills the items already there. For touches the base scroll view goes first; then the item
 * under the finger becomes m_selectedItem and is followed until a release, a cancel, a scroll or a
 * long tap drops it. Action targets are kept as plain pointers and must outlive their use here.
 */
#include "UI/ItemScrollView.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "UI/Item.h"
#include "UI/LabelEx.h"
#include "UI/ListLoading.h"
#include "UI/Pointer.h"
#include "UI/SoundManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "model/ModelContainer.h"

using namespace engine;

namespace N_UI {

namespace {
const int kTapSe = 2;
}

ItemScrollView::~ItemScrollView() {
    // Gives back the retain that addItem took on each item.
    for (Item* item : m_items) item->release();
    safeRelease(m_underNode);
}

ItemScrollView* ItemScrollView::create() {
    auto* view = new ItemScrollView();
    if (!view->initWithViewSize(Size(200, 200))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ItemScrollView::onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue* value) {
    return target == this && assignListProperty({&numRow, &topMargin, &bottomMargin, &leftMargin, &spaceX, &spaceY}, name, value);
}

void ItemScrollView::addItem(int kind, int count, const LoaderInfo2* info) {
    if (count < 1 || !m_items.empty() || !info || info->count < 1) return;
    Node* container = getContainer();
    LayoutNodeLoaderLibrary* library = newListLoaderLibrary(info);
    for (int i = 0; i < count; ++i) {
        Item* item = readListItem(library, info->className[0], "ItemScrollView::addItem");
        // The first class must be an item class: without one there is nothing to show.
        if (!item) break;
        item->retain();
        item->initialize(kind);
        m_items.push_back(item);
    }
    if (m_items.empty()) return;
    // Fewer items than asked for may have been built, and the grid is laid out for those that
    // exist.
    count = static_cast<int>(m_items.size());
    if (m_underInfo && m_underInfo->count > 0) {
        registerLoaders(library, m_underInfo->count, m_underInfo->className, m_underInfo->loadFunc);
        if (Node* under = readListNode(library, m_underInfo->className[0])) assignRetained(m_underNode, under);
    }

    // The layout can set numRow to zero or less; one per row then keeps the division below valid.
    const int perRow = numRow > 0 ? numRow : 1;
    const float w = m_items[0]->getContentSize().width, h = m_items[0]->getContentSize().height;
    const float cellW = w + spaceX, cellH = h + spaceY;
    // Rounds up: 7 items at 3 per row give 2 full rows and 1 more, so 3.
    const int rows = count / perRow + (count % perRow ? 1 : 0);
    // Each row brings its gap, and half of the last one is taken off again. Three rows of height
    // 60 with a gap of 10 and margins of 5 give 5 + 210 - 5 + 5 = 215.
    Size size(container->getContentSize().width, topMargin + rows * cellH - spaceY * 0.5f + bottomMargin);
    Size under;
    if (m_underNode) {
        under = m_underNode->getContentSize();
        // The trailing layout enlarges the content just along the axes in which the list scrolls.
        if (getDirection() == kScrollViewDirectionHorizontal || getDirection() == kScrollViewDirectionBoth)
            size.width += under.width + spaceX;
        if (getDirection() == kScrollViewDirectionVertical || getDirection() == kScrollViewDirectionBoth)
            size.height += under.height + spaceY;
    }
    setContentSize(size);

    // y grows upwards and items stand on their centres, so the first row hangs below the top edge.
    // In the example above that is 215 - 5 - 30 = 180, then 110 and 40.
    float y = size.height - topMargin - h * 0.5f;
    for (int i = 0; i < count;) {
        float x = leftMargin + w * 0.5f;
        for (int c = 0; c < perRow && i < count; ++c, ++i) {
            m_items[i]->setPosition(Point(x, y));
            container->addChild(m_items[i]);
            x += cellW;
        }
        y -= cellH;
    }
    if (m_underNode) {
        // The loop has already moved y one cell below the last row. x is shifted by the anchor so
        // that the node's left edge meets the margin.
        m_underNode->setPosition(Point(leftMargin + under.width * m_underNode->getAnchorPoint().x, y));
        container->addChild(m_underNode);
    }

    const Point offset = getContentOffset();
    // Offset 0 shows the bottom of the content, so it is moved by the difference in height to show
    // the first row. Content of 215 in a view of 200 goes from 0 to -15.
    setContentOffset(Point(offset.x, offset.y - (size.height - getViewSize().height)), false);
    updateInset();
}

void ItemScrollView::clearAllItems() {
    getContainer()->removeAllChildrenWithCleanup(true);
    for (Item* item : m_items) item->release();
    m_items.clear();
    safeRelease(m_underNode);
    // This pointer holds no retain, so it goes with the items. A long-tap timer still running then
    // finds no selected item and does nothing.
    m_selectedItem = nullptr;
    m_pressed = false;
}

Item* ItemScrollView::getItem(int index) const {
    return index >= 0 && index < numItem() ? m_items[static_cast<size_t>(index)] : nullptr;
}

void ItemScrollView::load(Dictionary* data, const LoaderInfo2* info) { load(data, info, "data"); }

void ItemScrollView::load(Dictionary* data, const LoaderInfo2* info, const char* key) {
    if (!data || !key) return;
    std::string sortCriterion;
    if (auto* s = dynamic_cast<String*>(data->objectForKey("sort_criterion"))) sortCriterion = s->getCString();
    fill(data->objectForKey(key), info, sortCriterion);
}

void ItemScrollView::fill(Object* rows, const LoaderInfo2* info, const std::string& sortCriterion) {
    auto* array = dynamic_cast<Array*>(rows);
    if (!array) return;
    auto* model = dynamic_cast<ModelContainer*>(array);
    const unsigned int count = array->count();
    addItem(m_kind, static_cast<int>(count), info);
    // Both bounds are needed: the list may hold fewer items than there are rows, or items left
    // from an earlier load.
    for (unsigned int i = 0; i < count && i < m_items.size(); ++i) {
        Object* row = model ? model->objectAtIndex(i, true) : array->objectAtIndex(i);
        auto* dict = dynamic_cast<Dictionary*>(row);
        // The first row that is not a dictionary ends the fill, and the items after it get no
        // data.
        if (!dict) break;
        // The key is written into the row's own dictionary, where the item can read it in load.
        if (!sortCriterion.empty()) dict->setObject(String::create(sortCriterion), "sort_criterion");
        m_items[i]->load(dict, nullptr);
    }
}

void ItemScrollView::onLongTapped(int index) {
    if (m_delegate) m_delegate->onLongTapped(index);
}

void ItemScrollView::setButtonAction(SEL_CallFuncI action, Object* target) {
    m_tapAction = action;
    m_tapTarget = target;
}

void ItemScrollView::setButtonAction(SEL_ItemTap action, Object* target) {
    m_itemTapAction = action;
    // Both tap setters share m_tapTarget, so the last target set serves either action. If both
    // actions are set, a release calls the one that takes just the index.
    m_tapTarget = target;
}

void ItemScrollView::setButtonAction(SEL_ItemButton action, Object* target) {
    m_buttonAction = action;
    m_buttonTarget = target;
}

void ItemScrollView::setLongTapAction(SEL_CallFuncI action, Object* target) {
    m_longTapAction = action;
    m_longTapTarget = target;
}

void ItemScrollView::itemButtonPressed(Object* sender, int button, Object* object) {
    if (!m_buttonTarget || !m_buttonAction) return;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] != sender) continue;
        SoundManager::getInstance()->playSe(kTapSe);
        (m_buttonTarget->*m_buttonAction)(static_cast<int>(i), button, m_items[i], object);
        return;
    }
}

void ItemScrollView::itemButtonPressed(int button, Object* object) {
    // Meant for the time of a touch: after the release m_selectedIndex keeps its value but the
    // item passed on is null.
    if (m_buttonTarget && m_buttonAction) (m_buttonTarget->*m_buttonAction)(m_selectedIndex, button, m_selectedItem, object);
}

void ItemScrollView::setDisableLayer(int index, bool selectable) {
    Item* item = getItem(index);
    // An item takes one cover, and the first one stays. A later call cannot turn 555 into 556 or
    // back.
    if (!item || item->getChildByTag(Item::kGrayTag) || item->getChildByTag(Item::kDisableTag)) return;
    item->addCover(selectable ? Item::kGrayTag : Item::kDisableTag);
}

void ItemScrollView::setDisableLayerWithLabel(int index, bool selectable, const char* text, const Color3B& colour) {
    Item* item = getItem(index);
    // Tested here as well as in setDisableLayer, or a second call would add another label to a
    // cover already there.
    if (!item || item->getChildByTag(Item::kGrayTag) || item->getChildByTag(Item::kDisableTag)) return;
    setDisableLayer(index, selectable);
    if (!text) return;
    Node* cover = item->getChildByTag(selectable ? Item::kGrayTag : Item::kDisableTag);
    LabelTTF* label = LabelTTF::create(text, LabelEx::kFontName, 10);
    label->setColor(colour);
    label->setPosition(Point(cover->getContentSize().width * 0.5f, 0));
    cover->addChild(label);
}

Point ItemScrollView::global2Local(const Point& world) {
    // Through the container itself, so both scroll axes are taken out.
    return getContainer()->convertToNodeSpace(world);
}

bool ItemScrollView::touchInSelected(Touch* touch) {
    return m_selectedItem && m_selectedItem->boundingBox().containsPoint(global2Local(touch->getLocation()));
}

void ItemScrollView::stopLongTap() {
    unschedule(schedule_selector(ItemScrollView::tapTimeLimit));
    m_pendingTouch = nullptr;
}

bool ItemScrollView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    Pointer::showTapPoint(touch->getLocation());
    // The touch is still accepted, so a list without actions scrolls.
    if ((!m_tapTarget && !m_buttonTarget && !m_longTapDetection) || m_items.empty()) return true;
    m_touchStart = touch->getLocation();
    const Point local = global2Local(m_touchStart);
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i]->boundingBox().containsPoint(local)) continue;
        // A press on a disabled item can scroll the list but selects nothing, plays no sound and
        // starts no timer.
        if (m_items[i]->getChildByTag(Item::kDisableTag)) return true;
        m_selectedItem = m_items[i];
        m_selectedIndex = static_cast<int>(i);
        m_pressed = true;
        break;
    }
    if (m_selectedItem && m_tapTarget) {
        SoundManager::getInstance()->playSe(kTapSe);
        m_selectedItem->setScale(kPressScale);
    }
    if (m_longTapDetection) {
        scheduleOnce(schedule_selector(ItemScrollView::tapTimeLimit), kLongTapSeconds);
        m_pendingTouch = touch;
    } else {
        m_pendingTouch = nullptr;
    }
    return true;
}

void ItemScrollView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    if (m_pressed) {
        const Point p = touch->getLocation();
        // The distance counts per axis: from (100, 200) a move to (108, 209) keeps the long tap
        // waiting, while (111, 200) stops it.
        if (m_longTapDetection &&
            (std::fabs(p.x - m_touchStart.x) > kLongTapSlop || std::fabs(p.y - m_touchStart.y) > kLongTapSlop))
            stopLongTap();
        if (m_tapTarget && m_selectedItem) {
            // Scrolling drops the item for the rest of the touch. Sliding off it without a scroll
            // just ends the enlargement and keeps m_selectedItem, so coming back presses it again.
            if (isTouchMoved()) {
                m_selectedItem->setScale(1.0f);
                m_selectedItem = nullptr;
                m_pressed = false;
            } else if (!touchInSelected(touch)) {
                m_selectedItem->setScale(1.0f);
                m_pressed = false;
            }
        }
    } else if (m_selectedItem && m_tapTarget && touchInSelected(touch)) {
        m_selectedItem->setScale(kPressScale);
        m_pressed = true;
    }
}

void ItemScrollView::ccTouchEnded(Touch* touch, Event* event) {
    ScrollView::ccTouchEnded(touch, event);
    if (!m_selectedItem) return;
    if (m_longTapDetection) stopLongTap();
    // False when the finger was lifted off the item, in which case no action is called.
    if (m_pressed) {
        m_selectedItem->setScale(1.0f);
        m_pressed = false;
        if (m_tapTarget) {
            if (m_tapAction)
                (m_tapTarget->*m_tapAction)(m_selectedIndex);
            else if (m_itemTapAction)
                (m_tapTarget->*m_itemTapAction)(m_selectedIndex, m_selectedItem);
        }
    }
    // Cleared after the action, which can therefore still use the selected item. The list itself
    // has to survive the action.
    m_selectedItem = nullptr;
}

void ItemScrollView::ccTouchCancelled(Touch* touch, Event* event) {
    ScrollView::ccTouchCancelled(touch, event);
    if (m_longTapDetection) stopLongTap();
    if (!m_selectedItem) return;
    if (m_pressed) m_selectedItem->setScale(1.0f);
    m_pressed = false;
    m_selectedItem = nullptr;
}

void ItemScrollView::tapTimeLimit(float) {
    // The item decides by the point where the touch began. If it refuses, the press goes on and
    // can still end as a tap.
    if (!m_selectedItem || !m_selectedItem->onLongTapped(m_touchStart)) return;
    if (m_pendingTouch) {
        // Calls the base version on purpose: this class's own override would clear m_selectedItem,
        // which the lines below still need.
        ScrollView::ccTouchCancelled(m_pendingTouch, nullptr);
        m_pendingTouch = nullptr;
    }
    m_selectedItem->setScale(1.0f);
    if (m_longTapTarget && m_longTapAction) (m_longTapTarget->*m_longTapAction)(m_selectedIndex);
    // With no item selected, the release that follows does not count as a tap as well.
    m_selectedItem = nullptr;
    m_pressed = false;
}

}  // namespace N_UI
