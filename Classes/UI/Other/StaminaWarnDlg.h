#pragma once
// The question before a stamina fruit is used: the fruit count and, with the stamina already
// full, a warning and an OK button that cannot be pressed. Answers the opener with the pressed
// button's tag and closes itself.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class StaminaWarnDlg : public DataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_StaminaWarnDlg";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static StaminaWarnDlg* create();
    StaminaWarnDlg() = default;
    ~StaminaWarnDlg() override;

    void pressed(int tag) override;
    // 0: the stamina is full.
    void initialize(int notFull) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::Node* getCount() const { return m_count; }
    engine::Node* getWarning() const { return m_warning; }
    engine::Node* getBtnOk() const { return m_btnOk; }

private:
    engine::Node* m_count = nullptr;
    engine::Node* m_warning = nullptr;
    engine::Node* m_btnOk = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
};

class StaminaWarnDlgLoader : public LayerLoaderOf<StaminaWarnDlgLoader, StaminaWarnDlg> {};

}  // namespace N_UI
