/*
 * Builds the wheel's rows and moves the wheel to rest on one of them. createList needs the parent
 * scroll view, sizes the content, makes the labels and starts step, which then watches the view
 * frame by frame: idle, dragging, released, snapping, idle again. Snapping and reading the
 * selection share focusOffset, so the row reported is chosen by the same rounding as the row
 * snapped to. The methods that use the scroll view depend on createList having stored it.
 */
#include "UI/Parts/PickerList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "UI/LabelEx.h"
#include "UI/Parts/PickerListLoader.h"
#include "UI/Parts/QZScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Parts/UI_PickerList";
const float kWaitSpeed = 4;     // coasting faster than this is left to run
const float kSnapRatio = 0.4f;  // of the remaining distance per frame
const float kSnapDone = 2;
}  // namespace

const char* const PickerList::kClassName[] = {"PickerList"};
const LoadFunc PickerList::kLoadFunc[] = {&loaderFunc<PickerListLoader>};
const LoaderInfo PickerList::kLoaderInfo = {1, PickerList::kClassName, PickerList::kLoadFunc, false, false};

PickerList* PickerList::create() {
    auto* l = new PickerList();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

PickerList::~PickerList() {
    safeRelease(m_content);
}

// Rounds y to the nearest row. C++ division truncates towards zero, so a remainder of more than
// half a row moves q one further down. With 5 rows of 48, y = -130 gives q = -2 and r = -34; 34 >
// 24 makes q = -3, which is row 1. y = -100 leaves r = -4, so q stays -2, which is row 2. The
// clamp keeps q on an existing row, and h is at least 1 to avoid dividing by zero.
int PickerList::focusOffset(float y, float rowHeight, int rows) {
    const int c = static_cast<int>(y);
    const int h = std::max(1, static_cast<int>(rowHeight));
    const int r = c % h;
    int q = c / h;
    if (-r > static_cast<int>(rowHeight / 2)) --q;
    return std::max(1 - rows, std::min(0, q));
}

void PickerList::createList(Array* entries, float rowHeight) {
    auto* view = dynamic_cast<QZScrollView*>(getParent());
    if (!view) {
        log("PickerList: the list is not the container of a QZScrollView");
        return;
    }
    schedule(schedule_selector(PickerList::step));
    // The scroll view holds this list as its container: a reference back would keep both alive.
    m_scrollView = view;
    m_viewWidth = view->getViewSize().width;
    m_viewHeight = view->getViewSize().height;
    m_rowCount = entries ? static_cast<int>(entries->count()) : 0;
    if (m_rowCount > kMaxRows) {
        log("PickerList: %d rows given, the first %d are shown", m_rowCount, kMaxRows);
        m_rowCount = kMaxRows;
    }
    m_rowHeight = rowHeight;
    m_state = kIdle;
    m_snapTarget = 0;

    // Half a view of space is left above the first row's centre and below the last one's, so both
    // can reach the focus line. 5 rows of 48 in a view 200 high give 4 x 48 + 200 = 392.
    const float height = std::max(0, m_rowCount - 1) * rowHeight + m_viewHeight;
    setContentSize(Size(getContentSize().width, height));
    view->setContentSize(getContentSize());
    // The minimum offset puts row 0 on the focus line; here 200 - 392 = -192.
    view->setContentOffset(Point(view->maxContainerOffset().x, view->minContainerOffset().y), false);

    // Lets createList be called again without the old rows staying under the new ones.
    if (m_content) m_content->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < m_rowCount; ++i) {
        auto* entry = dynamic_cast<Dictionary*>(entries->objectAtIndex(static_cast<unsigned int>(i)));
        // An entry that is no dictionary or has no "label" still takes up a row, with blank text,
        // so tags and positions keep matching the entry indexes.
        const String* text = entry ? entry->valueForKey("label") : nullptr;
        LabelEx* label = LabelEx::create();
        label->setString(text ? text->getCString() : "");
        label->setFontSize(20);
        label->setVerticalAlignment(kVerticalTextAlignmentCenter);
        label->setColor(Color3B(0, 0, 0));
        // setFocusValue finds the label by this tag and reports it as the row number.
        label->setTag(i);
        label->initialize(1);
        label->setPosition(Point(m_viewWidth / 2, height - i * rowHeight - m_viewHeight / 2));
        if (m_content) m_content->addChild(label);
    }
}

