#pragma once
// The arena top screen. Least form: the screen the friend application returns to after an arena
// battle; its own subsystem completes it.
#include "UI/ResultDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class ColosseumTop : public ResultDataLayer {
public:
    static ColosseumTop* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class ColosseumTopLoader : public LayerLoaderOf<ColosseumTopLoader, ColosseumTop> {};

}  // namespace N_UI
