#include "UI/Tutorial/TutoQuestAreaLayer.h"

#include "UI/ItemView.h"

namespace N_UI {

const char* const TutoQuestAreaLayer::kClassName[] = {"TutoQuestAreaLayer", "ItemView"};
const LoadFunc TutoQuestAreaLayer::kLoadFunc[] = {
    &loaderFunc<TutoQuestAreaLayerLoader>,
    &loaderFunc<ItemViewLoader>,
};
const LoaderInfo TutoQuestAreaLayer::kLoaderInfo = {2, TutoQuestAreaLayer::kClassName, TutoQuestAreaLayer::kLoadFunc, true, true};

TutoQuestAreaLayer* TutoQuestAreaLayer::create() { return createNode<TutoQuestAreaLayer>(); }

}  // namespace N_UI
