#pragma once
// The start (title) screen.
#include "UI/DataLayer.h"

namespace engine {
class Scene;
}

namespace N_UI {

class StartScene : public DataLayer {
public:
    static StartScene* create();
    // A new scene holding the start screen from "Start.ccbi". Autoreleased.
    static engine::Scene* scene();

    // Switches the account-transfer dialogs: 0 the input state, 4 the failure dialog, 5 the
    // completion dialog. Least form: the type shown is kept; the dialogs come with this screen.
    virtual void changeDlg(int type) { m_dlgType = type; }
    int getDlgType() const { return m_dlgType; }

private:
    int m_dlgType = 0;

    StartScene() = default;
};

}  // namespace N_UI
