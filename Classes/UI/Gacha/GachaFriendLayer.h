#pragma once
// The friend-point lottery screen. Least form: the screen pages open; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class GachaFriendLayer : public DataLayer {
public:
    static GachaFriendLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class GachaFriendLayerLoader : public LayerLoaderOf<GachaFriendLayerLoader, GachaFriendLayer> {};

}  // namespace N_UI
