#include "UI/ColosseumResult.h"

#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const ColosseumResult::kClassName[] = {"ColosseumResult", "UnitItem", "BatchNode", "GaugeSprite", "VillageUnlockDlg"};
const LoadFunc ColosseumResult::kLoadFunc[] = {
    &loaderFunc<ColosseumResultLoader>,
    &loaderFunc<UnitItemLoader>,
    &loaderFunc<BatchNodeLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<VillageUnlockDlgLoader>,
};
const LoaderInfo ColosseumResult::kLoaderInfo = {5, ColosseumResult::kClassName, ColosseumResult::kLoadFunc, true, true};

ColosseumResult* ColosseumResult::create() { return createNode<ColosseumResult>(); }

ColosseumResult::~ColosseumResult() { engine::safeRelease(m_result); }

void ColosseumResult::initialize(int kind) { m_calls.push_back("initialize " + std::to_string(kind)); }

void ColosseumResult::load(engine::Dictionary* result, const LoaderInfo2*) {
    m_calls.push_back("load");
    engine::assignRetained(m_result, result);
}

}  // namespace N_UI
