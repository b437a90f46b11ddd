#pragma once
// A dialog with an extra close button on a background sized to its texts, optionally with a
// long, left-aligned comment. Its callback receives the pressed button's tag, 0 for the back key.
#include "UI/Dialog.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"

namespace engine {
class ControlButton;
}

namespace N_UI {

class CloseModalDlg : public Dialog {
public:
    // The layout "CloseModalDlg" with its root class.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    // The long comment's box width and font size.
    static constexpr float kAbilityWidth = 280;
    static constexpr float kAbilityFontSize = 12;

    CloseModalDlg();
    ~CloseModalDlg() override;
    static CloseModalDlg* create();
    static void show(const char* title, const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                     const char* ok, const char* cancel, bool okShown);
    // The same with the comment as a long, left-aligned text.
    static void showAbility(const char* title, const char* comment, engine::SEL_CallFuncI member,
                            engine::Object* target, const char* ok, const char* cancel, bool okShown);
    static CloseModalDlg* build();

    void setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void initialize(const char* comment, const char* ok, const char* cancel, const char* title) override;
    // The dialog's fit, then the background around the texts and the close button at its corner.
    void sizeToFit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClickedDlg() override;
    virtual void btnPressed(engine::Object* sender, unsigned int event);
    // The comment becomes a 280-point-wide, left-aligned label of the comment text (the other
    // arguments are not used).
    void setAbilityComment(const char* title, const char* comment, bool okShown);

    engine::ControlButton* getBtnClose() const { return m_btnClose; }
    engine::Scale9Sprite* getBg() const { return m_bg; }

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_member = nullptr;
    engine::ControlButton* m_btnClose = nullptr;
    engine::Scale9Sprite* m_bg = nullptr;
};

}  // namespace N_UI
