#pragma once
// The accessory list's sale dialog, in one of two forms on panels of the same layout: the
// confirmation before the request (name, price, thumbnail, OK and Cancel) and the completion after
// the answer (name and price, the gold before and after, one centred OK, sound effect 92). A button
// or the back key reports the button's tag to the callback, then the dialog closes.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class ControlButton;

class AccessorySaleDlg : public DataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kConfirmTag = 1;
    static constexpr int kDoneSe = 92;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static AccessorySaleDlg* create();
    ~AccessorySaleDlg() override;

    void onEnter() override;
    void onExit() override;
    void keyBackClickedDlg() override;
    void pressed(int tag) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    // The target is not retained: the accessory list outlives the dialog.
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_callback = selector;
        m_target = target;
    }
    // Amounts are decimal texts.
    void showConfirmDlg(const std::string& name, const std::string& price, const std::string& accessoryId,
                        const std::string& rarity);
    void showCompleteDlg(const std::string& name, const std::string& price, const std::string& before,
                         const std::string& after);
    void btnPressed(engine::Object* sender, unsigned int event);

    // "1,234,567" from "1234567".
    static std::string commas(const std::string& digits);

    engine::Node* member(const std::string& name) const;
    ControlButton* okButton() const { return m_btnOK; }
    ControlButton* cancelButton() const { return m_btnCancel; }

public:
    AccessorySaleDlg() = default;

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_callback = nullptr;
    bool m_hostTouchWasOn = false;
    engine::Node* m_saleConfirmDlg = nullptr;
    engine::Node* m_confirmMsg = nullptr;
    engine::Node* m_confirmPrice = nullptr;
    engine::Node* m_pictPos = nullptr;
    engine::Node* m_saleCompleteDlg = nullptr;
    engine::Node* m_completeMsg = nullptr;
    engine::Node* m_beforeMoney = nullptr;
    engine::Node* m_afterMoney = nullptr;
    ControlButton* m_btnOK = nullptr;
    ControlButton* m_btnCancel = nullptr;
};

class AccessorySaleDlgLoader : public LayerLoaderOf<AccessorySaleDlgLoader, AccessorySaleDlg> {};

}  // namespace N_UI
