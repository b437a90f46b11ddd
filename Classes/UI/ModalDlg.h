#pragma once
// The yes/no or OK dialog used throughout the game: its callback receives the pressed button's
// tag, 0 for the back key. Opened by the static show operations in one call.
#include "UI/Dialog.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"

namespace engine {
class Node;
}

namespace N_UI {

class ModalDlg : public Dialog {
public:
    // The layout "ModalDlg" with its root class.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static ModalDlg* create();
    // Null texts keep the layout's; no cancel text gives one centred OK button.
    static void show(const char* comment, engine::SEL_CallFuncI member, engine::Object* target, const char* ok,
                     const char* cancel);
    static void show(const char* title, const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                     const char* ok, const char* cancel);
    // One OK button on the grey background.
    static void showBtnGray(const char* comment, engine::SEL_CallFuncI member, engine::Object* target, const char* ok);
    // The bright frame with a black title and a dark-brown comment.
    static void showBright(const char* title, const char* comment, engine::SEL_CallFuncI member,
                           engine::Object* target, const char* ok, const char* cancel);
    // On `layer` (at half its size) instead of the host scene; the callback removes it.
    static void showBattle(engine::Node* layer, const char* comment, engine::SEL_CallFuncI member,
                           engine::Object* target, const char* ok, const char* cancel);
    // The layout of these dialogs; null when it cannot be read.
    static ModalDlg* build();

    // The target is not retained: it is the screen that opened the dialog.
    void setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    virtual void btnPressed(engine::Object* sender, unsigned int event);
    void keyBackClickedDlg() override;

protected:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_member = nullptr;
};

}  // namespace N_UI
