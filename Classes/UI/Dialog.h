#pragma once
// The base of the game's pop-up dialogs. Headless: only what the screens' back-key routing
// needs; the dialog issue completes the class (layout members, "Intro", buttons).
#include "UI/Layer.h"

namespace N_UI {

class Dialog : public Layer {
public:
    // The back key while this dialog is on top.
    virtual void keyBackClickedDlg() {}
};

}  // namespace N_UI
