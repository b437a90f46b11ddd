#pragma once
// A layout node holding one native page view of the web-view plug-in, kept placed over the
// node's rectangle on screen.
#include <string>

#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "webview/PageView.h"

namespace N_UI {

class WebView : public webview::PageView, public engine::LayoutMemberVariableAssigner {
public:
    static WebView* create();

    void setUrl(const std::string& url) { loadURL(url); }

    // Re-applies the content size so the native view follows where the node now is.
    void onEnter() override;

    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    // "url" on the view itself: a non-empty text loads at once; handled either way.
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;

    // Whether url lies on the game server or the maintenance notice site (same scheme, host and
    // port as the configured addresses): only such pages may command the game.
    static bool isTrustedPage(const std::string& url);

    WebView() = default;
};

class WebViewLoader : public LayerLoaderOf<WebViewLoader, WebView, engine::LayoutNodeLoader> {};

}  // namespace N_UI
