#pragma once
// Long unit lists as a grid on the engine's table view: each table row (cell) holds `numRow`
// items, taken from a pool of at most numRow x 10 items built once from the item layout kept in
// memory and reused as rows scroll by. Every item takes its own touches and reports taps to
// itemPressed. Rows come from the dictionary's "data" (a model container or an array of rows);
// the list can sort the container and reload. The list's kind decides what is greyed, selected
// and numbered:
//   3 the unit master's records, no greying; 4 unit sale and 9 reinforcement materials:
//   multi-select up to "multi_select_max" with numbered badges, units in use or favourite greyed
//   (in 9 the base unit too, labelled "ベース"); 7 units that cannot evolve greyed; 8 units at
//   maximum level and skill level greyed. Badge numbers follow the pick order.
#include <map>
#include <string>
#include <vector>

#include "UI/DataObject.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutScrollViewLoader.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TableViewCell.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"

class UnitMaster;

namespace engine {
class Array;
class Data;
class Dictionary;
class LayoutNodeLoaderLibrary;
}  // namespace engine

namespace N_UI {

class Item;
class ItemDelegate;
class ItemTableView;
class NetworkLayer;

// The table view's delegate: recycled cells go back through the list's freeCell.
class ItemTableHelper : public engine::Object, public engine::TableViewDelegate {
public:
    explicit ItemTableHelper(ItemTableView* list) : m_list(list) {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell* cell) override;

private:
    ItemTableView* m_list;
};

class ItemTableViewCell : public engine::TableViewCell {
public:
    static constexpr float kHeight = 80;
    static ItemTableViewCell* create();
    // The screen's visible width by kHeight; the list sizes its cells from the item layout.
    engine::Size cellSize() const;
};

class ItemTableView : public engine::TableView,
                      public engine::TableViewDataSource,
                      public engine::LayoutMemberVariableAssigner,
                      public DataObject {
public:
    // Rows of the pool: more are never visible at once.
    static constexpr int kPoolRows = 10;
    static constexpr int kMaxSkillLevelDefault = 20;
    static constexpr const char* kBadgeFrame = "00_icn_badge_circle.png";
    static constexpr const char* kBaseLabelFont = "font_ui_rdy_label.fnt";

    ItemTableView();
    ~ItemTableView() override;
    static ItemTableView* create();
    bool init() override;
    using engine::TableView::initWithViewSize;
    bool initWithViewSize(const engine::Size& size, NetworkLayer* owner);

    void scrollViewDidZoom(engine::ScrollView*) override {}
    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;
    void initialize(int kind) override { m_kind = kind; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void load3(engine::Dictionary* data, const LoaderInfo3* info) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int row) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    virtual void updateItem(Item* item);
    virtual void itemPressed(int index);
    virtual void freeItem(Item* item);
    virtual std::vector<long long> getSelectedUnits() const { return m_selectedUnits; }
    // Numbers follow the list's order.
    virtual void setSelectedUnits(const std::vector<long long>& units);
    virtual std::vector<long long> getCacheSelectedUnits() const { return m_cacheSelectedUnits; }
    virtual void setCacheSelectedUnits(const std::vector<long long>& units) { m_cacheSelectedUnits = units; }

    void setSortType(int type) { m_sortType = type; }
    int getSortType() const { return m_sortType; }
    void setButtonAction(engine::SEL_CallFuncI action, engine::Object* target);
    // Set before the pool is built.
    void setItemDelegate(ItemDelegate* delegate) { m_itemDelegate = delegate; }
    void sort(const std::vector<std::string>& keys, const std::vector<bool>& descending, int type);
    void reload(int = 0);
    void delay(int = 0);
    Item* getItem(int poolIndex) const;
    int poolSize() const;
    void doForVisibleItems(engine::Object* target, engine::SEL_CallFuncO selector);
    void freeCell(engine::TableViewCell* cell);
    // The bytes of the layout `name` (".ccbi" added unless it ends so), or null.
    static engine::Data* readDataGraphFromFile(const std::string& name);
    NetworkLayer* getOwner() const { return m_owner; }
    int getRowCount() const { return m_rowCount; }
    const engine::Size& getItemSize() const { return m_itemSize; }

    // Selection and greying.
    void handleMultiSelect(int index);
    void handleMultiSelect(Item* item, long long uid);
    void selectItem(Item* item, int number);
    void setDisableLayer(Item* item);
    void setBaseUnitIcon(Item* item);
    void clearSelectedUnits();
    // True when the item showing data row `index` is greyed as not selectable.
    bool isItemTouchEnabled(int index);
    // The pooled item showing data row `index`, or null when none does.
    Item* getItemFromTeam(int index);
    // 0 when the unit is not selected.
    int getSelectionNumber(long long uid) const;
    int getMultiSelectMax() const { return m_multiSelectMax; }

    int numRow = 5;
    float topMargin = 0;
    float bottomMargin = 0;
    float leftMargin = 0;
    float spaceX = 0;
    float spaceY = 0;

protected:
    engine::Object* rowSource();
    engine::Dictionary* dataRow(int index);
    int usedPoolSize() const;
    bool isBlocked(engine::Dictionary* row) const;
    void computeCellOffsets();
    void countRows();
    void buildPool(const LoaderInfo3* info3);
    void findOwner();
    void renumber();
    void reloadStep(float dt);

    NetworkLayer* m_owner = nullptr;
    engine::Object* m_tapTarget = nullptr;
    engine::SEL_CallFuncI m_tapAction = nullptr;
    int m_kind = 0;
    std::string m_layoutName;
    int m_rowCount = 0;
    engine::Size m_itemSize;
    engine::Dictionary* m_data = nullptr;
    int m_sortType = 0;
    engine::LayoutNodeLoaderLibrary* m_library = nullptr;
    engine::Data* m_layoutBytes = nullptr;
    ItemTableHelper* m_helper = nullptr;
    ItemDelegate* m_itemDelegate = nullptr;
    engine::Array* m_pool = nullptr;
    // Unit uids run past 32 bits: kept whole.
    std::vector<long long> m_selectedUnits;
    std::vector<long long> m_cacheSelectedUnits;
    std::map<long long, int> m_selectionNumbers;
    int m_multiSelectMax = 0;
    engine::Size m_cellSize;
    UnitMaster* m_unitMaster = nullptr;
};

class ItemTableViewLoader : public engine::LayoutScrollViewLoader {
public:
    static ItemTableViewLoader* loader() {
        auto* l = new ItemTableViewLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ItemTableView::create(); }
};

}  // namespace N_UI
