#pragma once
// The shake-to-match screen. Least form: the screen pages open; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FliFliLayer : public DataLayer {
public:
    static FliFliLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class FliFliLayerLoader : public LayerLoaderOf<FliFliLayerLoader, FliFliLayer> {};

}  // namespace N_UI
