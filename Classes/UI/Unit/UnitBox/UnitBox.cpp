#include "UI/Unit/UnitBox/UnitBox.h"

namespace N_UI {

const char* const UnitBox::kClassName[] = {"UnitBox"};
const LoadFunc UnitBox::kLoadFunc[] = {&loaderFunc<UnitBoxLoader>};
const LoaderInfo UnitBox::kLoaderInfo = {1, UnitBox::kClassName, UnitBox::kLoadFunc, true, true};

UnitBox* UnitBox::create() { return createNode<UnitBox>(); }

}  // namespace N_UI
