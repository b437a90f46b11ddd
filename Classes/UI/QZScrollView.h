#pragma once
// The elastic scroll view. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class QZScrollView : public engine::Layer {
public:
    static QZScrollView* create();
};

class QZScrollViewLoader : public LayerLoaderOf<QZScrollViewLoader, QZScrollView> {};

}  // namespace N_UI
