#include "UI/Tutorial/TutoUnitScene.h"

namespace N_UI {

const char* const TutoUnitScene::kClassName[] = {"TutoUnitScene"};
const LoadFunc TutoUnitScene::kLoadFunc[] = {&loaderFunc<TutoUnitSceneLoader>};
const LoaderInfo TutoUnitScene::kLoaderInfo = {1, TutoUnitScene::kClassName, TutoUnitScene::kLoadFunc, true, true};

TutoUnitScene* TutoUnitScene::create() { return createNode<TutoUnitScene>(); }

}  // namespace N_UI
