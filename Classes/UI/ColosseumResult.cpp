/*
 * Registers the node classes that the result screen's layout may name, each with the loader that
 * creates it, and provides the screen's factory.
 */
#include "UI/ColosseumResult.h"

#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/VillageUnlockDlg.h"

namespace N_UI {

const char* const ColosseumResult::kClassName[] = {"ColosseumResult", "UnitItem", "BatchNode", "GaugeSprite", "VillageUnlockDlg"};
const LoadFunc ColosseumResult::kLoadFunc[] = {
    &loaderFunc<ColosseumResultLoader>,
    &loaderFunc<UnitItemLoader>,
    &loaderFunc<BatchNodeLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<VillageUnlockDlgLoader>,
};
// The 5 has to match the length of both arrays, whose entries pair up by index.
const LoaderInfo ColosseumResult::kLoaderInfo = {5, ColosseumResult::kClassName, ColosseumResult::kLoadFunc, true, true};

ColosseumResult* ColosseumResult::create() { return createNode<ColosseumResult>(); }

}  // namespace N_UI
