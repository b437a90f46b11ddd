#include "services/driver/DriverFixture.h"

#include <chrono>
#include <thread>

#include "UI/NetworkModalDlg.h"
#include "app/AnalyticsManager.h"
#include "app/GameApp.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"

namespace drivertest {

void RecordingView::onError(CacheManager::ErrorCode code, CacheManagerResult result) {
    calls.push_back("error " + std::to_string(static_cast<int>(code)) + " " + std::to_string(static_cast<int>(result)));
    if (onCall) onCall();
}

void RecordingView::onProgress(int percent) {
    calls.push_back("progress " + std::to_string(percent));
    if (onCall) onCall();
}

void RecordingView::onSuccess(CacheManagerResult result, const char* text) {
    calls.push_back("success " + std::to_string(static_cast<int>(result)) + " " + (text ? text : "(null)"));
    if (onCall) onCall();
}

void DriverTest::SetUp() {
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    engine::UserDefault::purgeSharedUserDefault();
    AppCacheData::GetInstance()->clear();
    AppConfig::instance().reload();
    AnalyticsManager::getInstance()->clearEvents();
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameSize(640, 1136);
    engine::HttpClient::getInstance()->setTimeoutForConnect(2);
    engine::HttpClient::getInstance()->setTimeoutForRead(5);

    m_server.reset(new standin::StandinServer(AppConfig::instance().protocolKey()));
    ASSERT_TRUE(m_server->start());
    ASSERT_TRUE(m_server->writeKeyFile(m_dir.path()));
    AppConfig::instance().setServerBaseUrl(m_server->baseUrl());
}

void DriverTest::TearDown() {
    settle();
    N_UI::NetworkModalDlg::clearHistory();
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current()->drain();
    m_server.reset();
    engine::UserDefault::purgeSharedUserDefault();
    engine::FileUtils::getInstance()->setSearchPaths({});
    AppConfig::instance().reload();
}

bool DriverTest::pumpUntil(const std::function<bool()>& cond, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void DriverTest::settle() {
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    engine::Director::getInstance()->runFrames(3, 1.0f / 60);
}

void DriverTest::loginWith(RecordingView& view) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setView(&view);
    size_t before = view.calls.size();
    loader->login();
    pumpUntil([&] { return view.calls.size() > before || loader->state() != kDownloadLogin; });
    settle();
}

void DriverTest::checkWith(RecordingView& view, const char* name) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setView(&view);
    size_t before = m_server->requestCount();
    loader->check(name);
    pumpUntil([&] {
        return loader->getPendingRequest() == nullptr && m_server->requestCount() > before;
    });
    settle();
}

std::vector<std::string> DriverTest::requestsOf(const std::string& func) const {
    std::vector<std::string> out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r.json);
    return out;
}

bool DriverTest::exists(const std::string& path) const { return engine::FileUtils::getInstance()->isFileExist(path); }

}  // namespace drivertest
