#include "UI/Other/OtherView.h"

#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/Other/BannerList/BannerListLayer.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Other/Friend/PlayerDetaileLayer.h"
#include "UI/Other/Help/HelpLayer.h"
#include "UI/Other/Option.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/SoundManager.h"
#include "StartScene.h"
#include "UI/WebWin.h"
#include "controller/DevicePlatform.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"

using namespace engine;

namespace N_UI {

const int OtherView::kCCBInitType[kButtons] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const LoaderInfo* const* OtherView::kLoaderInfoL() {
    // Filled on first use: the descriptors live in other files.
    static const LoaderInfo* const table[kButtons] = {
        &PlayerDetaileLayer::kLoaderInfo,
        nullptr,
        &Option::kLoaderInfo,
        &FriendInviteToolLayer::kLoaderInfo,
        &HelpLayer::kLoaderInfo,
        &DataTransferIssue::kLoaderInfo,
        nullptr,
        &BannerListLayer::kLoaderInfo,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return table;
}

OtherView* OtherView::create() { return createNode<OtherView>(); }

OtherView::~OtherView() {
    if (!m_webWin) return;
    m_webWin->setCloseCallback(nullptr, nullptr);
    m_webWin->release();
}

SEL_CCControlHandler OtherView::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnPressed") == 0) return cccontrol_selector(OtherView::btnPressed);
    return nullptr;
}

void OtherView::onEnter() {
    Layer::onEnter();
    if (auto* scroll = dynamic_cast<ScrollView*>(getParent())) scroll->setDelegate(this);
}

void OtherView::onExit() {
    if (auto* scroll = dynamic_cast<ScrollView*>(getParent()))
        if (scroll->getDelegate() == this) scroll->setDelegate(nullptr);
    Layer::onExit();
}

void OtherView::btnPressed(Object* sender, unsigned int event) {
    if (event == kControlEventTouchDown) {
        m_scrolled = false;
        return;
    }
    if (m_scrolled) {
        m_scrolled = false;
        return;
    }
    if (auto* node = dynamic_cast<Node*>(sender)) act(node->getTag());
}

void OtherView::act(int tag) {
    HttpManager* http = HttpManager::getInstance();
    switch (tag) {
    case 1: showWebViewDlg(http->makeURL("/whatsnew/index", "").c_str(), "お知らせページ"); return;
    case 9: showWebViewDlg(http->makeURL("/static/terms", "").c_str(), "利用規約"); return;
    case 6: DevicePlatform::openURL(AppConfig::instance().supportSiteUrl()); return;
    case 8:
        Director::getInstance()->replaceScene(TransitionFade::create(1.0f, StartScene::scene()));
        return;
    case 11: showWebViewDlg(http->makeURL("/static/copyright", "").c_str(), "コピーライト"); return;
    case 10:
        showWebViewDlg(http->makeURL("/static/credit", "").c_str(), "クレジット");
        SoundManager::getInstance()->playCv(5);
        return;
    default: break;
    }
    if (tag < 0 || tag >= kButtons || !kLoaderInfoL()[tag]) return;
    DataLayer* screen = loadCCB2(*kLoaderInfoL()[tag]);
    BaseScene* host = BaseScene::get();
    if (!screen || !host) return;
    screen->initialize(kCCBInitType[tag]);
    host->pushLayer(screen, true, true);
}

void OtherView::showWebViewDlg(const char* url, const char* title) {
    if (m_webWin) return;
    BaseScene* host = BaseScene::get();
    if (!host) return;
    auto* window = dynamic_cast<WebWin*>(loadCCB(WebWin::kLoaderInfo, host->getContentSize()));
    if (!window) return;
    // Kept until its close callback, whoever lets go of it first.
    m_webWin = window;
    window->retain();
    window->setCloseCallback(callfuncO_selector(OtherView::webWinClosed), this);
    window->initialize(1);
    window->setUrl(url);
    window->setTitle(title);
    window->setTouchPriority(kWebWinPriority);
    host->addModalDlg(window, kWebWinZOrder);
}

void OtherView::webWinClosed(Object*) {
    if (m_webWin) m_webWin->autorelease();
    m_webWin = nullptr;
    if (BaseScene* host = BaseScene::get()) {
        host->removeModalDlg();
        host->resetZorder();
    }
}

}  // namespace N_UI
