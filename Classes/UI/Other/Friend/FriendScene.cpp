#include "UI/Other/Friend/FriendScene.h"

namespace N_UI {

const char* const FriendScene::kClassName[] = {"FriendScene"};
const LoadFunc FriendScene::kLoadFunc[] = {&loaderFunc<FriendSceneLoader>};
const LoaderInfo FriendScene::kLoaderInfo = {1, FriendScene::kClassName, FriendScene::kLoadFunc, true, true};

FriendScene* FriendScene::create() { return createNode<FriendScene>(); }

}  // namespace N_UI
