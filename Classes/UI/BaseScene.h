#pragma once
// The one host scene with its stack of modal dialogs. Headless: only the dialog bookkeeping the
// services need; the screen framework completes the scene (bars, layer stack, transitions).
#include <cstddef>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace N_UI {

class DataLayer;

class BaseScene : public engine::Layer {
public:
    // Scene numbers; the footer buttons use the same numbers.
    enum EScene { kSceneHome = 0, kSceneQuest, kSceneUnit, kSceneVillage, kSceneShop, kSceneSummon };
    typedef EScene EBtn;

    // Start state of the next host scene.
    static int sInitScene;
    static int sInitLayer;
    static bool sIsShowH;
    static bool sIsShowF;

    // A new host scene that becomes the current one (the previous one is forgotten).
    static BaseScene* create();
    // A new scene holding a new host scene.
    static engine::Scene* scene();
    // The host scene while it exists, else null.
    static BaseScene* get();

    ~BaseScene() override;

    // True while the scene shows a modal dialog.
    bool isShowDialog() const { return !m_dialogs.empty(); }
    // Shows dialog modally on top of the others (retained) and disables the bars.
    void addModalDlg(engine::Object* dialog);
    // The same for a dialog node: placed at the scene's centre at zOrder, on stage with the scene.
    void addModalDlg(engine::Node* dialog, int zOrder);
    // Closes the topmost modal dialog; the bars are enabled again once none is left.
    void removeModalDlg();
    // Closes that dialog only (the others stay).
    void removeModalDlg(engine::Object* dialog);
    size_t modalDlgCount() const { return m_dialogs.size(); }
    // The topmost dialog (the one the back key goes to), or null.
    engine::Object* getModalDlg() const { return m_dialogs.empty() ? nullptr : m_dialogs.back(); }
    bool areBarsEnabled() const { return m_barsEnabled; }

    // Replaces the running scene by a new host scene that opens scene's screen number layer,
    // with a 1-second fade. The content scale becomes 2 on screens wider than 320, else 1.
    static void replaceScene(EScene scene, int layer, bool showHeader, bool showFooter);

    // Shows button as the selected footer button.
    void changeButton(EBtn button) { m_selectedButton = button; }
    int getSelectedButton() const { return m_selectedButton; }

    // Replaces the current screen layer (retained), with the bars shown or hidden.
    void replaceLayer(DataLayer* layer, bool showHeader, bool showFooter);
    DataLayer* getCurrentLayer() const { return m_layer; }
    bool isHeaderShown() const { return m_showHeader; }
    bool isFooterShown() const { return m_showFooter; }

private:
    BaseScene() = default;
    std::vector<engine::Object*> m_dialogs;
    bool m_barsEnabled = true;
    int m_selectedButton = -1;
    DataLayer* m_layer = nullptr;
    bool m_showHeader = true;
    bool m_showFooter = true;
};

}  // namespace N_UI
