/*
 * Builds list items from a layout, fills them from data rows and turns touches on them into
 * callbacks with an item index. Both addItem overloads end in place, which adds the items to
 * m_items and positions them, so the grid settings must be set before that. loadRows then pairs
 * row i with item i, and the same i is what the tap and long-tap actions receive. The touch
 * handlers and the long-tap timer share m_selectedItem, null when no press is tracked, and
 * m_pressed, true while the finger is on that item.
 */
#include "UI/ItemView.h"

#include <algorithm>
#include <cstring>

#include "UI/Item.h"
#include "UI/LabelEx.h"
#include "UI/ListLoading.h"
#include "UI/SoundManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Set.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "model/ModelContainer.h"

using namespace engine;

namespace N_UI {

namespace {
const int kTapSe = 2;
const char* const kWhere = "ItemView::addItem";
// Reduces a multi-touch set to one touch, so the ccTouches handlers can reuse the single-touch
// ones; a null or empty set gives null and the event is dropped.
Touch* oneTouch(Set* touches) { return touches ? dynamic_cast<Touch*>(touches->anyObject()) : nullptr; }
}  // namespace

ItemView::~ItemView() {
    for (Item* item : m_items) {
        item->stopAnimation();
        item->release();
    }
}

ItemView* ItemView::create() {
    auto* view = new ItemView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ItemView::init() {
    if (!DataLayer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool ItemView::onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue* value) {
    // The pointers are matched by position: the null fills a slot for which this view has no
    // field. Properties of other targets are refused.
    return target == this && assignListProperty({&numRow, &topMargin, nullptr, &leftMargin, &spaceX, &spaceY}, name, value);
}

void ItemView::addItem(int kind, int count, const LoaderInfo2* info) {
    if (count < 1 || !info || info->count < 1) return;
    LayoutNodeLoaderLibrary* library = newListLoaderLibrary(info);
    std::vector<Item*> built;
    for (int i = 0; i < count; ++i) {
        Item* item = readListItem(library, info->className[0], kWhere);
        if (!item) break;
        // One reference per item is kept for m_items; the destructor or clearAllItems gives it
        // back.
        item->retain();
        built.push_back(item);
    }
    place(kind, built);
}

void ItemView::addItem(int kind, int count, const LoaderInfo3* info) {
    if (count < 1 || !info || info->count < 1) return;
    // The descriptor's cached reader builds them all: its layout is read from storage once.
    std::vector<Item*> built(static_cast<size_t>(count), nullptr);
    // No retain follows here: the references loadCCB leaves in the array are the ones place takes
    // over.
    loadCCB(built.data(), count, *info);
    const auto firstMissing = std::find(built.begin(), built.end(), nullptr);
    if (firstMissing != built.end()) {
        engine::log("%s: \"%s\" gave %d of %d list items", kWhere, info->className[0],
                    static_cast<int>(firstMissing - built.begin()), count);
        // Only the unbroken run at the front is kept, so item indexes stay equal to row indexes.
        // With 5 asked for and slot 3 null, items 0 to 2 stay, the log says 3 of 5, and item 4 is
        // released.
        for (auto it = firstMissing; it != built.end(); ++it) engine::safeRelease(*it);
        built.erase(firstMissing, built.end());
    }
    place(kind, built);
}

void ItemView::place(int kind, const std::vector<Item*>& built) {
    for (Item* item : built) {
        item->initialize(kind);
        m_items.push_back(item);
    }
    if (m_items.empty()) return;
    // A numRow of 0 or less counts as 1; otherwise the inner loop would never advance i and the
    // outer one would not end.
    const int perRow = numRow > 0 ? numRow : 1;
    const float w = m_items[0]->getContentSize().width, h = m_items[0]->getContentSize().height;
    // Positions are item centres with y growing upwards, and the first item's size serves for the
    // whole grid. In a view 400 high with topMargin 10, leftMargin 20, spaceX 5, spaceY 10 and
    // items of 100 x 80, the first centre is (70, 350), the next (175, 350), and the second row is
    // at y 260.
    float y = getContentSize().height - topMargin - h * 0.5f;
    for (size_t i = 0; i < m_items.size();) {
        float x = leftMargin + w * 0.5f;
        for (int c = 0; c < perRow && i < m_items.size(); ++c, ++i) {
            m_items[i]->setPosition(Point(x, y));
            addChild(m_items[i]);
            x += w + spaceX;
        }
        y -= h + spaceY;
    }
}

Item* ItemView::getItem(int index) const {
    return index >= 0 && index < numItem() ? m_items[static_cast<size_t>(index)] : nullptr;
}

void ItemView::load(Dictionary* data, const LoaderInfo2* info) {
    auto* stage = data ? dynamic_cast<Array*>(data->objectForKey("stage")) : nullptr;
    if (!stage) return;
    // The first load fixes the number of items: later surplus rows are ignored, and with fewer
    // rows the remaining items keep their old content. After clearAllItems the next load builds
    // again.
    if (m_items.empty()) addItem(m_kind, static_cast<int>(stage->count()), info);
    loadRows(stage);
}

void ItemView::load3(Dictionary* data, const LoaderInfo3* info) {
    auto* stage = data ? dynamic_cast<Array*>(data->objectForKey("stage")) : nullptr;
    if (!stage) return;
    addItem(m_kind, static_cast<int>(stage->count()), info);
    loadRows(stage);
}

void ItemView::load(Array* rows, const LoaderInfo2* info) {
    if (!rows) return;
    if (m_items.empty()) addItem(m_kind, static_cast<int>(rows->count()), info);
    loadRows(rows);
}

void ItemView::loadRows(Array* rows) {
    auto* model = dynamic_cast<ModelContainer*>(rows);
    const unsigned int count = rows->count();
    for (unsigned int i = 0; i < count; ++i) {
        // A model container is read through its own two-argument objectAtIndex. The first entry
        // that is not a dictionary ends the loading.
        auto* row = dynamic_cast<Dictionary*>(model ? model->objectAtIndex(i, true) : rows->objectAtIndex(i));
        if (!row) break;
        if (row->count() > 0 && i < m_items.size()) m_items[i]->load(row, nullptr);
    }
}

void ItemView::setButtonAction(SEL_CallFuncI action, Object* target) {
    m_tapAction = action;
    m_tapTarget = target;
}

void ItemView::setLongTapAction(SEL_CallFuncI action, Object* target) {
    m_longTapAction = action;
    m_longTapTarget = target;
}

void ItemView::clearAllItems() {
    for (Item* item : m_items) item->release();
    m_items.clear();
    // Dropped along with the items, so that a touch still in progress or a pending long tap finds
    // no released item.
    m_selectedItem = nullptr;
    m_pressed = false;
    removeAllChildrenWithCleanup(true);
}

void ItemView::addText() {
    if (m_items.empty()) return;
    Item* first = m_items[0];
    LabelTTF* label = LabelTTF::create("選ぶ", LabelEx::kFontName, 15);
    label->setPosition(Point(first->getContentSize().width * 0.5f, first->getContentSize().height * 0.5f));
    first->addChild(label);
}

bool ItemView::inSelected(Touch* touch) {
    // The box includes the item's scale, so a pressed item is left slightly later than it is
    // entered again: at 1.05 a 100 wide item reaches 2.5 further on each side.
    return m_selectedItem && m_selectedItem->boundingBox().containsPoint(global2Local(touch->getLocation()));
}

bool ItemView::ccTouchBegan(Touch* touch, Event* event) {
    if (!touch) return false;
    Layer::ccTouchBegan(touch, event);
    const Point local = global2Local(touch->getLocation());
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Item boxes are in this view's coordinates, hence the converted point. Where boxes
        // overlap, the lowest index wins.
        if (!m_items[i]->boundingBox().containsPoint(local)) continue;
        m_selectedItem = m_items[i];
        m_selectedIndex = static_cast<int>(i);
        m_pressed = true;
        SoundManager::getInstance()->playSe(kTapSe);
        break;
    }
    if (!m_selectedItem) return false;
    m_selectedItem->setScale(kPressScale);
    if (m_longTapAction) scheduleOnce(schedule_selector(ItemView::tapTimeLimit), kLongTapSeconds);
    return true;
}

void ItemView::ccTouchMoved(Touch* touch, Event*) {
    if (!touch) return;
    if (m_pressed && m_selectedItem && !inSelected(touch)) {
        m_selectedItem->setScale(1.0f);
        m_pressed = false;
        // Sliding off cancels the long tap for good: sliding back presses the item again but does
        // not restart the timer, so only a tap can follow.
        if (m_longTapAction) unschedule(schedule_selector(ItemView::tapTimeLimit));
    } else if (!m_pressed && m_selectedItem && inSelected(touch)) {
        m_selectedItem->setScale(kPressScale);
        m_pressed = true;
    }
}

void ItemView::ccTouchEnded(Touch*, Event*) {
    if (m_selectedItem) {
        if (m_pressed) {
            m_selectedItem->setScale(1.0f);
            m_pressed = false;
            // Scale and m_pressed are reset first and the item is not used after the call, since
            // the action may empty the view. A release off the item skips this and only drops the
            // selection.
            if (m_tapTarget && m_tapAction) (m_tapTarget->*m_tapAction)(m_selectedIndex);
        }
        m_selectedItem = nullptr;
    }
    if (m_longTapAction) unschedule(schedule_selector(ItemView::tapTimeLimit));
}

void ItemView::ccTouchCancelled(Touch*, Event*) {
    if (m_selectedItem) {
        if (m_pressed) m_selectedItem->setScale(1.0f);
        m_pressed = false;
        m_selectedItem = nullptr;
    }
    if (m_longTapTarget) unschedule(schedule_selector(ItemView::tapTimeLimit));
}

void ItemView::tapTimeLimit(float) {
    if (m_longTapTarget && m_longTapAction) (m_longTapTarget->*m_longTapAction)(m_selectedIndex);
    // Checked after the action, which may have called clearAllItems. Clearing the selection
    // afterwards keeps the coming release from also counting as a tap.
    if (m_selectedItem) m_selectedItem->setScale(1.0f);
    m_pressed = false;
    m_selectedItem = nullptr;
}

void ItemView::ccTouchesBegan(Set* touches, Event* event) {
    if (Touch* t = oneTouch(touches)) ccTouchBegan(t, event);
}
void ItemView::ccTouchesMoved(Set* touches, Event* event) {
    if (Touch* t = oneTouch(touches)) ccTouchMoved(t, event);
}
void ItemView::ccTouchesEnded(Set* touches, Event* event) {
    if (Touch* t = oneTouch(touches)) ccTouchEnded(t, event);
}
void ItemView::ccTouchesCancelled(Set* touches, Event* event) {
    if (Touch* t = oneTouch(touches)) ccTouchCancelled(t, event);
}

}  // namespace N_UI
