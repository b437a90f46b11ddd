#include "UI/Village/VillageScene.h"

#include "UI/GaugeSpriteLoader.h"
#include "UI/QZScrollView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Village/FountainIcon.h"
#include "UI/Village/VillageIcon.h"
#include "UI/Village/VillageView.h"

namespace N_UI {

const char* const VillageScene::kClassName[] = {"VillageScene", "VillageView", "ShieldLayer", "FountainIcon", "VillageIcon", "GaugeSprite", "QZScrollView"};
const LoadFunc VillageScene::kLoadFunc[] = {
    &loaderFunc<VillageSceneLoader>,
    &loaderFunc<VillageViewLoader>,
    &loaderFunc<ShieldLayerLoader>,
    &loaderFunc<FountainIconLoader>,
    &loaderFunc<VillageIconLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<QZScrollViewLoader>,
};
const LoaderInfo VillageScene::kLoaderInfo = {7, VillageScene::kClassName, VillageScene::kLoadFunc, false, true};

VillageScene* VillageScene::create() { return createNode<VillageScene>(); }

}  // namespace N_UI
