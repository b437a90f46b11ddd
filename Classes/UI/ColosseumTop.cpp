/*
 * Pairs the arena top screen's layout class names with their loaders by index, with the count 2
 * covering both arrays, and provides its factory.
 */
#include "UI/ColosseumTop.h"

#include "UI/GaugeSpriteLoader.h"

namespace N_UI {

const char* const ColosseumTop::kClassName[] = {"ColosseumTop", "GaugeSprite"};
const LoadFunc ColosseumTop::kLoadFunc[] = {&loaderFunc<ColosseumTopLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo ColosseumTop::kLoaderInfo = {2, ColosseumTop::kClassName, ColosseumTop::kLoadFunc, true, true};

ColosseumTop* ColosseumTop::create() { return createNode<ColosseumTop>(); }

}  // namespace N_UI
