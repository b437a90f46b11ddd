/*
 * Shows a long list with a limited pool of items that are moved between cells as the table
 * scrolls. Loading keeps the data, counts the rows, builds the pool and reloads; the table then
 * asks for sizes and cells, and tableCellAtIndex picks pool items by data index, loads them and
 * hangs them in the cell until freeCell takes them out. An item's tag is its data index, which a
 * tap brings back to itemPressed. For the multi-select kinds, m_selectedUnits holds the chosen
 * unit ids in order and m_selectionNumbers their numbers from 1; covers and badges are drawn from
 * these two, which must change together.
 */
#include "UI/ItemTableView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "UI/Item.h"
#include "UI/ItemDelegate.h"
#include "UI/LabelEx.h"
#include "UI/ListLoading.h"
#include "UI/NetworkLayer.h"
#include "UI/SoundManager.h"
#include "debug/DebugDump.h"
#include "engine/base/Array.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"

using namespace engine;

namespace N_UI {

namespace {
const int kTapSe = 2;
const int kUnitBook = 3;
const int kUnitSale = 4;
const int kEvolution = 7;
const int kReinforce = 8;
const int kMaterials = 9;

// For these kinds a tap adds a unit to the selection or takes it out, up to the data's
// "multi_select_max".
bool isMultiSelect(int kind) { return kind == kUnitSale || kind == kMaterials; }
}  // namespace

// ---- helper and cell -----------------------------------------------------------------------

void ItemTableHelper::tableCellWillRecycle(TableView*, TableViewCell* cell) { m_list->freeCell(cell); }

ItemTableViewCell* ItemTableViewCell::create() {
    auto* cell = new ItemTableViewCell();
    cell->init();
    cell->autorelease();
    return cell;
}

Size ItemTableViewCell::cellSize() const {
    return Size(Director::getInstance()->getVisibleSize().width, kHeight);
}

// ---- the list ------------------------------------------------------------------------------

ItemTableView::ItemTableView() : m_unitMaster(UnitMaster::getInstance()) {}

ItemTableView::~ItemTableView() {
    if (m_pool) m_pool->removeAllObjects();
    safeRelease(m_pool);
    safeRelease(m_data);
    safeRelease(m_helper);
    safeRelease(m_layoutBytes);
    safeRelease(m_library);
    UnitMaster::destroyInstance();
}

ItemTableView* ItemTableView::create() {
    auto* view = new ItemTableView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ItemTableView::init() {
    // The typed null selects this class's own overload, which sets up the helper and the data
    // source.
    if (!initWithViewSize(Size(200, 200), static_cast<NetworkLayer*>(nullptr))) return false;
    updateInset();
    return true;
}

bool ItemTableView::initWithViewSize(const Size& size, NetworkLayer* owner) {
    if (!TableView::initWithViewSize(size, nullptr)) return false;
    m_owner = owner;
    setDirection(kScrollViewDirectionVertical);
    setVerticalFillOrder(kTableViewFillTopDown);
    // The helper passes the table's recycle call to freeCell. The test keeps the one already made
    // if the view is set up again.
    if (!m_helper) m_helper = new ItemTableHelper(this);
    setDelegate(m_helper);
    setDataSource(this);
    computeCellOffsets();
    updateContentSize();
    return true;
}

bool ItemTableView::onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue* value) {
    return target == this && assignListProperty({&numRow, &topMargin, &bottomMargin, &leftMargin, &spaceX, &spaceY}, name, value);
}

void ItemTableView::setButtonAction(SEL_CallFuncI action, Object* target) {
    m_tapAction = action;
    m_tapTarget = target;
}

Object* ItemTableView::rowSource() {
    // Counting, filling cells and looking up a tapped row all go through this choice, so an index
    // means the same row in each of them.
    if (m_kind == kUnitBook) return m_unitMaster ? m_unitMaster->getList() : nullptr;
    return m_data ? m_data->objectForKey("data") : nullptr;
}

void ItemTableView::countRows() {
    auto* rows = dynamic_cast<Array*>(rowSource());
    // Rows that are missing or not an array count as an empty list.
    m_rowCount = rows ? static_cast<int>(rows->count()) : 0;
}

void ItemTableView::findOwner() {
    // Finds the nearest network layer above the list, so the list must already be in the node tree
    // when it is loaded. Without one, tableCellAtIndex has no loading animation to end.
    m_owner = nullptr;
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* layer = dynamic_cast<NetworkLayer*>(p)) {
            m_owner = layer;
            break;
        }
}

