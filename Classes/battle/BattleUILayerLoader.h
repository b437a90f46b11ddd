#pragma once
// The layout root "BattleUILayer" made as a voskbattle::BattleUILayer.
#include "UI/LayerLoaderOf.h"
#include "battle/BattleUILayer.h"

namespace voskbattle {

class BattleUILayerLoader : public N_UI::LayerLoaderOf<BattleUILayerLoader, BattleUILayer> {};

}  // namespace voskbattle
