/*
 * Shows a maintenance notice in a web view inside a scene of its own. scene() builds the layer
 * from the layout file and wraps it, and onEnter() then registers the layer for page messages and
 * loads the notice address from AppConfig. The reload button runs the same loading step again,
 * while the close button goes through pressed() to a new StartScene. Because the bound web view is
 * optional throughout, a layer made without its layout can still be entered.
 */
#include "UI/Maintenance.h"

#include <cstring>

#include "StartScene.h"
#include "UI/WebView.h"
#include "app/Resolution.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/AppConfig.h"
#include "webview/PageViewDelegate.h"

namespace N_UI {

// LabelEx and ControlButton come with every loader library.
const char* const Maintenance::kClassName[] = {"Maintenance", "WebView"};
const LoadFunc Maintenance::kLoadFunc[] = {&loaderFunc<MaintenanceLoader>, &loaderFunc<WebViewLoader>};
// The 2 is the length of both arrays, which pair a class name with its loader by index; a new
// entry must go into both and raise the count.
const LoaderInfo2 Maintenance::kLoaderInfo = {2, Maintenance::kClassName, Maintenance::kLoadFunc};

Maintenance::~Maintenance() { engine::safeRelease(m_webView); }

Maintenance* Maintenance::create() { return createNode<Maintenance>(); }

engine::Scene* Maintenance::scene() {
    engine::Size size = engine::Director::getInstance()->getWinSize();
    if (Resolution::IsIPhone5Aspect()) size.height -= 20;
    // The cast gives null both when loading fails and when the root is another type; either way a
    // plain layer takes its place below.
    auto* layer = dynamic_cast<Maintenance*>(loadCCB(kLoaderInfo, size));
    if (!layer) {
        engine::log("Maintenance: Maintenance.ccbi could not be read");
        layer = create();
    }
    layer->setLayoutFile("Maintenance.ccbi");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void Maintenance::onEnter() {
    // Registered before the notice is loaded, so that messages from the page find this layer.
    webview::PageViewDelegate::setReceiver(this);
    if (m_webView) m_webView->setVisible(true);
    loadNotice();
    DataLayer::onEnter();
}

void Maintenance::loadNotice() {
    if (m_webView) m_webView->setUrl(AppConfig::instance().maintenancePageUrl());
}

void Maintenance::btnPressed(engine::Object*, unsigned int) { loadNotice(); }

void Maintenance::closeBtnPressed(engine::Object*, unsigned int) { pressed(0); }

void Maintenance::pressed(int) { engine::Director::getInstance()->replaceScene(StartScene::scene()); }

void Maintenance::callbackFromJS(webview::PageView* view, engine::String* message) {
    // The null test comes first because getURL() is called on the view; pages refused here never
    // reach the base handler.
    if (!view || !WebView::isTrustedPage(view->getURL())) {
        engine::log("Maintenance: ignored a page message from %s", view ? view->getURL().c_str() : "nowhere");
        return;
    }
    DataLayer::callbackFromJS(view, message);
}

bool Maintenance::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name || std::strcmp(name, "webView") != 0) return false;
    engine::LayoutMemberBinding::bind(m_webView, node, kSourcePath, __FUNCTION__, __LINE__);
    return true;
}

engine::SEL_CCControlHandler Maintenance::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    // The cast to the general handler type holds only when the handler is called on a Maintenance
    // object, hence the target test above.
    if (std::strcmp(name, "btnPressed") == 0) return static_cast<engine::SEL_CCControlHandler>(&Maintenance::btnPressed);
    if (std::strcmp(name, "closeBtnPressed") == 0)
        return static_cast<engine::SEL_CCControlHandler>(&Maintenance::closeBtnPressed);
    return nullptr;
}

}  // namespace N_UI
