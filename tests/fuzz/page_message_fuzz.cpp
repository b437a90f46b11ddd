// Messages a page sends the web window. The input's first line is the address of the page that
// sends, the rest is the message. Only a page of the game server or the maintenance notice site
// may command the window; what it opens outside the app is a web, store or store-site address.
#include <cctype>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "UI/WebView.h"
#include "UI/WebWin.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "java/JavaVM.h"
#include "services/AppConfig.h"

namespace {

const char* const kServer = "https://api.vosk.example";
const char* const kNotices = "https://info.vosk.example/maintenance/index.html";
const char* const kStorePage = "market://details?id=com.orvo.zelmora";
const char* const kStoreSite = "https://play.store.example";

class Opener : public engine::Object {
public:
    void closed(engine::Object*) { ++calls; }
    int calls = 0;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// url lies at origin: the origin, then its end or a path, query or fragment.
bool liesAt(const std::string& url, const std::string& origin) {
    const std::string u = lower(url);
    return u.compare(0, origin.size(), origin) == 0 && (u.size() == origin.size() || std::string("/?#").find(u[origin.size()]) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzzsupport::tempDir();
        AppConfig& config = AppConfig::instance();
        config.setServerBaseUrl(kServer);
        config.setMaintenancePageUrl(kNotices);
        config.setStorePageUrl(kStorePage);
        config.setStoreSiteUrl(kStoreSite);
        return true;
    }();
    (void)ready;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    const std::string page = input.substr(0, lineEnd);
    const std::string message = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);

    const bool trusted = N_UI::WebView::isTrustedPage(page);
    if (trusted && !liesAt(page, kServer) && !liesAt(page, "https://info.vosk.example")) std::abort();

    java::JavaVM::shared()->clearCalls();
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(1);
    Opener opener;
    engine::Node* parent = engine::Node::create();
    parent->retain();
    N_UI::WebWin* win = N_UI::WebWin::create();
    win->retain();
    win->setCloseCallback(static_cast<engine::SEL_CallFuncO>(&Opener::closed), &opener);
    parent->addChild(win);
    N_UI::WebView* view = N_UI::WebView::create();
    view->retain();
    view->loadURL(page);

    win->callbackFromJS(view, engine::String::create(message));

    if (director->getContentScaleFactor() != 1) std::abort();
    const auto& calls = java::JavaVM::shared()->calls();
    if (!trusted && (!calls.empty() || opener.calls != 0 || win->getParent() != parent)) std::abort();
    for (const auto& c : calls) {
        if (c.method != "openURL" || c.args.size() != 1) continue;
        const std::string url = c.args[0].text;
        const std::string scheme = lower(url.substr(0, url.find(':')));
        if (url.find(':') == std::string::npos || (scheme != "http" && scheme != "https" && scheme != "market"))
            std::abort();
    }
    if (opener.calls > 1) std::abort();

    view->release();
    win->release();
    parent->release();
    java::JavaVM::shared()->clearCalls();
    fuzzsupport::endFrame();
    return 0;
}
