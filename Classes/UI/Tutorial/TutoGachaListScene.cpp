#include "UI/Tutorial/TutoGachaListScene.h"

#include "UI/Parts/PartsTouchPointer.h"

namespace N_UI {

const char* const TutoGachaListScene::kClassName[] = {"TutoGachaListScene", "PartsTouchPointer"};
const LoadFunc TutoGachaListScene::kLoadFunc[] = {
    &loaderFunc<TutoGachaListSceneLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo TutoGachaListScene::kLoaderInfo = {2, TutoGachaListScene::kClassName, TutoGachaListScene::kLoadFunc, true, true};

TutoGachaListScene* TutoGachaListScene::create() { return createNode<TutoGachaListScene>(); }

}  // namespace N_UI
