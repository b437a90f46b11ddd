#pragma once
// The drop-rate and received-items list dialog. Least form: the dialog the stone lottery opens for
// its drop rates; closing calls the callback with the button's tag and removes the dialog. Its own
// issue completes the texts.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class GachaProbabilityDlg : public DataLayer, public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static GachaProbabilityDlg* create();
    ~GachaProbabilityDlg() override;

    void initialize(int kind) override { m_kind = kind; }
    int getKind() const { return m_kind; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    engine::Dictionary* getData() const { return m_data; }
    void setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    void pressed(int tag) override;
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    int m_kind = 0;
    engine::Dictionary* m_data = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_member = nullptr;
};

class GachaProbabilityDlgLoader : public LayerLoaderOf<GachaProbabilityDlgLoader, GachaProbabilityDlg> {};

}  // namespace N_UI