void ItemTableView::load(Dictionary* data, const LoaderInfo2* info) {
    safeRelease(m_data);
    safeRelease(m_pool);
    if (data) data->retain();
    m_data = data;
    if (isMultiSelect(m_kind) && m_data) {
        m_multiSelectMax = RowValue::intOf(m_data, "multi_select_max");
        if (auto* pre = dynamic_cast<Array*>(m_data->objectForKey("selected_materials")))
            for (Object* o : pre->objects()) {
                auto* row = dynamic_cast<Dictionary*>(o);
                if (!row) continue;
                const long long uid = RowValue::int64Of(row, "unit_uid");
                m_selectedUnits.push_back(uid);
                // The number is the length of the list after the append: with nothing chosen
                // before, three preselected rows get 1, 2 and 3.
                m_selectionNumbers[uid] = static_cast<int>(m_selectedUnits.size());
            }
    }
    countRows();
    if (m_rowCount == 0 || !info || info->count < 1) return;
    m_pool = new Array();
    m_layoutName = info->className[0];
    // The library and the layout's bytes are made once and serve later loads too, so one list
    // keeps to one layout. Building from bytes in memory spares a file read per item.
    if (!m_library) {
        m_library = newListLoaderLibrary(info);
        m_library->retain();
        m_layoutBytes = readDataGraphFromFile(m_layoutName);
        if (m_layoutBytes) m_layoutBytes->retain();
    }
    findOwner();
    // The pool has to exist before the reload, which asks for cells that are filled from it.
    buildPool(nullptr);
    reload();
}

// Works like load but builds the items from a descriptor. It sets up no library, so the cell size
// comes from what buildPool measures, and it does not read "selected_materials".
void ItemTableView::load3(Dictionary* data, const LoaderInfo3* info) {
    safeRelease(m_data);
    safeRelease(m_pool);
    if (data) data->retain();
    m_data = data;
    if (isMultiSelect(m_kind) && m_data) m_multiSelectMax = RowValue::intOf(m_data, "multi_select_max");
    countRows();
    if (m_rowCount == 0 || !info || info->count < 1) return;
    m_pool = new Array();
    m_layoutName = info->className[0];
    findOwner();
    buildPool(info);
    reload();
}

namespace {
Item* cachedItem(const LoaderInfo3& info) {
    Node* root = loadCCB(info);
    auto* item = dynamic_cast<Item*>(root);
    // A layout that could not be read gives a null root and passes without this message.
    if (root && !item) engine::log("ItemTableView::load3: the layout's root is not a list item");
    return item;
}
}  // namespace

void ItemTableView::buildPool(const LoaderInfo3* info3) {
    const int perRow = numRow > 0 ? numRow : 1;
    // The pool covers the table rows in use, up to kPoolRows. Ten data rows at 3 per row make 4
    // table rows and so 12 items, if the limit allows 4.
    const int tableRows = std::min(static_cast<int>(numberOfCellsInTableView(this)), kPoolRows);
    Item* last = nullptr;
    for (int i = 0; i < perRow * tableRows; ++i) {
        // A descriptor with a cached reader builds every cell from the bytes it already holds.
        Item* item = info3 ? cachedItem(*info3) : readListItem(m_library, m_layoutBytes, "ItemTableView::load");
        // A failed item ends the build. The pool stays shorter, and getItem returns null for the
        // places not filled.
        if (!item) break;
        // Item::ccTouchBegan refuses touches while it has no scroll view, so this link is needed
        // for taps to work.
        item->setScrollView(this);
        item->initialize(m_kind);
        item->setTouchAction(callfuncI_selector(ItemTableView::itemPressed), this, true);
        if (m_itemDelegate) item->setItemDelegate(m_itemDelegate);
        m_pool->addObject(item);
        last = item;
    }
    if (info3 && last) {
        // All items come from the same layout, so the last one gives the size for the whole list.
        m_itemSize = last->getContentSize();
        m_cellSize = Size(getViewSize().width, m_itemSize.height + spaceY);
    }
}

