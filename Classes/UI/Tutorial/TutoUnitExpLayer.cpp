#include "UI/Tutorial/TutoUnitExpLayer.h"

#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const TutoUnitExpLayer::kClassName[] = {"TutoUnitExpLayer"};
const LoadFunc TutoUnitExpLayer::kLoadFunc[] = {&loaderFunc<TutoUnitExpLayerLoader>};
const LoaderInfo TutoUnitExpLayer::kLoaderInfo = {1, TutoUnitExpLayer::kClassName, TutoUnitExpLayer::kLoadFunc, true, true};

TutoUnitExpLayer* TutoUnitExpLayer::create() { return createNode<TutoUnitExpLayer>(); }

TutoUnitExpLayer::~TutoUnitExpLayer() { engine::safeRelease(m_record); }

void TutoUnitExpLayer::load(engine::Dictionary* record, const LoaderInfo2*) { assignRetained(m_record, record); }

}  // namespace N_UI
