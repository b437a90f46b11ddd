#pragma once
// Screen descriptors: the layout's custom class names with their loaders and the bar flags, and
// the loading operation that builds a screen from one.
#include <cstdint>

#include "engine/base/Object.h"

namespace N_UI {

class DataLayer;

// A new autoreleased node loader for the class (the screen is then read from its layout), or,
// for screens whose layout is not written yet, the class's node itself.
typedef engine::Object* (*LoadFunc)();

struct LoaderInfo {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
    bool header;
    bool footer;
};

// Cells, dialogs and widget groups: no bar flags.
struct LoaderInfo2 {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
};

class Reader;

// A cell built many times: getReader (may be null) returns the class's cached reader; fitSize
// applies the bar flags to the size.
struct LoaderInfo3 {
    int32_t count;
    const char* const* className;
    const LoadFunc* loadFunc;
    Reader* (*getReader)(const LoaderInfo3&);
    bool fitSize;
    bool header;
    bool footer;
};

// The screen of the descriptor's first class, built from its layout (first name + ".ccbi");
// null when the descriptor names no class or its root is not a screen. Autoreleased.
DataLayer* loadCCB2(const LoaderInfo& info);

}  // namespace N_UI
