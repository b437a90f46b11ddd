#include "services/driver/DriverFixture.h"

#include "app/AnalyticsManager.h"
#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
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
    resetStage();
    AnalyticsManager::getInstance()->clearEvents();
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameSize(640, 1136);
    startServer();
}

void DriverTest::TearDown() {
    settle();
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    engine::Director::getInstance()->reset();
    clearStage();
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
