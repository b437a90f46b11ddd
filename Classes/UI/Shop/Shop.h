#pragma once
// The shop. Least form: the screen the host scene opens; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class Shop : public DataLayer {
public:
    static Shop* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
};

class ShopLoader : public LayerLoaderOf<ShopLoader, Shop> {};

}  // namespace N_UI
