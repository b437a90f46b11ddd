#pragma once
// The one host scene with its stack of modal dialogs. Headless: only the dialog bookkeeping the
// services need and a plain layer stack that the screens' forwards reach; the screen framework
// completes the scene (bars, transitions between screens, background pictures).
#include <cstddef>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace N_UI {

class DataLayer;

// Background kinds: -1 hides the picture, 0 a quest area's picture, k > 0 picture k.
enum EBG : int { kBgHide = -1, kBgQuest = 0 };

class BaseScene : public engine::Layer {
public:
    // Scene numbers; the footer buttons use the same numbers.
    enum EScene { kSceneHome = 0, kSceneQuest, kSceneUnit, kSceneVillage, kSceneShop, kSceneSummon };
    typedef EScene EBtn;

    // Duration in seconds of a screen's enter and exit movement.
    static constexpr float kTransTime = 0.2f;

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
    // Closes the topmost modal dialog and enables the bars again.
    void removeModalDlg();
    size_t modalDlgCount() const { return m_dialogs.size(); }
    // The oldest dialog shown, or null.
    engine::Object* getModalDlg() const { return m_dialogs.empty() ? nullptr : m_dialogs.front(); }
    bool areBarsEnabled() const { return m_barsEnabled; }

    // Replaces the running scene by a new host scene that opens scene's screen number layer,
    // with a 1-second fade. The content scale becomes 2 on screens wider than 320, else 1.
    static void replaceScene(EScene scene, int layer, bool showHeader, bool showFooter);

    // Shows button as the selected footer button.
    void changeButton(EBtn button) { m_selectedButton = button; }
    int getSelectedButton() const { return m_selectedButton; }

    // Stack edits (layers retained), with the bars shown or hidden.
    void replaceLayer(DataLayer* layer, bool showHeader, bool showFooter);
    void pushLayer(DataLayer* layer, bool showHeader, bool showFooter);
    void popLayer(bool showHeader, bool showFooter);
    void replaceAllLayers(DataLayer* layer, bool showHeader, bool showFooter);
    DataLayer* getCurrentLayer() const { return m_layers.empty() ? nullptr : m_layers.back(); }
    size_t layerCount() const { return m_layers.size(); }
    // The leaving screen's exit and the arriving screen's entry report their ends here.
    void finishExitTrans() { ++m_exitTransFinished; }
    void finishEnterTrans() { ++m_enterTransFinished; }
    int exitTransFinishedCount() const { return m_exitTransFinished; }
    int enterTransFinishedCount() const { return m_enterTransFinished; }
    // Shows or hides the top shield.
    void shield(bool on) { m_shielded = on; }
    bool isShielded() const { return m_shielded; }
    // Stores the factor and makes it the director's content scale factor.
    void setScaleFactor(float factor);
    float getScaleFactor() const { return m_scaleFactor; }
    void changeBgPict(EBG kind, int number) {
        m_bgKind = kind;
        m_bgNumber = number;
    }
    EBG getBgKind() const { return m_bgKind; }
    int getBgNumber() const { return m_bgNumber; }
    bool isHeaderShown() const { return m_showHeader; }
    bool isFooterShown() const { return m_showFooter; }

private:
    BaseScene() = default;
    std::vector<engine::Object*> m_dialogs;
    bool m_barsEnabled = true;
    int m_selectedButton = -1;
    std::vector<DataLayer*> m_layers;
    int m_exitTransFinished = 0;
    int m_enterTransFinished = 0;
    bool m_shielded = false;
    float m_scaleFactor = 2.0f;
    EBG m_bgKind = kBgHide;
    int m_bgNumber = 0;
    bool m_showHeader = true;
    bool m_showFooter = true;
};

}  // namespace N_UI
