#include "UI/Quest/UnitExp.h"

#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const UnitExp::kClassName[] = {"UnitExp", "UnitItem", "BatchNode", "GaugeSprite"};
const LoadFunc UnitExp::kLoadFunc[] = {
    &loaderFunc<UnitExpLoader>,
    &loaderFunc<UnitItemLoader>,
    &loaderFunc<BatchNodeLoader>,
    &loaderFunc<GaugeSpriteLoader>,
};
const LoaderInfo UnitExp::kLoaderInfo = {4, UnitExp::kClassName, UnitExp::kLoadFunc, true, true};

UnitExp* UnitExp::create() { return createNode<UnitExp>(); }

UnitExp::~UnitExp() { engine::safeRelease(m_result); }

void UnitExp::initialize(int kind) { m_calls.push_back("initialize " + std::to_string(kind)); }

void UnitExp::load(engine::Dictionary* result, const LoaderInfo2*) {
    m_calls.push_back("load");
    engine::assignRetained(m_result, result);
}

}  // namespace N_UI
