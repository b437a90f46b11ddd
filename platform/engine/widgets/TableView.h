#pragma once
// A scroll view that shows the rows of a data source as cells, building only the visible ones and
// recycling those that scroll out. Cell positions (n + 1 offsets along the scroll axis) decide
// where each cell sits and how large the content is; a subclass may compute them itself.
#include <set>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace engine {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

enum TableViewVerticalFillOrder { kTableViewFillTopDown = 0, kTableViewFillBottomUp = 1 };

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    TableView();
    ~TableView() override;
    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    bool initWithViewSize(const Size& size, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Neither is retained.
    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDelegate* getDelegate() const { return m_tableViewDelegate; }
    void setDelegate(TableViewDelegate* delegate) { m_tableViewDelegate = delegate; }
    void setVerticalFillOrder(TableViewVerticalFillOrder order);
    TableViewVerticalFillOrder getVerticalFillOrder() const { return m_vordering; }

    // Recycles every cell, recomputes positions and content size, builds the visible cells.
    void reloadData();
    // A recycled cell, or null.
    TableViewCell* dequeueCell();
    // The cell in use for a row, or null.
    TableViewCell* cellAtIndex(unsigned int idx);
    void updateCellAtIndex(unsigned int idx);
    void insertCellAtIndex(unsigned int idx);
    void removeCellAtIndex(unsigned int idx);

    // The did-scroll step: recycles cells out of sight and builds the visible ones.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView*) override {}

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // Internals for subclasses and tests.
    Array* getCellsUsed() const { return m_cellsUsed; }
    Array* getCellsFreed() const { return m_cellsFreed; }
    std::set<unsigned int>& getIndices() { return m_indices; }
    std::vector<float>& getCellsPositions() { return m_cellsPositions; }
    void updateCellPositions();
    void updateContentSize();
    Point offsetFromIndex(unsigned int index);
    // -1 when the offset is past the last cell.
    int indexFromOffset(Point offset);
    void moveCellOutOfSight(TableViewCell* cell);
    void setIndexForCell(unsigned int index, TableViewCell* cell);
    void addCellIfNecessary(TableViewCell* cell);
    unsigned int numberOfCells();
    // The last scroll direction the content size was laid out for (none after a reload).
    ScrollViewDirection m_oldDirection = kScrollViewDirectionNone;

protected:
    Point rawOffsetFromIndex(unsigned int index);
    int rawIndexFromOffset(const Point& offset);
    void insertSorted(TableViewCell* cell);

    TableViewVerticalFillOrder m_vordering = kTableViewFillBottomUp;
    std::set<unsigned int> m_indices;       // rows that have a cell in use
    std::vector<float> m_cellsPositions;    // n + 1 offsets along the scroll axis
    Array* m_cellsUsed = nullptr;           // cells in use, by ascending index
    Array* m_cellsFreed = nullptr;          // the free list
    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableViewDelegate = nullptr;
    TableViewCell* m_touchedCell = nullptr;
};

}  // namespace engine
