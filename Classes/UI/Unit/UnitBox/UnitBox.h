#pragma once
// The unit box screen. Least form: the screen the unit menu opens; its own issue completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class UnitBox : public DataLayer {
public:
    static UnitBox* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class UnitBoxLoader : public LayerLoaderOf<UnitBoxLoader, UnitBox> {};

}  // namespace N_UI
