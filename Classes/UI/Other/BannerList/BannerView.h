#pragma once
// One banner of the home screen. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class BannerView : public engine::Layer {
public:
    static BannerView* create();
};

class BannerViewLoader : public LayerLoaderOf<BannerViewLoader, BannerView> {};

}  // namespace N_UI
