#pragma once
// The tutorial's lottery list. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutoGachaListScene : public DataLayer {
public:
    static TutoGachaListScene* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class TutoGachaListSceneLoader : public LayerLoaderOf<TutoGachaListSceneLoader, TutoGachaListScene> {};

}  // namespace N_UI
