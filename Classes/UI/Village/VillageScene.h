#pragma once
// The village. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class VillageScene : public DataLayer {
public:
    static VillageScene* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class VillageSceneLoader : public LayerLoaderOf<VillageSceneLoader, VillageScene> {};

}  // namespace N_UI