Data* ItemTableView::readDataGraphFromFile(const std::string& name) {
    if (name.empty()) return nullptr;
    std::string file = name;
    const std::string ext = ".ccbi";
    // Adds the extension unless the name ends with it: "Row" becomes "Row.ccbi" and "Row.ccbi"
    // stays. The length is tested first because the start position would wrap around for a shorter
    // name.
    if (file.size() < ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) file += ext;
    std::vector<unsigned char> bytes;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // An empty file counts as a failed read.
    if (!FileUtils::getInstance()->getFileData(path, bytes) || bytes.empty()) return nullptr;
    return Data::create(std::move(bytes));
}

unsigned int ItemTableView::numberOfCellsInTableView(TableView*) {
    const int perRow = numRow > 0 ? numRow : 1;
    // The cast to double matters: 10 rows at 3 per row give 3.33 and so 4, where an integer
    // division would already have cut it to 3.
    return static_cast<unsigned int>(std::ceil(static_cast<double>(m_rowCount) / perRow));
}

Size ItemTableView::cellSizeForTable(TableView*) {
    // Without a library the size measured by buildPool is used.
    if (!m_library) return m_cellSize;
    if (m_itemSize.height == 0 && !m_layoutName.empty()) {
        // Builds one node just to measure it. The size is kept, so this runs again only while the
        // height is still 0.
        if (Node* item = readListNode(m_library, m_layoutName.c_str())) m_itemSize = item->getContentSize();
    }
    return Size(getViewSize().width, m_itemSize.height + spaceY);
}

void ItemTableView::computeCellOffsets() {
    const unsigned int n = numberOfCellsInTableView(this);
    std::vector<float>& offsets = getCellsPositions();
    // One entry more than there are cells: each entry is where a cell starts, and the last is
    // where the content ends. With a top margin of 5, three cells of 70 and a bottom margin of 5
    // the entries are 5, 75, 145 and 220.
    offsets.assign(n + 1, 0);
    offsets[0] = topMargin;
    for (unsigned int i = 0; i < n; ++i) {
        const Size cell = tableCellSizeForIndex(this, i);
        offsets[i + 1] = offsets[i] + (getDirection() == kScrollViewDirectionHorizontal ? cell.width : cell.height);
    }
    if (n > 0) offsets[n] += bottomMargin;
}

