#pragma once
// A dialog with a one-line text entry: its callback receives the pressed button's tag and the
// entered text (0 and "" for the back key).
#include <string>

#include "UI/Dialog.h"
#include "UI/LoaderInfo.h"
#include "engine/widgets/EditBoxDelegate.h"

namespace engine {
class EditBox;
}

namespace N_UI {

class EditModalDlg : public Dialog, public engine::EditBoxDelegate {
public:
    // The layout "EditModalDlg" with its root class.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kFieldPicture = "00_frm_id_wh.png";
    static const int kDefaultInputLimit = 8;
    static const int kEditTouchPriority = -134;
    static const int kFontSize = 14;

    typedef void (engine::Object::*SEL_EditResult)(int tag, const std::string& text);

    ~EditModalDlg() override;
    static EditModalDlg* create();
    // The prompt shows as the comment; a null default text leaves the field empty.
    static void show(const char* prompt, SEL_EditResult member, engine::Object* target, const char* ok,
                     const char* cancel, int length, const char* defaultText);
    static EditModalDlg* build();

    void setCallback(SEL_EditResult member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    // The dialog's texts, then the field (hidden until "Intro" ends).
    void initialize(const char* comment, const char* ok, const char* cancel);
    void initialize(const char* comment, const char* ok, const char* cancel, const char* title) override;
    // The most characters the caller allows; the field itself takes any length.
    void setInputLimit(int length);
    int getInputLimit() const { return m_inputLimit; }
    void setDefaultText(const char* text);
    engine::EditBox* getEditBox() const { return m_editBox; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    virtual void btnPressed(engine::Object* sender, unsigned int event);
    void keyBackClickedDlg() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

private:
    void answerWithText(int tag, const std::string& text);

    engine::EditBox* m_editBox = nullptr;
    engine::Object* m_target = nullptr;
    SEL_EditResult m_member = nullptr;
    int m_inputLimit = kDefaultInputLimit;
};

}  // namespace N_UI

#define editresult_selector(_SELECTOR) static_cast<N_UI::EditModalDlg::SEL_EditResult>(&_SELECTOR)
