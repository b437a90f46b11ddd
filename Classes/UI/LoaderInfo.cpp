/*
 * Turns screen descriptors into node trees. The loadCCB variants that take names or the simpler
 * descriptors differ only in how they choose the file, the size and the loaders; each makes a new
 * library with libraryWith and hands it to build, which does the reading. Variants that return a
 * DataLayer pass the result through asScreen, which attaches the class name and sprite sheets.
 * LoaderInfo3 takes another path, through a Reader that may be cached and used for many reads.
 */
#include "UI/LoaderInfo.h"

#include <memory>
#include <set>
#include <string>

#include "UI/DataLayer.h"
#include "UI/Item.h"
#include "UI/Reader.h"
#include "UI/WidgetLoaders.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace N_UI {

namespace {

const float kHeaderHeight = 66;
const float kFooterHeight = 81;
const float kTallAllowance = 20;

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

engine::LayoutNodeLoaderLibrary* libraryWith(int count, const char* const* names, const LoadFunc* loaders) {
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    registerLoaders(library, count, names, loaders);
    return library;
}

// Takes loaders that already exist, where the overload above calls a function to make each one.
// Pairs with a null name or loader are skipped, and null arrays leave just the default loaders.
engine::LayoutNodeLoaderLibrary* libraryWith(int count, const char* const* names,
                                             engine::LayoutNodeLoader* const* loaders) {
    engine::LayoutNodeLoaderLibrary* library = newDefaultCCNodeLoaderLibrary();
    for (int i = 0; i < count && names && loaders; ++i) {
        if (names[i] && loaders[i]) library->registerCCNodeLoader(names[i], loaders[i]);
    }
    return library;
}

// What one read gives back: the root and the sheets it loaded.
struct Built {
    engine::Node* root = nullptr;
    std::set<std::string> sheets;
};

Built build(engine::LayoutNodeLoaderLibrary* library, const char* name, const engine::Size* size) {
    Built out;
    // A null or empty name gives a null root and no sheets. Callers count on this, because first()
    // returns null for a descriptor without classes.
    if (!name || !*name) return out;
    std::string file = std::string(name) + ".ccbi";
    auto* reader = new engine::LayoutReader(library);
    // A null size picks the reader's overload without a parent size, which is not the same as
    // passing the window size.
    out.root = size ? reader->readNodeGraphFromFile(file.c_str(), nullptr, *size)
                    : reader->readNodeGraphFromFile(file.c_str(), nullptr);
    // The sheet names are copied out before the reader is released, since they are asked of the
    // reader and not of the tree.
    if (out.root) out.sheets = reader->getLoadedSpriteSheet();
    reader->release();
    return out;
}

DataLayer* asScreen(const Built& built, const char* className) {
    if (!built.root) return nullptr;
    // Set before the cast, so a root that is not a DataLayer carries the name too, although the
    // caller then receives null.
    built.root->setUserData(const_cast<char*>(className));
    auto* layer = dynamic_cast<DataLayer*>(built.root);
    if (layer && !built.sheets.empty()) layer->setLoadedAtlas(built.sheets);
    return layer;
}

const char* first(const char* const* names, int count) { return count > 0 && names ? names[0] : nullptr; }

}  // namespace

engine::LayoutNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary() {
    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    registerWidgetLoaders(library);
    return library;
}

void registerLoaders(engine::LayoutNodeLoaderLibrary* library, int32_t count, const char* const* className,
                     const LoadFunc* loadFunc) {
    // Without a library or either array nothing is registered; a count of zero or less likewise
    // does nothing.
    if (!library || !className || !loadFunc) return;
    for (int32_t i = 0; i < count; ++i) {
        if (!className[i] || !loadFunc[i]) continue;
        if (engine::LayoutNodeLoader* loader = loadFunc[i]()) library->registerCCNodeLoader(className[i], loader);
    }
}

bool isTallScreen() {
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    // The height test guards the division. A 640 by 1136 frame gives about 0.56 and is tall; 640
    // by 960 gives about 0.67 and is not.
    return frame.height > 0 && frame.width / frame.height < 0.66f;
}

// Works in window units, while the tall test uses the frame. A 320 by 568 window on a tall screen
// with both bars leaves 568 - 66 - 81 - 20 = 401 in height; the width is never reduced.
engine::Size fitSize(bool header, bool footer) {
    engine::Size size = winSize();
    if (header) size.height -= kHeaderHeight;
    if (footer) size.height -= kFooterHeight;
    if (isTallScreen()) size.height -= kTallAllowance;
    return size;
}

