#include "UI/Unit/UnitCaching/UnitCaching.h"

namespace N_UI {

const char* const UnitCaching::kClassName[] = {"UnitCaching"};
const LoadFunc UnitCaching::kLoadFunc[] = {&loaderFunc<UnitCachingLoader>};
const LoaderInfo UnitCaching::kLoaderInfo = {1, UnitCaching::kClassName, UnitCaching::kLoadFunc, true, true};

UnitCaching* UnitCaching::create() { return createNode<UnitCaching>(); }

}  // namespace N_UI
