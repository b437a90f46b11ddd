#include "UI/Gacha/GachaProbabilityDlg.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "engine/base/Dictionary.h"

namespace N_UI {

const char* const GachaProbabilityDlg::kClassName[] = {"GachaProbabilityDlg"};
const LoadFunc GachaProbabilityDlg::kLoadFunc[] = {&loaderFunc<GachaProbabilityDlgLoader>};
const LoaderInfo2 GachaProbabilityDlg::kLoaderInfo = {1, GachaProbabilityDlg::kClassName,
                                                      GachaProbabilityDlg::kLoadFunc};

GachaProbabilityDlg* GachaProbabilityDlg::create() { return createNode<GachaProbabilityDlg>(); }

GachaProbabilityDlg::~GachaProbabilityDlg() { engine::safeRelease(m_data); }

engine::SEL_CCControlHandler GachaProbabilityDlg::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                const char* name) {
    if (target == this && std::strcmp(name, "btnPressed") == 0)
        return cccontrol_selector(GachaProbabilityDlg::btnPressed);
    return nullptr;
}

void GachaProbabilityDlg::load(engine::Dictionary* data, const LoaderInfo2*) {
    if (data) data->retain();
    engine::safeRelease(m_data);
    m_data = data;
}

void GachaProbabilityDlg::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    pressed(node ? node->getTag() : 0);
}

void GachaProbabilityDlg::pressed(int tag) {
    retain();
    autorelease();
    if (m_target && m_member) (m_target->*m_member)(tag);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(this);
}

}  // namespace N_UI
