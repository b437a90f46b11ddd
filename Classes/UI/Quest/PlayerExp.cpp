#include "UI/Quest/PlayerExp.h"

#include "UI/GaugeSpriteLoader.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const PlayerExp::kClassName[] = {"PlayerExp", "GaugeSprite", "VillageUnlockDlg"};
const LoadFunc PlayerExp::kLoadFunc[] = {
    &loaderFunc<PlayerExpLoader>,
    &loaderFunc<GaugeSpriteLoader>,
    &loaderFunc<VillageUnlockDlgLoader>,
};
const LoaderInfo PlayerExp::kLoaderInfo = {3, PlayerExp::kClassName, PlayerExp::kLoadFunc, false, true};

PlayerExp* PlayerExp::create() { return createNode<PlayerExp>(); }

PlayerExp::~PlayerExp() { engine::safeRelease(m_result); }

void PlayerExp::initialize(int kind) { m_calls.push_back("initialize " + std::to_string(kind)); }

void PlayerExp::load(engine::Dictionary* result, const LoaderInfo2*) {
    m_calls.push_back("load");
    engine::assignRetained(m_result, result);
}

}  // namespace N_UI
