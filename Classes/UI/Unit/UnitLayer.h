#pragma once
// The unit menu. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class UnitLayer : public DataLayer {
public:
    static UnitLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class UnitLayerLoader : public LayerLoaderOf<UnitLayerLoader, UnitLayer> {};

}  // namespace N_UI
