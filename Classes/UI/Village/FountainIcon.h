#pragma once
// The village fountain. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class FountainIcon : public engine::Layer {
public:
    static FountainIcon* create();
};

class FountainIconLoader : public LayerLoaderOf<FountainIconLoader, FountainIcon> {};

}  // namespace N_UI
