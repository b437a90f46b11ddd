#include "UI/Gacha/GachaGetUnit.h"

#include "UI/BaseScene.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const GachaGetUnit::kClassName[] = {"GachaGetUnit"};
const LoadFunc GachaGetUnit::kLoadFunc[] = {&loaderFunc<GachaGetUnitLoader>};
const LoaderInfo GachaGetUnit::kLoaderInfo = {1, GachaGetUnit::kClassName, GachaGetUnit::kLoadFunc, false, false};

GachaGetUnit* GachaGetUnit::create() { return createNode<GachaGetUnit>(); }

bool GachaGetUnit::init() {
    if (!AnimDataLayer::init()) return false;
    setTouchMode(engine::kTouchesOneByOne);
    return true;
}

GachaGetUnit::~GachaGetUnit() { engine::safeRelease(m_data); }

void GachaGetUnit::load(engine::Dictionary* data, const LoaderInfo2*) { engine::assignRetained(m_data, data); }

void GachaGetUnit::onEnter() {
    AnimDataLayer::onEnter();
    setTouchEnabled(true);
}

void GachaGetUnit::ccTouchEnded(engine::Touch*, engine::Event*) {
    BaseScene* host = BaseScene::get();
    if (m_closed || !host) return;
    m_closed = true;
    host->popFullScreenLayer(true, false);
}

}  // namespace N_UI
