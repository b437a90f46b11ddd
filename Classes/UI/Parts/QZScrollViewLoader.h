#pragma once
// Layouts name the elastic scroll view "QZScrollView": the engine's scroll-view loader making it.
#include "UI/LayerLoaderOf.h"
#include "UI/Parts/QZScrollView.h"
#include "engine/layout/LayoutScrollViewLoader.h"

namespace N_UI {

class QZScrollViewLoader : public LayerLoaderOf<QZScrollViewLoader, QZScrollView, engine::LayoutScrollViewLoader> {};

}  // namespace N_UI