TableViewCell* ItemTableView::tableCellAtIndex(TableView* table, unsigned int row) {
    // The first cell asked for means the data has arrived, so the owner's loading animation can
    // end.
    if (m_owner) m_owner->endLoadingAnime();
    TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildrenWithCleanup(true);
    else
        cell = ItemTableViewCell::create();
    const int perRow = numRow > 0 ? numRow : 1;
    const int first = static_cast<int>(row) * perRow;
    auto* rows = dynamic_cast<Array*>(rowSource());
    if (!rows || !m_pool) return cell;
    auto* model = dynamic_cast<ModelContainer*>(rows);
    if (model) model->setCache();
    const int span = perRow * kPoolRows;
    // Pool places repeat every kPoolRows table rows. If that were 8 with 3 items per row, table
    // row 9 would start at data index 27 and take places 3 to 5, the same as row 1. Two cells
    // showing at once must therefore lie fewer than kPoolRows rows apart.
    const int base = span ? first % span : first;
    // Each item stands on its centre.
    Point position(leftMargin + m_itemSize.width * 0.5f, spaceY + m_itemSize.height * 0.5f);
    // Fetches the data for the whole table row in one call; a null result sends the loop to single
    // lookups.
    Array* slice = model ? model->objectAtIndexAndCount(static_cast<unsigned int>(first), static_cast<unsigned int>(perRow), true)
                         : nullptr;
    for (int i = 0; first + i < m_rowCount && i < perRow; ++i) {
        const auto at = static_cast<unsigned int>(first + i);
        Object* o = nullptr;
        if (slice)
            o = static_cast<unsigned int>(i) < slice->count() ? slice->objectAtIndex(static_cast<unsigned int>(i)) : nullptr;
        else if (model)  // an in-memory container has no slices
            o = model->objectAtIndex(at, true);
        else
            o = at < rows->count() ? rows->objectAtIndex(at) : nullptr;
        auto* data = dynamic_cast<Dictionary*>(o);
        Item* item = getItem(base + i);
        // A missing row or pool item ends the filling, and the rest of the cell stays empty.
        if (!data || !item) break;
        // Passes the current sort type to the item through its row, so it must be set before load.
        data->setObject(String::create(std::to_string(m_sortType)), "sort_criterion");
        // The item may last have shown another row, so its covers and base label go before the new
        // data is loaded. updateItem then adds those the new row needs.
        item->cancelGrayout(Item::kGrayTag);
        item->cancelGrayout(Item::kDisableTag);
        item->removeChildByTag(Item::kBaseLabelTag, true);
        item->initialize(m_kind);
        item->load(data, nullptr);
        item->setPosition(position);
        // Has to follow load, because it reads the row back from the item.
        updateItem(item);
        item->setTag(first + i);
        // The item may still hang in the cell it served before, and a node can have just one
        // parent.
        item->removeFromParent2();
        cell->addChild(item);
        position.x += m_itemSize.width + spaceX;
    }
    return cell;
}

void ItemTableView::reload(int) {
    setBounceable(true);
    m_oldDirection = kScrollViewDirectionNone;
    std::vector<Object*> used(getCellsUsed()->objects());
    // The loop takes the cells out of the table's own collections, so these extra references keep
    // each one alive until it is done.
    for (Object* o : used) o->retain();
    for (Object* o : used) {
        auto* cell = static_cast<TableViewCell*>(o);
        // Runs before the cell is removed with clean-up: freeCell first takes the items out, so
        // their scheduled steps and actions are not cleaned up with the cell.
        if (getDelegate()) getDelegate()->tableCellWillRecycle(this, cell);
        getCellsFreed()->addObject(cell);
        cell->reset();
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    }
    for (Object* o : used) o->release();
    getIndices().clear();
    getCellsUsed()->removeAllObjects();
    computeCellOffsets();
    updateContentSize();
    // This makes the table ask for its visible cells, so the offsets and the content size must be
    // up to date by now.
    if (numberOfCellsInTableView(this) > 0) scrollViewDidScroll(this);
    // A reload during a drag leaves no drag running.
    getTouches()->removeAllObjects();
    m_dragging = false;
    m_touchMoved = false;
    countRows();
}

void ItemTableView::delay(int) {
    if (!m_pool) m_pool = new Array();
    // Reads the library and the layout bytes that load has set up. The reload follows a tenth of a
    // second later.
    buildPool(nullptr);
    scheduleOnce(schedule_selector(ItemTableView::reloadStep), 0.1f);
}

void ItemTableView::reloadStep(float) { reload(); }

void ItemTableView::sort(const std::vector<std::string>& keys, const std::vector<bool>& descending, int type) {
    if (!m_data || keys.empty()) return;
    // Stored even when the rows are a plain array, which is neither sorted nor reloaded here. The
    // selection is kept by unit id, so a new order does not disturb it.
    m_sortType = type;
    if (auto* model = dynamic_cast<ModelContainer*>(m_data->objectForKey("data"))) {
        model->sort(keys, descending);
        reload();
    }
}

