#include "UI/Tutorial/TutoClearRewardLayer.h"

namespace N_UI {

const char* const TutoClearRewardLayer::kClassName[] = {"TutoClearRewardLayer"};
const LoadFunc TutoClearRewardLayer::kLoadFunc[] = {&loaderFunc<TutoClearRewardLayerLoader>};
const LoaderInfo TutoClearRewardLayer::kLoaderInfo = {1, TutoClearRewardLayer::kClassName, TutoClearRewardLayer::kLoadFunc, true, true};

TutoClearRewardLayer* TutoClearRewardLayer::create() { return createNode<TutoClearRewardLayer>(); }

}  // namespace N_UI
