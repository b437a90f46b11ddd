#include "UI/Tutorial/TutoTeamLayer.h"

namespace N_UI {

const char* const TutoTeamLayer::kClassName[] = {"TutoTeamLayer"};
const LoadFunc TutoTeamLayer::kLoadFunc[] = {&loaderFunc<TutoTeamLayerLoader>};
const LoaderInfo TutoTeamLayer::kLoaderInfo = {1, TutoTeamLayer::kClassName, TutoTeamLayer::kLoadFunc, true, true};

TutoTeamLayer* TutoTeamLayer::create() { return createNode<TutoTeamLayer>(); }

}  // namespace N_UI
