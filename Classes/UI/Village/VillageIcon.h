#pragma once
// A building of the village. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class VillageIcon : public engine::Layer {
public:
    static VillageIcon* create();
};

class VillageIconLoader : public LayerLoaderOf<VillageIconLoader, VillageIcon> {};

}  // namespace N_UI
