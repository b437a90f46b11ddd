#pragma once
// The unit-experience screen after a quest battle. Least form: the screen the host scene opens
// with the battle result; its own subsystem completes it.
#include "UI/ResultDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class UnitExp : public ResultDataLayer {
public:
    static UnitExp* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class UnitExpLoader : public LayerLoaderOf<UnitExpLoader, UnitExp> {};

}  // namespace N_UI
