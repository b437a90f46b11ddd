#pragma once
// The lottery list. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class GachaListScene : public DataLayer {
public:
    static GachaListScene* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class GachaListSceneLoader : public LayerLoaderOf<GachaListSceneLoader, GachaListScene> {};

}  // namespace N_UI
