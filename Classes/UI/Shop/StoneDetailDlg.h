#pragma once
// The held-stones dialog of the shop: the bought and the granted stones. Its close button takes
// touches once its opening timeline has ended.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class ControlButton;

class StoneDetailDlg : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_StoneDetailDlg";

    static StoneDetailDlg* create();
    ~StoneDetailDlg() override;

    void setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    void initialize(int) override {}
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    // The close callback with tag, then the dialog leaves the host scene.
    void pressed(int tag) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* getBuyStone() const { return m_buyStone; }
    engine::Node* getFreeStone() const { return m_freeStone; }
    ControlButton* getBtnClose() const { return m_btnClose; }

private:
    engine::Node* m_buyStone = nullptr;
    engine::Node* m_freeStone = nullptr;
    ControlButton* m_btnClose = nullptr;
    engine::Object* m_target = nullptr;  // not retained: the shop outlives its dialog
    engine::SEL_CallFuncI m_member = nullptr;
};

class StoneDetailDlgLoader : public LayerLoaderOf<StoneDetailDlgLoader, StoneDetailDlg> {};

}  // namespace N_UI
