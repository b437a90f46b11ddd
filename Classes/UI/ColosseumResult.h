#pragma once
// The arena result screen. Least form: the screen the host scene opens
// with the battle result; its own subsystem completes it.
#include "UI/ResultDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class ColosseumResult : public ResultDataLayer {
public:
    static ColosseumResult* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class ColosseumResultLoader : public LayerLoaderOf<ColosseumResultLoader, ColosseumResult> {};

}  // namespace N_UI
