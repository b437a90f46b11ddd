#pragma once
// The village's map view. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class VillageView : public engine::Layer {
public:
    static VillageView* create();
};

class VillageViewLoader : public LayerLoaderOf<VillageViewLoader, VillageView> {};

}  // namespace N_UI
