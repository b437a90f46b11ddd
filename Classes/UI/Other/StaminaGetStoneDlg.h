/*
 * Declares a dialog that reports one answer: the opener sets a callback, and pressed passes it the
 * button's tag and closes the dialog. Without a callback a press merely closes it.
 */
#pragma once
// The small dialog after the first exchange: a button of non-zero tag asks to use the new fruit.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class StaminaGetStoneDlg : public DataLayer, public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static StaminaGetStoneDlg* create();
    // The target is stored without a retain, so it has to stay alive until the dialog has closed,
    // or be cleared by passing null for both. A second call replaces the first receiver.
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void btnPressed(engine::Object* sender, unsigned int event);
    void pressed(int tag) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
};

class StaminaGetStoneDlgLoader : public LayerLoaderOf<StaminaGetStoneDlgLoader, StaminaGetStoneDlg> {};

}  // namespace N_UI
