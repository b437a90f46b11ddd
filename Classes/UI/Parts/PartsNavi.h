#pragma once
// The tutorial guide character. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class PartsNavi : public engine::Layer {
public:
    static PartsNavi* create();
};

class PartsNaviLoader : public LayerLoaderOf<PartsNaviLoader, PartsNavi> {};

}  // namespace N_UI
