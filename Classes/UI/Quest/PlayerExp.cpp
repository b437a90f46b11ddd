#include "UI/Quest/PlayerExp.h"

#include "UI/GaugeSpriteLoader.h"
#include "UI/Village/VillageUnlockDlg.h"

namespace N_UI {

const char* const PlayerExp::kClassName[] = {"PlayerExp", "GaugeSprite", "VillageUnlockDlg"};
const LoadFunc PlayerExp::kLoadFunc[] = {
    &loaderFunc<PlayerExpLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<VillageUnlockDlgLoader>,
};
const LoaderInfo PlayerExp::kLoaderInfo = {3, PlayerExp::kClassName, PlayerExp::kLoadFunc, false, true};

PlayerExp* PlayerExp::create() { return createNode<PlayerExp>(); }

}  // namespace N_UI
