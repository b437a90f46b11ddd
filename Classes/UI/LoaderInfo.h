#pragma once
// Screen descriptors (which layout file, which custom classes with their loaders, how much of the
// window the screen may use) and the operations that build a node tree from one.
//
// The layout file is the first class name with ".ccbi". Every operation starts from
// newDefaultCCNodeLoaderLibrary() and registers the descriptor's names in index order. Sizes:
// "window" is the director's window size; the size rule is the window less 66 for the header,
// 81 for the footer and 20 on tall screens (also when neither bar counts).
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {
class LayoutNodeLoader;
class LayoutNodeLoaderLibrary;
class Node;
}  // namespace engine

namespace N_UI {

class DataLayer;
class Item;
class Reader;

// Returns a new (autoreleased) node loader for one class name, usually XLoader::loader.
typedef engine::LayoutNodeLoader* (*LoadFunc)();

struct LoaderInfo {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
    bool header;
    bool footer;
};

// The same fields as LoaderInfo, a type of its own.
struct TransInfo {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
    bool header;
    bool footer;
};

// Cells, dialogs and widget groups: no bars.
struct LoaderInfo2 {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
};

// A cell built many times: getReader hands out the class's cached reader (or null).
struct LoaderInfo3 {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
    Reader* (*getReader)(const LoaderInfo3&);
    bool fitSize;
    bool header;
    bool footer;
};

// The standard loaders plus "LabelEx" and "ControlButton"; autoreleased.
engine::LayoutNodeLoaderLibrary* newDefaultCCNodeLoaderLibrary();
// Registers each class name with the loader its function makes, in index order; a missing name,
// function or loader is passed over.
void registerLoaders(engine::LayoutNodeLoaderLibrary* library, int32_t count, const char* const* className,
                     const LoadFunc* loadFunc);

// The tall-screen flag: the frame's width over its height is below 0.66.
bool isTallScreen();
// The window size less the bars that count and the tall-screen allowance.
engine::Size fitSize(bool header, bool footer);
// The window centre (20 points lower on tall screens) in node's space.
void winCenter2Local(engine::Point& point, engine::Node* node);

// Plain operations return the root as built (autoreleased), null when the file cannot be read.
engine::Node* loadCCB(const LoaderInfo2& info);
engine::Node* loadCCB(const LoaderInfo2& info, const engine::Size& size);
engine::Node* loadCCB(const char* file, const LoaderInfo2& info);
engine::Node* loadCCBFullScreenNS(const LoaderInfo2& info);
engine::Node* loadCCB(const char* const* names, engine::LayoutNodeLoader* const* loaders, int count, bool header,
                      bool footer);
engine::Node* loadCCBFullScreen(const char* const* names, engine::LayoutNodeLoader* const* loaders, int count);
engine::Node* loadCCB(const char* name, engine::LayoutNodeLoader* loader, bool header, bool footer);
engine::Node* loadCCBFullScreen(const char* name, engine::LayoutNodeLoader* loader);
engine::Node* loadCCB(const char* file, const char* className, engine::LayoutNodeLoader* loader);

// Screen operations: the root as a DataLayer (null when it is not one), with the sprite sheets
// the read loaded handed to it and its user data set to the first class name.
DataLayer* loadCCBFullScreen(const LoaderInfo2& info);
DataLayer* loadCCB2(const LoaderInfo& info);
DataLayer* loadCCB(const TransInfo& info);
DataLayer* loadCCB2(const char* const* names, const LoadFunc* loaders, int count, bool header, bool footer);
// A screen read from its own file (given without the extension) at that parent size.
DataLayer* loadCCB2(const char* file, const LoaderInfo2& info, const engine::Size& size);

// Through the record's cached reader, or a temporary one.
engine::Node* loadCCB(const LoaderInfo3& info);
// count trees into items, each retained for the caller (null where a root is not an Item).
void loadCCB(Item** items, int count, const LoaderInfo3& info);

}  // namespace N_UI
