/*
 * Shows a data source's rows as cells inside a scroll view, building cells for the rows in view
 * and recycling the others through a free list. Row sizes are summed into positions, positions
 * give the content size, and each scroll step turns the visible edges back into row indices by
 * searching those positions. The used cells, kept in ascending row order, and the set of their
 * indices must change together, or rows would be built twice or skipped. Positions must be rebuilt
 * before cells are placed or the content size is set. Touches are tracked on top of the base
 * scroll view's handling to highlight and report one cell.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/widgets/TableViewCell.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"
#include "engine/scene/Touch.h"

namespace engine {

TableView::TableView() {
    m_cellsUsed = new Array();
    m_cellsFreed = new Array();
}

TableView::~TableView() {
    m_cellsUsed->release();
    m_cellsFreed->release();
}

// The data source is set before the positions are computed, because without one the row count is
// zero and the content would be laid out empty. No cells are built here; that happens in the
// scroll step or reloadData().
TableView* TableView::create(TableViewDataSource* source, const Size& size, Node* container) {
    TableView* t = new TableView();
    if (!t->initWithViewSize(size, container)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    t->setDataSource(source);
    t->updateCellPositions();
    t->updateContentSize();
    return t;
}

bool TableView::initWithViewSize(const Size& size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    m_vordering = kTableViewFillBottomUp;
    setDirection(kScrollViewDirectionVertical);
    // The qualified call is needed because setDelegate() in this class stores the table delegate
    // instead. It makes the table hear its own scrolling, which drives the recycling.
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(TableViewVerticalFillOrder order) {
    if (m_vordering == order) return;
    m_vordering = order;
    // The order decides where each cell sits, so cells already placed must be laid out again.
    if (m_cellsUsed->count() > 0) reloadData();
}

// No data source counts as zero rows. Callers rely on this to return before they use the data
// source pointer.
unsigned int TableView::numberOfCells() { return m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0; }

void TableView::reloadData() {
    // Forgetting the direction makes updateContentSize() put the scroll offset back to its
    // starting place.
    m_oldDirection = kScrollViewDirectionNone;
    // The loop walks a retained copy, so delegate calls and removal from the container can neither
    // disturb the iteration nor free a cell in the middle of it.
    std::vector<Object*> used(m_cellsUsed->objects());
    for (Object* o : used) o->retain();
    for (Object* o : used) {
        TableViewCell* cell = static_cast<TableViewCell*>(o);
        // The delegate is told before reset(), while the cell still knows its row.
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellWillRecycle(this, cell);
        m_cellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == m_container) m_container->removeChild(cell, true);
    }
    for (Object* o : used) o->release();
    m_indices.clear();
    m_cellsUsed->removeAllObjects();
    // The touched cell is not retained, so the pointer is dropped when its cell goes to the free
    // list.
    m_touchedCell = nullptr;
    updateCellPositions();
    updateContentSize();
    if (numberOfCells() > 0) scrollViewDidScroll(this);
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFreed->count() == 0) return nullptr;
    TableViewCell* cell = static_cast<TableViewCell*>(m_cellsFreed->objectAtIndex(0));
    // The array may hold the last reference, so the cell is retained across its removal and then
    // autoreleased for the caller.
    cell->retain();
    m_cellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) {
    // The index set answers for rows without a cell, so the linear scan runs only when a match is
    // expected.
    if (!m_indices.count(idx)) return nullptr;
    for (Object* o : m_cellsUsed->objects())
        if (static_cast<TableViewCell*>(o)->getIdx() == idx) return static_cast<TableViewCell*>(o);
    return nullptr;
}

void TableView::updateCellAtIndex(unsigned int idx) {
    const unsigned int n = numberOfCells();
    if (idx == TableViewCell::kInvalidIndex || n == 0 || idx > n - 1) return;
    // The old cell goes to the free list first, so the data source can get it back from
    // dequeueCell() in the next call.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) return;
    // The index must be set before the cell is added, since both the sorted insertion and the
    // index set read it from the cell. A null cell leaves the row out of the set, so a later
    // scroll step asks for it again.
    setIndexForCell(idx, cell);
    addCellIfNecessary(cell);
}

// Expects the data source to count the new row already, as idx is checked against the current
// count and sizes are read anew. Inserting at 2 with cells for rows 1, 2 and 3 turns the index set
// into 1, 3 and 4, leaving 2 free for the new cell.
void TableView::insertCellAtIndex(unsigned int idx) {
    const unsigned int n = numberOfCells();
    if (idx == TableViewCell::kInvalidIndex || n == 0 || idx > n - 1) return;
    // Cells at and after the row move down one.
    std::vector<TableViewCell*> later;
    for (Object* o : m_cellsUsed->objects()) {
        TableViewCell* c = static_cast<TableViewCell*>(o);
        if (c->getIdx() >= idx) later.push_back(c);
    }
    std::set<unsigned int> indices;
    for (unsigned int i : m_indices) indices.insert(i >= idx ? i + 1 : i);
    m_indices.swap(indices);
    updateCellPositions();
    for (TableViewCell* c : later) setIndexForCell(c->getIdx() + 1, c);
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (cell) {
        setIndexForCell(idx, cell);
        addCellIfNecessary(cell);
    }
    updateContentSize();
}

void TableView::removeCellAtIndex(unsigned int idx) {
    const unsigned int n = numberOfCells();
    // An idx equal to the count is accepted: once the data source has dropped the last of three
    // rows, the count is 2 and the row to remove is 2.
    if (idx == TableViewCell::kInvalidIndex || idx > n) return;
    TableViewCell* cell = cellAtIndex(idx);
    if (!cell) return;
    // This takes idx out of the index set before the shift. With rows 1, 2 and 3, removing 2
    // leaves 1 and 3, which then become 1 and 2.
    moveCellOutOfSight(cell);
    std::set<unsigned int> indices;
    for (unsigned int i : m_indices) indices.insert(i > idx ? i - 1 : i);
    m_indices.swap(indices);
    updateCellPositions();
    for (Object* o : m_cellsUsed->objects()) {
        TableViewCell* c = static_cast<TableViewCell*>(o);
        if (c->getIdx() > idx) setIndexForCell(c->getIdx() - 1, c);
    }
    updateContentSize();
}

// Stores the running sum of row sizes along the scroll axis, with the total as an extra last
// entry. Three rows 40 high give 0, 40, 80 and 120, so row i spans entries i and i + 1.
void TableView::updateCellPositions() {
    const unsigned int n = numberOfCells();
    m_cellsPositions.assign(n + 1, 0.0f);
    if (n == 0) return;
    float pos = 0;
    for (unsigned int i = 0; i < n; ++i) {
        m_cellsPositions[i] = pos;
        const Size s = m_dataSource->tableCellSizeForIndex(this, i);
        pos += m_scrollDirection == kScrollViewDirectionHorizontal ? s.width : s.height;
    }
    m_cellsPositions[n] = pos;
}

void TableView::updateContentSize() {
    const unsigned int n = numberOfCells();
    Size size;
    if (n > 0 && m_cellsPositions.size() > n) {
        const float max = m_cellsPositions[n];
        size = m_scrollDirection == kScrollViewDirectionHorizontal ? Size(max, m_viewSize.height)
                                                                   : Size(m_viewSize.width, max);
    }
    setContentSize(size);
    // The offset is set only when the direction differs from the last layout, so inserting or
    // removing a row keeps the reader's place.
    if (m_oldDirection != m_scrollDirection) {
        if (m_scrollDirection == kScrollViewDirectionHorizontal) setContentOffset(Point());
        else setContentOffset(Point(0, minContainerOffset().y));
        m_oldDirection = m_scrollDirection;
    }
}

Point TableView::rawOffsetFromIndex(unsigned int index) {
    const float pos = index < m_cellsPositions.size() ? m_cellsPositions[index] : 0;
    return m_scrollDirection == kScrollViewDirectionHorizontal ? Point(pos, 0) : Point(0, pos);
}

Point TableView::offsetFromIndex(unsigned int index) {
    Point offset = rawOffsetFromIndex(index);
    const Size cellSize = m_dataSource ? m_dataSource->tableCellSizeForIndex(this, index) : Size();
    // Positions count from the first row, but y grows upwards, so top-down order mirrors them.
    // With three rows 50 high, row 0 lands at 150 - 0 - 50 = 100.
    if (m_vordering == kTableViewFillTopDown) offset.y = m_container->getContentSize().height - offset.y - cellSize.height;
    return offset;
}

// Binary search over the row spans, with both ends included. For positions 0, 40, 80 and 120,
// offset 80 gives row 1, offset -5 gives row 0 and offset 130 gives -1.
int TableView::rawIndexFromOffset(const Point& offset) {
    const unsigned int n = numberOfCells();
    if (n == 0 || m_cellsPositions.size() < n + 1) return -1;
    const float search = m_scrollDirection == kScrollViewDirectionHorizontal ? offset.x : offset.y;
    int low = 0, high = static_cast<int>(n) - 1;
    while (high >= low) {
        const int idx = low + (high - low) / 2;
        const float start = m_cellsPositions[idx], end = m_cellsPositions[idx + 1];
        if (search >= start && search <= end) return idx;
        if (search < start) high = idx - 1;
        else low = idx + 1;
    }
    return low <= 0 ? 0 : -1;
}

int TableView::indexFromOffset(Point offset) {
    const int maxIdx = static_cast<int>(numberOfCells()) - 1;
    // Undoes the mirroring of offsetFromIndex(), without the cell height because a point is looked
    // up here, not a cell's corner.
    if (m_vordering == kTableViewFillTopDown) offset.y = m_container->getContentSize().height - offset.y;
    int index = rawIndexFromOffset(offset);
    if (index != -1) index = std::max(0, std::min(index, maxIdx));
    return index;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (!cell) return;
    // Keeps the cell alive while it changes arrays and leaves the container.
    cell->retain();
    if (m_tableViewDelegate) m_tableViewDelegate->tableCellWillRecycle(this, cell);
    m_cellsFreed->addObject(cell);
    m_cellsUsed->removeObject(cell);
    // Must come before reset(), which overwrites the index that is erased here.
    m_indices.erase(cell->getIdx());
    if (m_touchedCell == cell) m_touchedCell = nullptr;
    cell->reset();
    if (cell->getParent() == m_container) m_container->removeChild(cell, true);
    cell->release();
}

void TableView::setIndexForCell(unsigned int index, TableViewCell* cell) {
    cell->setAnchorPoint(Point());
    cell->setPosition(offsetFromIndex(index));
    cell->setIdx(index);
}

// Keeps ascending row order, which lets the scroll step trim cells from the two ends and stop at
// the first one in view.
void TableView::insertSorted(TableViewCell* cell) {
    unsigned int i = 0;
    for (; i < m_cellsUsed->count(); ++i)
        if (static_cast<TableViewCell*>(m_cellsUsed->objectAtIndex(i))->getIdx() > cell->getIdx()) break;
    m_cellsUsed->insertObject(cell, i);
}

void TableView::addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != m_container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell);
    }
    // A cell may be handed in while still on the free list; leaving it there would let
    // dequeueCell() give it out for a second row.
    m_cellsFreed->removeObject(cell);
    if (!m_cellsUsed->containsObject(cell)) insertSorted(cell);
    m_indices.insert(cell->getIdx());
}

void TableView::scrollViewDidScroll(ScrollView*) {
    const unsigned int n = numberOfCells();
    if (n == 0) return;
    if (m_tableViewDelegate) m_tableViewDelegate->scrollViewDidScroll(this);
    const float sx = m_container->getScaleX() != 0 ? m_container->getScaleX() : 1;
    const float sy = m_container->getScaleY() != 0 ? m_container->getScaleY() : 1;
    // The container moves opposite to the view, so the negated offset is the visible lower left
    // corner. Top-down, with six rows of 100, a view 200 high, scale 1 and container y at -400,
    // the top edge 600 mirrors to 0 and the bottom edge 400 to 200, giving rows 0 to 2.
    Point offset = getContentOffset() * -1;
    offset.y += m_vordering == kTableViewFillTopDown ? m_viewSize.height / sy : 0;
    int startIdx = indexFromOffset(offset);
    // A result of -1 means past the last row, so the range is held at the last one.
    if (startIdx == -1) startIdx = static_cast<int>(n) - 1;
    if (m_vordering == kTableViewFillTopDown) offset.y -= m_viewSize.height / sy;
    else offset.y += m_viewSize.height / sy;
    offset.x += m_viewSize.width / sx;
    int endIdx = indexFromOffset(offset);
    if (endIdx == -1) endIdx = static_cast<int>(n) - 1;
    if (startIdx > endIdx) std::swap(startIdx, endIdx);

    while (m_cellsUsed->count() > 0) {
        TableViewCell* c = static_cast<TableViewCell*>(m_cellsUsed->objectAtIndex(0));
        if (static_cast<int>(c->getIdx()) >= startIdx) break;
        moveCellOutOfSight(c);
    }
    while (m_cellsUsed->count() > 0) {
        TableViewCell* c = static_cast<TableViewCell*>(m_cellsUsed->lastObject());
        if (static_cast<int>(c->getIdx()) <= endIdx && c->getIdx() < n) break;
        moveCellOutOfSight(c);
    }
    for (int i = startIdx; i <= endIdx; ++i) {
        // Rows that kept their cell are left alone, so a small scroll builds only the rows that
        // came into view.
        if (m_indices.count(static_cast<unsigned int>(i))) continue;
        updateCellAtIndex(static_cast<unsigned int>(i));
    }
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    const bool taken = ScrollView::ccTouchBegan(touch, event);
    if (m_touches->count() == 1) {
        // The point is taken in the container's space, where the cells are placed.
        const int index = indexFromOffset(m_container->convertTouchToNodeSpace(touch));
        TableViewCell* cell = index < 0 ? nullptr : cellAtIndex(static_cast<unsigned int>(index));
        if (cell) {
            m_touchedCell = cell;
            if (m_tableViewDelegate) m_tableViewDelegate->tableCellHighlight(this, cell);
        }
    } else if (m_touchedCell) {
        // Another finger ends the press on the cell, so a later lift does not report a tap.
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
        m_touchedCell = nullptr;
    }
    return taken;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    // Once the touch counts as a drag, the cell is let go and the lift is no longer a tap.
    if (m_touchedCell && isTouchMoved()) {
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
        m_touchedCell = nullptr;
    }
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    if (m_touchedCell && touch) {
        TableViewCell* cell = m_touchedCell;
        // Cleared before the callbacks, which may reload the table and recycle this cell.
        m_touchedCell = nullptr;
        Rect box = cell->boundingBox();
        // The box is in the parent's space while the touch location is in world space, so the
        // origin is converted before the two are compared.
        box.origin = cell->getParent() ? cell->getParent()->convertToWorldSpace(box.origin) : box.origin;
        if (box.containsPoint(touch->getLocation()) && m_tableViewDelegate) {
            // The callbacks may drop the table or the cell, so both are held until the two calls
            // return.
            retain();
            cell->retain();
            m_tableViewDelegate->tableCellUnhighlight(this, cell);
            m_tableViewDelegate->tableCellTouched(this, cell);
            cell->release();
            release();
        }
    }
    ScrollView::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    ScrollView::ccTouchCancelled(touch, event);
    // A cancelled touch takes back the highlight but never reports a tap.
    if (m_touchedCell) {
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, m_touchedCell);
        m_touchedCell = nullptr;
    }
}

}  // namespace engine
