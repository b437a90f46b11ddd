/*
 * Runs a login, a package check and a download in sequence, each step started from the callback of
 * the one before. The button press starts the login, the login reply registers this layer as the
 * downloader's view and asks for the check, and onSuccess() moves from check to download. Progress
 * goes through the atomic m_progress, which a repeating tick reads to draw the gauge and to notice
 * the end. A failure stops the tick and can lead back to the login.
 */
#include "UI/Other/DataInstallLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Other/OtherScene.h"
#include "controller/DevicePlatform.h"
#include "engine/device/FileUtils.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ControlButton.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/HttpManager.h"

using namespace engine;

namespace N_UI {

const char* const DataInstallLayer::kClassName[] = {"DataInstallLayer"};
const LoadFunc DataInstallLayer::kLoadFunc[] = {&loaderFunc<DataInstallLayerLoader>};
const LoaderInfo DataInstallLayer::kLoaderInfo = {1, DataInstallLayer::kClassName, DataInstallLayer::kLoadFunc, true,
                                                  true};

DataInstallLayer* DataInstallLayer::create() { return createNode<DataInstallLayer>(); }

// The downloader and the cache manager are singletons that outlive this layer, so a pointer left
// in them would dangle. Each is cleared only while it still points here, so that another layer
// registered since then keeps its place.
DataInstallLayer::~DataInstallLayer() {
    AssetDownLoader* downloader = AssetDownLoader::getInstance();
    if (downloader->getView() == this) downloader->setView(nullptr);
    CacheManager* cache = CacheManager::getInstance();
    if (cache->getDelegate() == this) cache->setDelegate(nullptr);
    safeRelease(m_installGage);
    safeRelease(m_installRate);
    safeRelease(m_btn);
}

bool DataInstallLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "installGage") == 0)
        return LayoutMemberBinding::bind(m_installGage, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "installRate") == 0)
        return LayoutMemberBinding::bind(m_installRate, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btn") == 0) return LayoutMemberBinding::bind(m_btn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler DataInstallLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(DataInstallLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(DataInstallLayer::prevPressed);
    return nullptr;
}

void DataInstallLayer::show(int percent) {
    // The float divisor matters, since integer division would give 0 for all values below 100. A
    // percent of 45 scales the gauge to 0.45 of its width and writes "45%".
    if (m_installGage) m_installGage->setScale(percent / 100.0f, 1.0f);
    char text[16];
    snprintf(text, sizeof text, "%d%%", percent);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_installRate)) label->setString(text);
}

void DataInstallLayer::onEnter() {
    AnimDataLayer::onEnter();
    show(0);
}

void DataInstallLayer::startTick() {
    // m_ticking keeps the schedule and unschedule calls paired, so repeated starts or stops do
    // nothing.
    if (m_ticking) return;
    m_ticking = true;
    schedule(schedule_selector(DataInstallLayer::updateInstall), kTick);
}

void DataInstallLayer::stopTick() {
    if (!m_ticking) return;
    m_ticking = false;
    unschedule(schedule_selector(DataInstallLayer::updateInstall));
}

void DataInstallLayer::startLogin() {
    // Used for the first attempt and for a retry alike, so the retry count is cleared here to give
    // each attempt a fresh start.
    HttpManager* http = HttpManager::getInstance();
    http->clearRetryCount();
    http->checkLogin(this, callfuncO_selector(DataInstallLayer::onHttpLoginRequestCompleted));
}

void DataInstallLayer::btnPressed(Object*, unsigned int) {
    if (!m_btn) return;
    // The button's tag holds the state: 0 means idle, so a press starts the work, and anything
    // else means running, so a press cancels it. The tag is set to 1 only after the login has been
    // requested.
    if (m_btn->getTag() == 0) {
        if (m_installRate) m_installRate->setVisible(true);
        if (m_installGage) m_installGage->setVisible(true);
        CacheManager::getInstance()->setStoragePath((FileUtils::getInstance()->getWritablePath() + "tmpdir").c_str());
        startLogin();
        if (auto* button = dynamic_cast<engine::ControlButton*>(m_btn)) button->setTitleForState("中断する", kControlStateNormal);
        m_btn->setTag(1);
        return;
    }
    CacheManager::getInstance()->cancel();
    stopTick();
    m_btn->setTag(0);
}

void DataInstallLayer::onHttpLoginRequestCompleted(Object* response) {
    // Without a response the chain ends here and neither the check nor the download begins.
    if (!response) return;
    CacheManager::getInstance()->init();
    AssetDownLoader* downloader = AssetDownLoader::getInstance();
    // The view is set before check() so that this layer is already registered when results arrive.
    downloader->setView(this);
    downloader->check(kPackage);
}

// Called for both stages. A finished check starts the tick and the download; a finished download
// either lets the cache manager go on with update() or, once isDone() holds, marks the whole job
// complete.
void DataInstallLayer::onSuccess(CacheManagerResult result, const char*) {
    if (result == kCacheManagerResultCheck) {
        startTick();
        AssetDownLoader::getInstance()->download();
        return;
    }
    if (result != kCacheManagerResultDownload) return;
    CacheManager* cache = CacheManager::getInstance();
    if (!cache->isDone()) {
        cache->update();
        return;
    }
    show(100);
    // Storing 100 is what makes the next tick run the finishing steps in updateInstall().
    m_progress.store(100);
}

void DataInstallLayer::updateInstall(float) {
    const int percent = m_progress.load();
    show(percent);
    if (percent != 100) return;
    // The tick stops before the dialog opens; otherwise a new dialog would appear every 0.1 s
    // while the value stays at 100.
    stopTick();
    showFinishDlg();
    if (auto* button = dynamic_cast<engine::ControlButton*>(m_btn)) {
        button->setTouchEnabled(false);
        button->setTitleForState("最新状態です", kControlStateNormal);
        button->setEnabled(false);
    }
}

void DataInstallLayer::showFinishDlg() {
    const std::string text = std::string("ダウンロードが") + "\n \n" + "完了しました";
    ModalDlg::show(text.c_str(), callfuncI_selector(DataInstallLayer::closeFinishDlgCallback), this, "Ok", nullptr);
}

void DataInstallLayer::closeFinishDlgCallback(int) {
    BaseScene* host = BaseScene::get();
    if (host && host->hasModalDlg()) host->removeModalDlg();
}

void DataInstallLayer::onError(CacheManager::ErrorCode, CacheManagerResult) {
    // Stopping the tick also clears m_ticking, which lets startTick() work again after a retry.
    stopTick();
    NetworkModalDlg::show(kRetryText, callfuncI_selector(DataInstallLayer::dialogCallback), this, "はい", "いいえ", false);
}

void DataInstallLayer::dialogCallback(int button) {
    // Only answer 1 retries, beginning again from the login; any other answer ends the
    // application.
    if (button == 1) {
        startLogin();
        return;
    }
    // The launch's end hook finishes the application; never a bare exit.
    DevicePlatform::finishApp();
}

void DataInstallLayer::prevPressed(Object*, unsigned int) {
    // The download is cancelled and the tick stopped before the menu replaces this layer.
    CacheManager::getInstance()->cancel();
    stopTick();
    if (DataLayer* menu = loadCCB2(OtherScene::kLoaderInfo)) replaceLayer(menu, true, true);
}

}  // namespace N_UI
