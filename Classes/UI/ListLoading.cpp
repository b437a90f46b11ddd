/*
 * Supplies lists with a loader library, items read from a named layout or from bytes in memory,
 * and the geometry properties of a layout. Both item readers end in asItem, so a wrong root type
 * is logged and becomes null in the same way. The caller makes the library once and passes it to
 * each read.
 */
#include "UI/ListLoading.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "UI/Item.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace N_UI {

LayoutNodeLoaderLibrary* newListLoaderLibrary(const LoaderInfo2* info) {
    LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    if (info) registerLoaders(library, info->count, info->className, info->loadFunc);
    return library;
}

Node* readListNode(LayoutNodeLoaderLibrary* library, const char* name) {
    if (!library || !name) return nullptr;
    auto* reader = new LayoutReader(library);
    Node* root = reader->readNodeGraphFromFile(name);
    // The reader came from new, so this function gives up its own reference once the tree is
    // built.
    reader->release();
    return root;
}

namespace {
Item* asItem(Node* root, const char* where) {
    auto* item = dynamic_cast<Item*>(root);
    // A null root, meaning nothing was read, passes through without this line; only a root of the
    // wrong type is logged.
    if (root && !item) engine::log("%s: the layout's root is not a list item", where);
    return item;
}
}  // namespace

Item* readListItem(LayoutNodeLoaderLibrary* library, const char* name, const char* where) {
    return asItem(readListNode(library, name), where);
}

Item* readListItem(LayoutNodeLoaderLibrary* library, Data* bytes, const char* where) {
    if (!library || !bytes) return nullptr;
    auto* reader = new LayoutReader(library);
    // Bytes are read with the window size as the parent size, while the read by name passes no
    // size.
    Node* root = reader->readNodeGraphFromData(bytes, nullptr, Director::getInstance()->getWinSize());
    reader->release();
    return asItem(root, where);
}

bool assignListProperty(const ListGeometry& fields, const char* name, LayoutCustomValue* value) {
    if (!name || !value) return false;
    // A null numRow field skips this branch, and the name then matches nothing below, so the
    // result is false as for an unknown name.
    if (fields.numRow && std::strcmp(name, "numRow") == 0) {
        // A downloaded layout decides it: the lists multiply it into pool and row counts, so a
        // number no screen could show is held to kMaxItemsPerRow.
        const int wanted = value->getIntValue();
        *fields.numRow = std::min(wanted, kMaxItemsPerRow);
        // A wanted 200 stores 64 and logs; a wanted 5 is stored as it is, silently.
        if (wanted > kMaxItemsPerRow) engine::log("numRow %d is more than a list shows; %d used", wanted, kMaxItemsPerRow);
        return true;
    }
    // Pairs each name with the caller's field, so a new float property needs one more entry here
    // and a field in ListGeometry.
    const std::pair<const char*, float*> floats[] = {{"topMargin", fields.topMargin}, {"bottomMargin", fields.bottomMargin},
                                                     {"leftMargin", fields.leftMargin}, {"spaceX", fields.spaceX},
                                                     {"spaceY", fields.spaceY}};
    for (const auto& f : floats)
        if (f.second && std::strcmp(name, f.first) == 0) {
            *f.second = value->getFloatValue();
            return true;
        }
    return false;
}

}  // namespace N_UI
