#pragma once
// The dialog that announces the village opening. Least form: the class its layouts name; its own subsystem completes it.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace N_UI {

class VillageUnlockDlg : public engine::Layer {
public:
    static VillageUnlockDlg* create();
};

class VillageUnlockDlgLoader : public LayerLoaderOf<VillageUnlockDlgLoader, VillageUnlockDlg> {};

}  // namespace N_UI
