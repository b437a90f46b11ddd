#pragma once
// The unit book. Least form: the screen the unit menu opens; its own issue completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class UnitBookLayer : public DataLayer {
public:
    static UnitBookLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class UnitBookLayerLoader : public LayerLoaderOf<UnitBookLayerLoader, UnitBookLayer> {};

}  // namespace N_UI