Item* ItemTableView::getItem(int poolIndex) const {
    // The index is a place in the pool, not a data index; anything outside the pool gives null.
    if (!m_pool || poolIndex < 0 || poolIndex >= static_cast<int>(m_pool->count())) return nullptr;
    return static_cast<Item*>(m_pool->objectAtIndex(static_cast<unsigned int>(poolIndex)));
}

int ItemTableView::poolSize() const { return m_pool ? static_cast<int>(m_pool->count()) : 0; }

void ItemTableView::doForVisibleItems(Object* target, SEL_CallFuncO selector) {
    if (!target || !selector) return;
    // Cells and children are both walked as copies, so the selector may add or remove nodes. It
    // receives each child of a cell, whether or not it is a list item.
    std::vector<Object*> cells(getCellsUsed()->objects());
    for (Object* c : cells) {
        std::vector<Object*> children(static_cast<Node*>(c)->getChildren()->objects());
        for (Object* child : children) (target->*selector)(child);
    }
}

void ItemTableView::freeItem(Item* item) {
    item->cancelGrayout(Item::kGrayTag);
    item->cancelGrayout(Item::kDisableTag);
}

void ItemTableView::freeCell(TableViewCell* cell) {
    std::vector<Object*> children(cell->getChildren()->objects());
    for (Object* o : children)
        if (auto* item = dynamic_cast<Item*>(o)) {
            item->stopAnimation();
            freeItem(item);
        }
    // The items are detached without clean-up and live on in the pool for the next cell.
    cell->removeAllChildrenWithCleanup(false);
}

void ItemTableView::itemPressed(int index) {
    if (!m_tapTarget || !m_tapAction) return;
    // The selection changes first, so the action already sees the new state. The action is also
    // called when the tap changed nothing, as for a blocked unit or a full selection.
    if (isMultiSelect(m_kind)) handleMultiSelect(index);
    (m_tapTarget->*m_tapAction)(index);
    SoundManager::getInstance()->playSe(kTapSe);
}

// ---- selection and greying -----------------------------------------------------------------

