#include "UI/Gacha/GachaGetUnit.h"

#include "UI/BaseScene.h"
#include "UI/Unit/UnitDetail.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace N_UI {

const char* const GachaGetUnit::kClassName[] = {"GachaGetUnit"};
const LoadFunc GachaGetUnit::kLoadFunc[] = {&loaderFunc<GachaGetUnitLoader>};
const LoaderInfo GachaGetUnit::kLoaderInfo = {1, GachaGetUnit::kClassName, GachaGetUnit::kLoadFunc, false, false};

GachaGetUnit* GachaGetUnit::create() { return createNode<GachaGetUnit>(); }

GachaGetUnit::~GachaGetUnit() { engine::safeRelease(m_data); }

void GachaGetUnit::onEnter() {
    DataLayer::onEnter();
    setTouchEnabled(true);
}

void GachaGetUnit::load(engine::Dictionary* data, const LoaderInfo2*) {
    if (data) data->retain();
    engine::safeRelease(m_data);
    m_data = data;
}

bool GachaGetUnit::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool claimed = DataLayer::ccTouchBegan(touch, event);
    goNext();
    return claimed;
}

void GachaGetUnit::ccTouchesBegan(engine::Set* touches, engine::Event* event) {
    DataLayer::ccTouchesBegan(touches, event);
    goNext();
}

void GachaGetUnit::goNext() {
    if (m_done) return;
    auto* uids = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey("unit_uids")) : nullptr;
    auto* uid = uids && uids->count() > 0 ? dynamic_cast<engine::String*>(uids->objectAtIndex(0)) : nullptr;
    auto* detail = uid ? dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo)) : nullptr;
    BaseScene* host = BaseScene::get();
    if (!detail || !host) return;
    m_done = true;
    detail->load(nullptr, UnitDetail::kMine, engine::String::create(uid->getCString()), nullptr, nullptr, nullptr, 0, 0, "0");
    host->replaceFullScreenLayerToLayer(detail, true, false);
}

}  // namespace N_UI
