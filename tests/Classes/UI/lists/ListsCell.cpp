/*
 * Supplies list tests with a cell and the rows to fill it. A layout that names "ListsCell" gets
 * its cells through the loader registered here, so registerCells() has to run on the library
 * before such a layout is read. Cells and their loaders are autoreleased: a caller that needs them
 * past the next pool drain must retain them.
 */
#include "ListsCell.h"

#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"

namespace liststest {

namespace {

class CellLoader : public engine::LayoutLayerLoader {
protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return Cell::create(); }
};

}  // namespace

// Shared by all cells, so a test that turns it off has to turn it on again.
bool Cell::sTakesLongTap = true;

Cell* Cell::create() {
    auto* c = new Cell();
    c->init();
    c->autorelease();
    return c;
}

void Cell::load(engine::Dictionary* data, const N_UI::LoaderInfo2*) {
    setItemData(data);
    ++loads;
}

// The point is converted to the cell's own space, so scrolling does not matter: in a cell 100
// wide, x = 49 is taken and x = 50 is not.
bool Cell::onLongTapped(const engine::Point& world) {
    if (!sTakesLongTap) return false;
    const engine::Point p = convertToNodeSpace(world);
    return p.x < getContentSize().width / 2;
}

bool Cell::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || std::strcmp(name, "cover") != 0) return false;
    setGrayoutNode(node);
    return true;
}

// A cell without a row and a value that is not a string also give "".
std::string Cell::text(const char* key) const {
    if (!getItemData()) return "";
    auto* s = dynamic_cast<engine::String*>(getItemData()->objectForKey(key));
    return s ? s->getCString() : "";
}

engine::Dictionary* row(const std::vector<std::pair<std::string, std::string>>& values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& v : values) d->setObject(engine::String::create(v.second), v.first);
    return d;
}

engine::Array* rows(int n) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i)
        a->addObject(row({{"name", "row" + std::to_string(i)}, {"unit_uid", std::to_string(100 + i)}}));
    return a;
}

engine::LayoutNodeLoader* cellLoader() {
    auto* l = new CellLoader();
    l->autorelease();
    return l;
}

engine::LayoutNodeLoader* footerLoader() { return engine::LayoutLayerLoader::loader(); }

void registerCells(engine::LayoutNodeLoaderLibrary* library) {
    library->registerCCNodeLoader("ListsCell", cellLoader());
    library->registerCCNodeLoader("ListsFooter", engine::LayoutLayerLoader::loader());
}

}  // namespace liststest
