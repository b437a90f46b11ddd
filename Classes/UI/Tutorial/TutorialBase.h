#pragma once
// The opening tutorial's screen. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class TutorialBase : public DataLayer {
public:
    static TutorialBase* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class TutorialBaseLoader : public LayerLoaderOf<TutorialBaseLoader, TutorialBase> {};

}  // namespace N_UI