// Makes no null check of its own: step tests m_scrollView before calling it.
void PickerList::setOffsetY(float y) { m_scrollView->setContentOffset(Point(m_scrollView->maxContainerOffset().x, y), false); }

void PickerList::setContentIndexOffset(int row) {
    if (!m_scrollView) return;
    const Point at = m_scrollView->getContentOffset();
    // Counts up from row 0's offset: with a minimum of -192 and rows of 48, row 2 gives -96. The
    // row is not clamped, so the caller keeps it between 0 and the row count less one.
    m_scrollView->setContentOffset(Point(at.x, m_scrollView->minContainerOffset().y + row * m_rowHeight), false);
}

void PickerList::setFocusValue() {
    if (!m_scrollView || !m_content || m_rowCount <= 0) return;
    const float H = m_scrollView->getContentSize().height;
    const float y = m_scrollView->getContentOffset().y;
    int q;
    // During a bounce y can lie outside the limits; below the minimum the first row is taken,
    // above 0 the last.
    if (y < m_viewHeight - H) q = 1 - m_rowCount;
    else if (y > 0) q = 0;
    else q = focusOffset(y, m_rowHeight, m_rowCount);
    auto* label = dynamic_cast<LabelEx*>(m_content->getChildByTag(m_rowCount - 1 + q));
    // When no label carries the tag, the previous selection stays.
    if (!label) return;
    m_selectedIndex = static_cast<int8_t>(label->getTag());
    m_selectedValue = label->getString();
}

void PickerList::step(float) {
    if (!m_scrollView) return;
    const float y = m_scrollView->getContentOffset().y;
    switch (m_state) {
        case kIdle:
            if (m_scrollView->isDragging()) m_state = kDragging;
            break;
        case kDragging:
            if (!m_scrollView->isDragging()) m_state = kReleased;
            break;
        case kReleased: {
            const float H = m_scrollView->getContentSize().height;
            // Past the first or last row the view's own bounce brings it back.
            if (y < m_viewHeight - H || y > 0) {
                m_state = kIdle;
                break;
            }
            // Stays in kReleased and looks again next frame until the coasting has slowed enough.
            if (std::fabs(m_scrollView->getScrollDistance().y) > kWaitSpeed) break;
            m_snapTarget = focusOffset(y, m_rowHeight, m_rowCount) * m_rowHeight;
            // Ends the leftover coasting, which would otherwise pull against the snap.
            m_scrollView->setScrollDistance(Point());
            m_state = kSnapping;
            break;
        }
        case kSnapping: {
            // A new drag takes precedence over the snap; a fresh target is worked out after the
            // next release.
            if (m_scrollView->isDragging()) {
                m_state = kDragging;
                m_snapTarget = 0;
                break;
            }
            const float d = m_snapTarget - y;
            // Shrinking by a ratio would only creep towards the target, so the last 2 units are
            // set exactly. From 20 away the distance goes 12, 7.2, 4.3, 2.6, 1.6, and the next
            // step lands on the row.
            if (std::fabs(d) <= kSnapDone) {
                m_state = kIdle;
                m_scrollView->setScrollDistance(Point());
                setOffsetY(m_snapTarget);
                m_snapTarget = 0;
            } else {
                setOffsetY(y + kSnapRatio * d);
            }
            break;
        }
        default:
            m_state = kIdle;
    }
}

void PickerList::onExit() {
    unschedule(schedule_selector(PickerList::step));
    DataLayer::onExit();
}

bool PickerList::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "content") == 0) return LayoutMemberBinding::bind(m_content, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

}  // namespace N_UI
