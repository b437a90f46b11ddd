/*
 * Loads the address a layout gives and decides which pages count as the game's own. isTrustedPage
 * reduces the page's address and two configured addresses with originOf and compares the results,
 * so path, query and letter case play no part.
 */
#include "UI/WebView.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/layout/LayoutCustomValue.h"
#include "services/AppConfig.h"

namespace N_UI {

namespace {

// "scheme://host[:port]" in lower case, "" when url has no scheme or host.
std::string originOf(const std::string& url) {
    size_t sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return "";
    size_t end = url.find_first_of("/?#", sep + 3);
    std::string origin = url.substr(0, end);
    if (origin.size() == sep + 3) return "";
    // user information would let "https://trusted@other" pass a plain comparison
    if (origin.find('@') != std::string::npos) return "";
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin;
}

}  // namespace

WebView* WebView::create() { return createNode<WebView>(); }

void WebView::onEnter() {
    webview::PageView::onEnter();
    setContentSize(getContentSize());
}

bool WebView::onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) {
    if (target != this || !name || std::strcmp(name, "url") != 0) return false;
    const std::string url = value ? value->getStringValue() : std::string();
    if (!url.empty()) setUrl(url);
    return true;
}

bool WebView::isTrustedPage(const std::string& url) {
    const std::string origin = originOf(url);
    // Two addresses without a usable origin would compare equal as empty strings, so an empty one
    // is refused first.
    if (origin.empty()) return false;
    const AppConfig& config = AppConfig::instance();
    return origin == originOf(config.serverBaseUrl()) || origin == originOf(config.maintenancePageUrl());
}

}  // namespace N_UI
