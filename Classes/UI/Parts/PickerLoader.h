#pragma once
// Layouts name the drum-roll picker "Picker" (a plain node loader).
#include "UI/LayerLoaderOf.h"
#include "UI/Parts/Picker.h"
#include "engine/layout/LayoutNodeLoader.h"

namespace N_UI {

class PickerLoader : public LayerLoaderOf<PickerLoader, Picker, engine::LayoutNodeLoader> {};

}  // namespace N_UI
