/*
 * Shows a web page in a game window and turns the page's messages into game actions. The layout
 * loader binds the parts by name, updateParts sizes the web view, and the address kept by setUrl
 * loads after the entrance transition. Messages arrive in callbackFromJS, which drops those from
 * untrusted origins and hands the known ones to one of three commands. Closing and jumping to a
 * screen both take the window out of its parent, so each holds a reference to it while it runs.
 */
#include "UI/WebWin.h"

#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Shop/Shop.h"
#include "UI/TouchPriority.h"
#include "UI/WebView.h"
#include "app/NativeCodeLauncher.h"
#include "app/Resolution.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "services/AppConfig.h"
#include "services/StringUtil.h"

namespace N_UI {

// The two tables run in parallel, and the 2 in kLoaderInfo is their common length, so a new entry
// has to change all three.
const char* const WebWin::kClassName[] = {"WebWin", "WebView"};
const LoadFunc WebWin::kLoadFunc[] = {&loaderFunc<WebWinLoader>, &loaderFunc<WebViewLoader>};
const LoaderInfo2 WebWin::kLoaderInfo = {2, WebWin::kClassName, WebWin::kLoadFunc};

namespace {

const char* const kStoreDetailsPath = "/store/apps/details?id=com.orvo.zelmora";

std::string schemeOf(const std::string& url) {
    size_t sep = url.find("://");
    // Some addresses have a scheme but no "//": "mailto:x" gives "mailto", while text without a
    // colon gives an empty string.
    if (sep == std::string::npos) sep = url.find(':');
    std::string scheme = sep == std::string::npos ? std::string() : url.substr(0, sep);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// What a page may open outside the app: the web and the store app.
bool mayOpenOutside(const std::string& url) {
    const std::string scheme = schemeOf(url);
    // Refused before the comparison, since an empty scheme would equal the store's whenever the
    // configured address had none.
    if (scheme.empty()) return false;
    return scheme == "http" || scheme == "https" || scheme == schemeOf(AppConfig::instance().storePageUrl());
}

// Like atoi, without its undefined result on overflow.
int leadingNumber(const std::string& text) {
    // strtol clamps on overflow and yields 0 for text without digits: "3abc" gives 3, "abc" gives
    // 0 and "99999999999" gives -1. Neither 0 nor -1 has a case in commandFunction.
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v > 1000000 || v < -1000000) return -1;
    return static_cast<int>(v);
}

}  // namespace

WebWin::~WebWin() {
    engine::safeRelease(m_webView);
    engine::safeRelease(m_closeBtn);
    engine::safeRelease(m_title);
    engine::safeRelease(m_frame);
}

WebWin* WebWin::create() { return createNode<WebWin>(); }

bool WebWin::init() {
    if (!Layer::init()) return false;
    Layer::setTouchPriority(TouchPriority::kWindow);
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void WebWin::initialize(int type) {
    if (type == 1 && m_title) m_title->setVisible(true);
}

void WebWin::setUrl(const char* url) { m_pendingUrl = url ? url : ""; }

void WebWin::loadUrl(const char* url) {
    if (url && m_webView) m_webView->setUrl(url);
}

void WebWin::setTitle(const char* text) {
    if (m_title) m_title->setString(text ? text : "");
}

void WebWin::setCloseCallback(engine::SEL_CallFuncO selector, engine::Object* target) {
    // Not retained: the opener holds the window, and a reference back would keep both alive.
    m_closeTarget = target;
    m_closeSelector = selector;
}

void WebWin::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    if (m_closeBtn) m_closeBtn->setTouchPriority(priority);
}

void WebWin::setContentSize(const engine::Size& size) {
    engine::Size s = size;
    if (Resolution::IsIPhone5Aspect()) s.height -= 20;
    Layer::setContentSize(s);
    // If the size arrives before the web view is bound, m_laidOut stays false and onEnter places
    // the parts instead.
    if (m_webView) updateParts();
}

void WebWin::updateParts() {
    if (!m_webView) return;
    const engine::Size size = getContentSize();
    const float hc = m_closeBtn ? m_closeBtn->getContentSize().height : 0;
    // A 600 by 800 window with a close button 60 high gives a view of 580 by 736, placed at (301,
    // 372). An unbound button counts as height 0.
    const float w = size.width - kSideMargin;
    const float h = size.height - hc - kBottomMargin;
    m_webView->setContentSize(engine::Size(w, h));
    m_webView->setPosition(engine::Point(w / 2 + 11, h / 2 + kBottomMargin));
    m_webView->updateRect();
    m_laidOut = true;
}

void WebWin::onEnter() {
    Layer::onEnter();
    if (!m_laidOut) updateParts();
    webview::PageViewDelegate::setReceiver(this);
    if (m_webView) m_webView->setVisible(true);
}

void WebWin::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // setUrl only stores the address, so a call made after this point loads nothing until the next
    // entrance; loadUrl is the immediate way.
    if (!m_pendingUrl.empty()) loadUrl(m_pendingUrl.c_str());
}

