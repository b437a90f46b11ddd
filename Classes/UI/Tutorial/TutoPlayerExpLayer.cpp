#include "UI/Tutorial/TutoPlayerExpLayer.h"

#include "UI/GaugeSpriteLoader.h"

namespace N_UI {

const char* const TutoPlayerExpLayer::kClassName[] = {"TutoPlayerExpLayer", "GaugeSprite"};
const LoadFunc TutoPlayerExpLayer::kLoadFunc[] = {
    &loaderFunc<TutoPlayerExpLayerLoader>,
    &loaderFunc<GaugeSpriteLoader>,
};
const LoaderInfo TutoPlayerExpLayer::kLoaderInfo = {2, TutoPlayerExpLayer::kClassName, TutoPlayerExpLayer::kLoadFunc, false, true};

TutoPlayerExpLayer* TutoPlayerExpLayer::create() { return createNode<TutoPlayerExpLayer>(); }

}  // namespace N_UI
