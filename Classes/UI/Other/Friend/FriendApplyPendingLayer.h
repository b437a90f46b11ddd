#pragma once
// The sent and received friend requests. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendApplyPendingLayer : public DataLayer {
public:
    static FriendApplyPendingLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // After a refused approval or request: the screen stays as it was.
    virtual void alertDoneCallback();
};

class FriendApplyPendingLayerLoader : public LayerLoaderOf<FriendApplyPendingLayerLoader, FriendApplyPendingLayer> {};

}  // namespace N_UI