Dictionary* ItemTableView::dataRow(int index) {
    auto* rows = dynamic_cast<Array*>(rowSource());
    // The negative test comes first, since the cast would turn -1 into a very large index.
    if (!rows || index < 0 || static_cast<unsigned int>(index) >= rows->count()) return nullptr;
    if (auto* model = dynamic_cast<ModelContainer*>(rows))
        return dynamic_cast<Dictionary*>(model->objectAtIndex(static_cast<unsigned int>(index), true));
    return dynamic_cast<Dictionary*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

int ItemTableView::usedPoolSize() const {
    const int perRow = numRow > 0 ? numRow : 1;
    const int rows = std::min(static_cast<int>(const_cast<ItemTableView*>(this)->numberOfCellsInTableView(nullptr)), kPoolRows);
    // Five data rows at 3 per row use 2 table rows and so 6 places. The limit to the real pool
    // size is what allows callers to use getItem below this bound without a null test.
    return std::min(perRow * rows, poolSize());
}

bool ItemTableView::isBlocked(Dictionary* row) const {
    // A row that cannot be read counts as blocked, so it cannot be chosen.
    if (!row) return true;
    // The unit being improved cannot serve as its own material.
    if (m_kind == kMaterials && m_data &&
        RowValue::int64Of(row, "unit_uid") == RowValue::int64Of(m_data, "selected_base_unit_uid"))
        return true;
    return RowValue::intOf(row, "is_using") != 0 || RowValue::intOf(row, "favorite_flg") != 0;
}

int ItemTableView::getSelectionNumber(long long uid) const {
    auto it = m_selectionNumbers.find(uid);
    // 0 stands for not chosen, as the numbers start at 1.
    return it == m_selectionNumbers.end() ? 0 : it->second;
}

void ItemTableView::setSelectedUnits(const std::vector<long long>& units) {
    // Replaces the selection without redrawing; an item shows its new number when it is next
    // loaded, for example by reload.
    m_selectedUnits = units;
    m_selectionNumbers.clear();
    for (size_t i = 0; i < units.size(); ++i) m_selectionNumbers[units[i]] = static_cast<int>(i + 1);
}

void ItemTableView::updateItem(Item* item) {
    if (!item) return;
    Dictionary* row = item->getItemData();
    if (m_kind == kUnitSale || m_kind == kEvolution || m_kind == kReinforce) {
        cclogObject(row, "row", 0);
        const long long uid = RowValue::int64Of(row, "unit_uid");
        // Skips blocked rows, which thus have no 555 cover yet and can get the 556 cover further
        // down.
        if (m_kind == kUnitSale) handleMultiSelect(item, uid);
        if (m_kind == kEvolution) {
            if (!RowValue::boolOf(row, "canEvo")) setDisableLayer(item);
            return;
        }
        if (m_kind == kReinforce) {
            int maxSkill = RowValue::intOf(row, "max_skill_level");
            // A row without its own skill limit is measured against the default.
            if (maxSkill == 0) maxSkill = kMaxSkillLevelDefault;
            // Both values must have reached their limit: a unit at level 70 of 70 whose skill can
            // still rise stays selectable.
            if (RowValue::intOf(row, "level") == RowValue::intOf(row, "max_level") &&
                RowValue::intOf(row, "unit_skill_level") == maxSkill)
                setDisableLayer(item);
        }
        if (m_kind == kUnitSale && (RowValue::intOf(row, "is_using") != 0 || RowValue::intOf(row, "favorite_flg") != 0))
            setDisableLayer(item);
    } else if (m_kind == kMaterials) {
        const long long uid = RowValue::int64Of(row, "unit_uid");
        const bool base = m_data && uid == RowValue::int64Of(m_data, "selected_base_unit_uid");
        handleMultiSelect(item, uid);
        if (base || RowValue::intOf(row, "is_using") != 0 || RowValue::intOf(row, "favorite_flg") != 0)
            setDisableLayer(item);
        if (base) setBaseUnitIcon(item);
    }
}

void ItemTableView::setDisableLayer(Item* item) {
    // The first cover stays, so a unit already marked as selected is not marked as disabled on
    // top.
    if (!item || item->getChildByTag(Item::kGrayTag) || item->getChildByTag(Item::kDisableTag)) return;
    item->setGrayout(Item::kDisableTag);
}

void ItemTableView::setBaseUnitIcon(Item* item) {
    if (!item) return;
    LabelBMFont* label = LabelBMFont::create("ベース", kBaseLabelFont);
    if (!label) return;
    label->setScale(0.9f);
    label->setAnchorPoint(Point(0.5f, 0.5f));
    label->setPosition(Point(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.8f));
    // The tag lets tableCellAtIndex remove the label before the item shows another row.
    item->addChild(label, 0, Item::kBaseLabelTag);
}

void ItemTableView::handleMultiSelect(Item* item, long long uid) {
    // Brings the item's cover in line with the recorded selection and does not change that
    // selection. Blocked rows are left as they are.
    if (!item || isBlocked(item->getItemData())) return;
    const int number = getSelectionNumber(uid);
    if (number > 0)
        selectItem(item, number);
    else if (item->getChildByTag(Item::kGrayTag))
        item->cancelGrayout(Item::kGrayTag);
}

void ItemTableView::selectItem(Item* item, int number) {
    if (!item) return;
    // Cover, badge and label are each made only if missing, so a repeated call just changes the
    // number.
    if (!item->getChildByTag(Item::kGrayTag)) item->setGrayout(Item::kGrayTag);
    Node* cover = item->getChildByTag(Item::kGrayTag);
    // The lookup covers direct children, so a grey node placed deeper in the item's layout gets no
    // badge.
    if (!cover) return;
    Node* badge = cover->getChildByTag(Item::kBadgeTag);
    if (!badge) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(kBadgeFrame);
        // Without the sheet the number still shows.
        if (!sprite) sprite = Sprite::create();
        sprite->setPosition(Point(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f));
        cover->addChild(sprite, 0, Item::kBadgeTag);
        badge = sprite;
    }
    const std::string text = std::to_string(number);
    auto* label = dynamic_cast<LabelTTF*>(badge->getChildByTag(Item::kBadgeNumberTag));
    if (!label) {
        label = LabelTTF::create(text.c_str(), LabelEx::kFontName, LabelTTF::create()->getFontSize());
        label->setColor(Color3B(255, 255, 255));
        badge->addChild(label, 0, Item::kBadgeNumberTag);
    } else {
        label->setString(text.c_str());
    }
    const Size b = badge->getContentSize();
    // A number of two digits starts a little further left: on a badge 100 wide, 9 is placed at 42
    // + 2 = 44 and 10 at 42.
    label->setPosition(Point(b.width * (number > 9 ? 0.42f : 0.44f), b.height * 0.58f));
}

