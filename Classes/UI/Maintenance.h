#pragma once
// The scene shown while the game server is under maintenance: the maintenance notice page in a
// web view, a reload button, and a close button back to a new title.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Scene;
}

namespace N_UI {

class WebView;

class Maintenance : public DataLayer,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutSelectorResolver {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "jni/../../Classes/UI/UI_Maintenance";

    Maintenance() = default;
    ~Maintenance() override;
    static Maintenance* create();
    // A new scene holding the screen from "Maintenance.ccbi" (a bare screen when the layout cannot
    // be read). Autoreleased.
    static engine::Scene* scene();

    void onEnter() override;
    // Close (0): a new title scene replaces this one, without transition.
    void pressed(int tag) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void closeBtnPressed(engine::Object* sender, unsigned int event);
    // Only the notice site's and the game server's pages are heard.
    void callbackFromJS(webview::PageView* view, engine::String* message) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    WebView* getWebView() const { return m_webView; }

private:
    void loadNotice();

    WebView* m_webView = nullptr;
};

class MaintenanceLoader : public LayerLoaderOf<MaintenanceLoader, Maintenance> {};

}  // namespace N_UI
