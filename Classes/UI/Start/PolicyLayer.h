#pragma once
// The terms-of-use consent screen of a first start: the terms in the in-game web window, an
// agree button that leads on, and a decline that reminds the player that agreeing is required.
// Nothing about the consent is stored here.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Scene;
}

namespace N_UI {

class WebWin;

class PolicyLayer : public DataLayer, public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kTermsPath = "/static/terms";
    static constexpr int kWindowPriority = -132;

    PolicyLayer() = default;
    ~PolicyLayer() override;
    static PolicyLayer* create();
    // A new scene holding the screen from "PolicyLayer.ccbi". Autoreleased.
    static engine::Scene* scene();

    void onEnter() override;
    // Decline (0): the reminder, once.
    void pressed(int tag) override;
    void keyBackClicked() override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void okPressed(engine::Object* sender, unsigned int event);
    void cancelPressed(engine::Object* sender, unsigned int event);
    void webWinClosed(engine::Object* sender);
    void callbackDlg(int button);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    WebWin* getTermsWindow() const { return m_webWin; }
    bool isReminderOpen() const { return m_reminderOpen; }
    bool isAgreed() const { return m_agreed; }

private:
    WebWin* m_webWin = nullptr;  // retained while open
    bool m_reminderOpen = false;
    bool m_agreed = false;
};

class PolicyLayerLoader : public LayerLoaderOf<PolicyLayerLoader, PolicyLayer> {};

}  // namespace N_UI
