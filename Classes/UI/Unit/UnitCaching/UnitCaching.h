#pragma once
// The unit sale. Least form: the screen the unit menu opens; its own issue completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class UnitCaching : public DataLayer {
public:
    static UnitCaching* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class UnitCachingLoader : public LayerLoaderOf<UnitCachingLoader, UnitCaching> {};

}  // namespace N_UI
