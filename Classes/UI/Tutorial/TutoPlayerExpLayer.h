#pragma once
// The tutorial battle's player-experience screen. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutoPlayerExpLayer : public DataLayer {
public:
    static TutoPlayerExpLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class TutoPlayerExpLayerLoader : public LayerLoaderOf<TutoPlayerExpLayerLoader, TutoPlayerExpLayer> {};

}  // namespace N_UI
