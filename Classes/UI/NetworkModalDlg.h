#pragma once
// The network error dialog: the network panel with a result callback (the pressed button's tag,
// 0 for the back key), closing after the callback unless told to stay. It is built from the
// "ModalDlg" layout, whose root its own loader makes a NetworkModalDlg.
#include "UI/NetworkDialog.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"

namespace N_UI {

class NetworkModalDlg : public NetworkDialog {
public:
    // The layout shared with the host scene's dialog ("ModalDlg"), its root made a NetworkModalDlg.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    // Tags the layout gives the OK and the cancel button; the back key reports 0.
    static constexpr int kFirstButton = 1;
    static constexpr int kSecondButton = 0;

    ~NetworkModalDlg() override;
    static NetworkModalDlg* create();
    // Null button texts keep the layout's own; with noClose the dialog stays open after a button
    // or the back key. The dialog shown, or null when it could not be built or shown.
    static NetworkModalDlg* show(const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                                 const char* ok, const char* cancel, bool noClose);
    static NetworkModalDlg* show(const char* title, const char* comment, engine::SEL_CallFuncI member,
                                 engine::Object* target, const char* ok, const char* cancel, bool noClose);
    static NetworkModalDlg* build();

    // The target is retained while the dialog lives (controllers answer after their screen went).
    void setCallback(engine::SEL_CallFuncI member, engine::Object* target);
    void setNoClose(bool noClose) { m_noClose = noClose; }
    bool isNoClose() const { return m_noClose; }
    engine::Object* getTarget() const { return m_target; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    // Only the topmost network dialog of its scene answers the key.
    void keyBackClicked() override;

private:
    void answer(int tag);

    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_member = nullptr;
    bool m_noClose = false;
};

}  // namespace N_UI
