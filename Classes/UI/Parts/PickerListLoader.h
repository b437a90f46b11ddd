#pragma once
// Layouts name the drum roll's content "PickerList".
#include "UI/LayerLoaderOf.h"
#include "UI/Parts/PickerList.h"

namespace N_UI {

class PickerListLoader : public LayerLoaderOf<PickerListLoader, PickerList> {};

}  // namespace N_UI
