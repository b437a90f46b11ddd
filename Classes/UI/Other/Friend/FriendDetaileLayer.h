#pragma once
// A friend's detail screen. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendDetaileLayer : public DataLayer {
public:
    static FriendDetaileLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

};

class FriendDetaileLayerLoader : public LayerLoaderOf<FriendDetaileLayerLoader, FriendDetaileLayer> {};

}  // namespace N_UI
