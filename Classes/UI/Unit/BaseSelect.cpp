#include "UI/Unit/BaseSelect.h"

namespace N_UI {

const char* const BaseSelect::kClassName[] = {"BaseSelect"};
const LoadFunc BaseSelect::kLoadFunc[] = {&loaderFunc<BaseSelectLoader>};
const LoaderInfo BaseSelect::kLoaderInfo = {1, BaseSelect::kClassName, BaseSelect::kLoadFunc, true, true};

BaseSelect* BaseSelect::create() { return createNode<BaseSelect>(); }

}  // namespace N_UI
