#include "UI/Gacha/GachaListScene.h"

#include "UI/Gacha/GachaListView.h"

namespace N_UI {

const char* const GachaListScene::kClassName[] = {"GachaListScene", "GachaListView"};
const LoadFunc GachaListScene::kLoadFunc[] = {
    &loaderFunc<GachaListSceneLoader>,
    &loaderFunc<GachaListViewLoader>,
};
const LoaderInfo GachaListScene::kLoaderInfo = {2, GachaListScene::kClassName, GachaListScene::kLoadFunc, true, true};

GachaListScene* GachaListScene::create() { return createNode<GachaListScene>(); }

}  // namespace N_UI
