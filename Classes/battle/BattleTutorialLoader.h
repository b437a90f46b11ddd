#pragma once
// The layout root "BattleTutorial" made as a voskbattle::BattleTutorial.
#include "UI/CCBAnimationLayerLoader.h"
#include "UI/LayerLoaderOf.h"
#include "battle/BattleTutorial.h"

namespace voskbattle {

class BattleTutorialLoader
    : public N_UI::LayerLoaderOf<BattleTutorialLoader, BattleTutorial, CCBAnimationLayerLoader> {};

}  // namespace voskbattle
