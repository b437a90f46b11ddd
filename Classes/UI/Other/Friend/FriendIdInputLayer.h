#pragma once
// The invitation code entry. Least form: what the friend controllers call back; its own subsystem completes it.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class FriendIdInputLayer : public DataLayer {
public:
    static FriendIdInputLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // After a code the server does not know: the entry stays for a new attempt.
    virtual void dlgResult(int button);
};

class FriendIdInputLayerLoader : public LayerLoaderOf<FriendIdInputLayerLoader, FriendIdInputLayer> {};

}  // namespace N_UI
