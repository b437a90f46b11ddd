#pragma once
// The player-experience screen after a quest battle. Least form: the screen the host scene opens
// with the battle result; its own subsystem completes it.
#include "UI/ResultDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class PlayerExp : public ResultDataLayer {
public:
    static PlayerExp* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class PlayerExpLoader : public LayerLoaderOf<PlayerExpLoader, PlayerExp> {};

}  // namespace N_UI