void winCenter2Local(engine::Point& point, engine::Node* node) {
    engine::Size size = winSize();
    // The allowance comes off the height before halving, so the centre moves by half of it: on a
    // tall screen a 320 by 568 window gives (160, 274), not (160, 284).
    float height = isTallScreen() ? size.height - kTallAllowance : size.height;
    point = engine::Point(size.width * 0.5f, height * 0.5f);
    // With a null node the point stays in window coordinates.
    if (node) point = node->convertToNodeSpace(point);
}

engine::Node* loadCCB(const LoaderInfo2& info) {
    const char* name = first(info.className, info.count);
    return build(libraryWith(info.count, info.className, info.loadFunc), name, nullptr).root;
}

engine::Node* loadCCB(const LoaderInfo2& info, const engine::Size& size) {
    const char* name = first(info.className, info.count);
    return build(libraryWith(info.count, info.className, info.loadFunc), name, &size).root;
}

engine::Node* loadCCB(const char* file, const LoaderInfo2& info) {
    return build(libraryWith(info.count, info.className, info.loadFunc), file, nullptr).root;
}

// Passes no size, unlike loadCCBFullScreen, which goes through fitSize and so loses the 20-point
// allowance on tall screens.
engine::Node* loadCCBFullScreenNS(const LoaderInfo2& info) { return loadCCB(info); }

// The layout comes from file, but the user data still gets the first class name, so the two may
// differ.
DataLayer* loadCCB2(const char* file, const LoaderInfo2& info, const engine::Size& size) {
    return asScreen(build(libraryWith(info.count, info.className, info.loadFunc), file, &size),
                    first(info.className, info.count));
}

engine::Node* loadCCB(const char* const* names, engine::LayoutNodeLoader* const* loaders, int count, bool header,
                      bool footer) {
    engine::Size size = fitSize(header, footer);
    return build(libraryWith(count, names, loaders), first(names, count), &size).root;
}

engine::Node* loadCCBFullScreen(const char* const* names, engine::LayoutNodeLoader* const* loaders, int count) {
    return loadCCB(names, loaders, count, false, false);
}

engine::Node* loadCCB(const char* name, engine::LayoutNodeLoader* loader, bool header, bool footer) {
    // The addresses of the two parameters serve as arrays of one entry. That holds because the
    // whole read finishes before this call returns.
    return loadCCB(&name, &loader, 1, header, footer);
}

engine::Node* loadCCBFullScreen(const char* name, engine::LayoutNodeLoader* loader) {
    return loadCCB(name, loader, false, false);
}

engine::Node* loadCCB(const char* file, const char* className, engine::LayoutNodeLoader* loader) {
    return build(libraryWith(1, &className, &loader), file, nullptr).root;
}

DataLayer* loadCCB2(const char* const* names, const LoadFunc* loaders, int count, bool header, bool footer) {
    engine::Size size = fitSize(header, footer);
    const char* name = first(names, count);
    return asScreen(build(libraryWith(count, names, loaders), name, &size), name);
}

// Full screen means no bars here; the tall-screen allowance is still taken off by fitSize.
DataLayer* loadCCBFullScreen(const LoaderInfo2& info) {
    return loadCCB2(info.className, info.loadFunc, info.count, false, false);
}

DataLayer* loadCCB2(const LoaderInfo& info) {
    return loadCCB2(info.className, info.loadFunc, info.count, info.header, info.footer);
}

DataLayer* loadCCB(const TransInfo& info) {
    return loadCCB2(info.className, info.loadFunc, info.count, info.header, info.footer);
}

engine::Node* loadCCB(const LoaderInfo3& info) {
    // A null getReader and a getReader that returns null are treated alike: both fall through to a
    // reader that lives only for this call.
    if (Reader* cached = info.getReader ? info.getReader(info) : nullptr) return cached->read();
    Reader temporary(info);
    return temporary.read();
}

void loadCCB(Item** items, int count, const LoaderInfo3& info) {
    if (!items) return;
    Reader* reader = info.getReader ? info.getReader(info) : nullptr;
    // Owns only a reader made here. A cached one is held through the plain pointer, so it is not
    // destroyed when the function ends.
    std::unique_ptr<Reader> temporary;
    if (!reader) {
        temporary.reset(new Reader(info));
        reader = temporary.get();
    }
    // One reader serves all count reads, so the descriptor is resolved once and not per item.
    for (int i = 0; i < count; ++i) {
        items[i] = dynamic_cast<Item*>(reader->read());
        // Each item gets a reference of its own, so it outlives the autorelease pool; the caller
        // must release every non-null slot. Old slot values are overwritten without being
        // released.
        if (items[i]) items[i]->retain();
    }
}

}  // namespace N_UI
