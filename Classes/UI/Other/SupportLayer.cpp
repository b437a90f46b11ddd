/*
 * Shows a web page chosen by the stored type and returns to the previous layer on back. The layout
 * binds the web view and the title first; onEnter then makes the view visible and, for type 0,
 * sets the title and the address.
 */
#include "UI/Other/SupportLayer.h"

#include <cstring>

#include "UI/WebView.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"

using namespace engine;

namespace N_UI {

const char* const SupportLayer::kClassName[] = {"SupportLayer", "WebView"};
const LoadFunc SupportLayer::kLoadFunc[] = {&loaderFunc<SupportLayerLoader>, &loaderFunc<WebViewLoader>};
// The leading 2 is the length of both arrays, whose entries pair up by index, so a new node class
// needs a name, a loader and a higher count.
const LoaderInfo SupportLayer::kLoaderInfo = {2, SupportLayer::kClassName, SupportLayer::kLoadFunc, true, true};

SupportLayer* SupportLayer::create() { return createNode<SupportLayer>(); }

SupportLayer::~SupportLayer() {
    safeRelease(m_webView);
    safeRelease(m_title);
}

bool SupportLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

// A matched name reports true whatever bind returns, because the comma operator drops its result.
bool SupportLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "webView") == 0)
        return LayoutMemberBinding::bind(m_webView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "title") == 0)
        return LayoutMemberBinding::bind(m_title, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler SupportLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(SupportLayer::prevPressed);
    return nullptr;
}

void SupportLayer::onEnter() {
    AnimDataLayer::onEnter();
    webview::PageViewDelegate::setReceiver(this);
    if (!m_webView) return;
    m_webView->setVisible(true);
    // Other types still show the web view, but with neither a title nor an address set here.
    if (m_type == 0) {
        if (auto* label = dynamic_cast<LabelProtocol*>(m_title)) label->setString("クレジット");
        m_webView->setUrl("/static/credit");
    }
}

void SupportLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
