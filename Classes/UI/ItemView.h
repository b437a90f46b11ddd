#pragma once
// The item view list. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class ItemView : public engine::Layer {
public:
    static ItemView* create();
};

class ItemViewLoader : public LayerLoaderOf<ItemViewLoader, ItemView> {};

}  // namespace N_UI
