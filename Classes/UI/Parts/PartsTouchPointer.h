#pragma once
// The tutorial's touch pointer. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class PartsTouchPointer : public engine::Layer {
public:
    static PartsTouchPointer* create();
};

class PartsTouchPointerLoader : public LayerLoaderOf<PartsTouchPointerLoader, PartsTouchPointer> {};

}  // namespace N_UI