Item* ItemTableView::getItemFromTeam(int index) {
    Dictionary* row = dataRow(index);
    if (!row) return nullptr;
    const long long uid = RowValue::int64Of(row, "unit_uid");
    // Matches by unit id over the pool, so the result is null when no pool item holds the row. An
    // item keeps its row after leaving a cell, so the one found need not be on screen.
    for (int i = 0; i < usedPoolSize(); ++i) {
        Item* item = getItem(i);
        if (item->getItemData() && RowValue::int64Of(item->getItemData(), "unit_uid") == uid) return item;
    }
    return nullptr;
}

bool ItemTableView::isItemTouchEnabled(int index) {
    Item* item = getItemFromTeam(index);
    // True when the item carries the 556 cover; false when it has none or when no pool item holds
    // the row.
    return item && item->getChildByTag(Item::kDisableTag);
}

void ItemTableView::renumber() {
    m_selectionNumbers.clear();
    // Closes the gap after a removal: of units 11, 12 and 13 numbered 1 to 3, taking out 12 leaves
    // 11 with 1 and 13 with 2.
    for (size_t k = 0; k < m_selectedUnits.size(); ++k) m_selectionNumbers[m_selectedUnits[k]] = static_cast<int>(k + 1);
    for (int i = 0; i < usedPoolSize(); ++i) {
        Item* item = getItem(i);
        // Just the covered items have a badge to rewrite; the others get theirs when they are
        // loaded.
        if (!item->getItemData() || !item->getChildByTag(Item::kGrayTag)) continue;
        const int number = getSelectionNumber(RowValue::int64Of(item->getItemData(), "unit_uid"));
        if (number > 0) selectItem(item, number);
    }
}

void ItemTableView::handleMultiSelect(int index) {
    Dictionary* row = dataRow(index);
    if (!row || isBlocked(row)) return;
    const long long uid = RowValue::int64Of(row, "unit_uid");
    // May be null if the row is in no pool item. The selection still changes, and the cover is
    // drawn when the row is next shown.
    Item* item = getItemFromTeam(index);
    // Tested before the limit, so a unit can be taken out of a full selection.
    if (getSelectionNumber(uid) > 0) {
        auto it = std::find(m_selectedUnits.begin(), m_selectedUnits.end(), uid);
        if (it != m_selectedUnits.end()) m_selectedUnits.erase(it);
        m_selectionNumbers.erase(uid);
        if (item) item->cancelGrayout(Item::kGrayTag);
        // Comes after the cover is gone and the id is erased, so that the remaining units alone
        // are numbered.
        renumber();
        return;
    }
    // At the limit a further unit is ignored, and with a limit of 0 nothing can be chosen.
    if (static_cast<int>(m_selectedUnits.size()) >= m_multiSelectMax) return;
    m_selectedUnits.push_back(uid);
    m_selectionNumbers[uid] = static_cast<int>(m_selectedUnits.size());
    if (item) handleMultiSelect(item, uid);
}

void ItemTableView::clearSelectedUnits() {
    // Takes off the selection covers together with their badges; 556 covers stay.
    for (int i = 0; i < usedPoolSize(); ++i) getItem(i)->cancelGrayout(Item::kGrayTag);
    m_selectedUnits.clear();
    m_selectionNumbers.clear();
}

}  // namespace N_UI