bool WebWin::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    Layer::ccTouchBegan(touch, event);
    if (!touch || !isVisible()) return false;
    // The touch is converted to the parent's space because the bounding box is expressed there;
    // without a parent the raw location is used. Touches outside the box are not claimed.
    const engine::Point p = m_parent ? m_parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    return boundingBox().containsPoint(p);
}

void WebWin::callbackFromJS(webview::PageView* view, engine::String* message) {
    if (!message) return;
    const std::string& text = message->str();
    // The sender is checked before the text is split, so a page of another origin reaches no
    // command. Without a view the sender is unknown and the message is dropped too.
    if (!view || !WebView::isTrustedPage(view->getURL())) {
        engine::log("WebWin: ignored a page message from %s", view ? view->getURL().c_str() : "nowhere");
        return;
    }
    const std::vector<std::string> parts = StringUtil::split(text, ';');
    if (parts.empty()) return;
    if (parts[0] == "cocos2dx://sendUrl") {
        if (parts.size() > 1) commandOpenUrl(parts[1]);
    } else if (parts[0] == "cocos2dx://closeDlg") {
        commandClose();
    } else if (parts[0] == "cocos2dx://func") {
        if (parts.size() > 1) commandFunction(parts[1]);
    } else {
        engine::log("WebWin: ignored the page message %s", text.c_str());
    }
}

void WebWin::closePressed(engine::Object*, unsigned int) { pressed(0); }

// The button comes through this virtual method while a page's closeDlg calls commandClose
// directly, so an override changes the button alone.
void WebWin::pressed(int) { commandClose(); }

void WebWin::commandOpenUrl(const std::string& url) {
    if (url.empty()) return;
    if (!mayOpenOutside(url)) {
        engine::log("WebWin: refused to open %s", url.c_str());
        return;
    }
    NativeCodeLauncher::openURL(url.c_str());
}

void WebWin::commandClose() {
    retain();  // removal may drop the last reference
    removeFromParent();
    // Runs after the removal, so the target finds the window already detached; the reference taken
    // above keeps the passed pointer valid during the call.
    if (m_closeTarget && m_closeSelector) (m_closeTarget->*m_closeSelector)(this);
    release();
}

void WebWin::commandFunction(const std::string& number) {
    retain();
    engine::Director* director = engine::Director::getInstance();
    const float scale = director->getContentScaleFactor();
    // The layouts below load under a content scale factor of 2. The former factor is put back
    // after the switch, so a case must leave with break and not return.
    director->setContentScaleFactor(2);
    BaseScene* host = BaseScene::get();
    auto push = [host](const LoaderInfo& info, int button) {
        if (!host) return;
        if (DataLayer* layer = loadCCB2(info)) host->pushLayer(layer, info.header, info.footer);
        host->changeButton(button);
    };
    switch (leadingNumber(number)) {
        case 2: push(GachaListScene::kLoaderInfo, BaseScene::kSceneSummon); break;
        case 3: push(Shop::kLoaderInfo, BaseScene::kSceneShop); break;
        case 5: push(FriendInviteToolLayer::kLoaderInfo, BaseScene::kSceneHome); break;
        case 6: push(FliFliLayer::kLoaderInfo, BaseScene::kSceneHome); break;
        case 7: push(DataTransferIssue::kLoaderInfo, BaseScene::kSceneHome); break;
        case 8: {
            const std::string url = AppConfig::instance().storeSiteUrl() + kStoreDetailsPath;
            NativeCodeLauncher::openURL(url.c_str());
            break;
        }
        case 9: push(GachaFriendLayer::kLoaderInfo, BaseScene::kSceneSummon); break;
        case 10:
            if (host) {
                if (DataLayer* layer = loadCCB(CoinTradeLayer::kTransInfo)) host->pushLayer(layer, true, true);
                host->changeButton(BaseScene::kSceneSummon);
            }
            break;
        case 11:
        case 12:
            if (host) {
                if (DataLayer* layer = loadCCB2(QuestMap::kLoaderInfo)) host->replaceLayer(layer, false, true);
                host->changeButton(BaseScene::kSceneQuest);
            }
            break;
        // A number without a case opens nothing, yet the window still closes. The close callback
        // is not called on this path.
        default: break;
    }
    director->setContentScaleFactor(scale);
    removeFromParent();
    if (host) host->removeModalDlg();
    release();
}

bool WebWin::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    using engine::LayoutMemberBinding;
    // The comma operator discards what bind does and returns true, so a known name always counts
    // as handled.
    if (std::strcmp(name, "webView") == 0)
        return LayoutMemberBinding::bind(m_webView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "closeBtn") == 0)
        return LayoutMemberBinding::bind(m_closeBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "title") == 0)
        return LayoutMemberBinding::bind(m_title, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "frame") == 0)
        return LayoutMemberBinding::bind(m_frame, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler WebWin::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this || !name || std::strcmp(name, "closePressed") != 0) return nullptr;
    return static_cast<engine::SEL_CCControlHandler>(&WebWin::closePressed);
}

}  // namespace N_UI
