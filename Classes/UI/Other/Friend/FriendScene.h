#pragma once
// The friend menu. Least form: the screen the friend controllers return the player to; its own
// subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendScene : public DataLayer {
public:
    static FriendScene* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class FriendSceneLoader : public LayerLoaderOf<FriendSceneLoader, FriendScene> {};

}  // namespace N_UI
