#pragma once
// The medal exchange screen. Least form: the screen pages open; its own subsystem completes it.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace N_UI {

class CoinTradeLayer : public DataLayer {
public:
    static CoinTradeLayer* create();

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const TransInfo kTransInfo;
};

class CoinTradeLayerLoader : public LayerLoaderOf<CoinTradeLayerLoader, CoinTradeLayer> {};

}  // namespace N_UI
