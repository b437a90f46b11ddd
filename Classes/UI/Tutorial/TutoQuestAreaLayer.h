#pragma once
// The tutorial's quest area list. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutoQuestAreaLayer : public DataLayer {
public:
    static TutoQuestAreaLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class TutoQuestAreaLayerLoader : public LayerLoaderOf<TutoQuestAreaLayerLoader, TutoQuestAreaLayer> {};

}  // namespace N_UI
