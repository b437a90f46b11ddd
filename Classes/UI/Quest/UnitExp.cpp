#include "UI/Quest/UnitExp.h"

#include "UI/BatchNodeLoader.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Unit/UnitItem.h"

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

}  // namespace N_UI
