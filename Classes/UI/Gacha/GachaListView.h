#pragma once
// The lottery list's view. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class GachaListView : public engine::Layer {
public:
    static GachaListView* create();
};

class GachaListViewLoader : public LayerLoaderOf<GachaListViewLoader, GachaListView> {};

}  // namespace N_UI
