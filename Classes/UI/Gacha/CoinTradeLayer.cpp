#include "UI/Gacha/CoinTradeLayer.h"

namespace N_UI {

const char* const CoinTradeLayer::kClassName[] = {"CoinTradeLayer"};
const LoadFunc CoinTradeLayer::kLoadFunc[] = {&loaderFunc<CoinTradeLayerLoader>};
const TransInfo CoinTradeLayer::kTransInfo = {1, CoinTradeLayer::kClassName, CoinTradeLayer::kLoadFunc, true, true};

CoinTradeLayer* CoinTradeLayer::create() { return createNode<CoinTradeLayer>(); }

}  // namespace N_UI
