#pragma once
// The friend invitation screen. Least form: the screen pages open; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendInviteToolLayer : public DataLayer {
public:
    static FriendInviteToolLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class FriendInviteToolLayerLoader : public LayerLoaderOf<FriendInviteToolLayerLoader, FriendInviteToolLayer> {};

}  // namespace N_UI
