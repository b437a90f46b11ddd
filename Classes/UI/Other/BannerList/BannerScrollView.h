#pragma once
// The home screen's banner scroller. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class BannerScrollView : public engine::Layer {
public:
    static BannerScrollView* create();
};

class BannerScrollViewLoader : public LayerLoaderOf<BannerScrollViewLoader, BannerScrollView> {};

}  // namespace N_UI
