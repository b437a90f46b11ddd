#pragma once
// The one host scene with its stack of modal dialogs. Headless: only the dialog bookkeeping the
// services need; the screen framework completes the scene (bars, layer stack, transitions).
#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace N_UI {

class BaseScene : public engine::Object {
public:
    // A new host scene that becomes the current one (the previous one is forgotten).
    static BaseScene* create();
    // The host scene while it exists, else null.
    static BaseScene* get();

    ~BaseScene() override;

    // True while the scene shows a modal dialog.
    bool isShowDialog() const { return !m_dialogs.empty(); }
    // Shows dialog modally on top of the others (retained) and disables the bars.
    void addModalDlg(engine::Object* dialog);
    // Closes the topmost modal dialog and enables the bars again.
    void removeModalDlg();
    size_t modalDlgCount() const { return m_dialogs.size(); }
    bool areBarsEnabled() const { return m_barsEnabled; }

private:
    BaseScene() = default;
    std::vector<engine::Object*> m_dialogs;
    bool m_barsEnabled = true;
};

}  // namespace N_UI
