#pragma once
// The base of list cells. Least form: the type that batch cell loading hands out; the list
// subsystem completes it.
#include "engine/scene/Layer.h"

namespace N_UI {

class Item : public engine::Layer {
public:
    static Item* create();
};

}  // namespace N_UI
