#include "app/GameApp.h"

#include <string>

#include "UI/MyPage.h"
#include "engine/base/Array.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "model/Model.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/GameUtil.h"
#include "services/HttpManager.h"

namespace {

GameApp* s_instance = nullptr;
std::vector<std::string> s_bound;

const char* const kMasterPackage = "database-master.zip";
const char* const kUserPackage = "database-user.zip";
const char* const kTutorialPackage = "resources-tuto.zip";
const char* const kTutorialHDPackage = "resources-tutoHD.zip";
const char* const kTutorialSDPackage = "resources-tutoSD.zip";

bool contains(const char* text, const char* part) { return std::string(text).find(part) != std::string::npos; }

}  // namespace

GameApp* GameApp::getInstance() {
    if (!s_instance) s_instance = new GameApp();
    return s_instance;
}

void GameApp::destroyInstance() {
    if (!s_instance) return;
    GameApp* old = s_instance;
    s_instance = nullptr;
    // Nothing may report to the application object once it is gone.
    if (AssetDownLoader::getInstance()->getView() == old) AssetDownLoader::getInstance()->setView(nullptr);
    if (CacheManager::getInstance()->getDelegate() == old) CacheManager::getInstance()->setDelegate(nullptr);
    old->release();
}

const std::vector<std::string>& GameApp::boundArchives() { return s_bound; }

int GameApp::bind() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->purgeCachedEntries();
    s_bound.clear();
    std::string dir = files->getWritablePath() + "tmpdir/";
    engine::Array* names = HttpManager::getInstance()->getDownloadResourceList(true);
    for (int i = static_cast<int>(names->count()) - 1; i >= 0; --i) {
        auto* name = dynamic_cast<engine::String*>(names->objectAtIndex(i));
        if (!name || name->length() < 4) continue;
        std::string path = dir + name->str().substr(0, name->length() - 4) + ".cpk";
        if (files->isFileExist(path)) s_bound.push_back(path);
    }
    std::string packaged = files->fullPathForFilename("apps.cpk");
    if (files->isFileExist(packaged)) s_bound.push_back(packaged);
    return static_cast<int>(s_bound.size());
}

void GameApp::login() {
    Model::clean();
    N_UI::MyPage::reset();
    DataManager::destroyInstance();
    HttpManager::destroyInstance();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setView(getInstance());
    loader->login();
}

void GameApp::setProgressView(CacheManagerDelegateProtocol* view) { getInstance()->m_progressView = view; }

void GameApp::onError(CacheManager::ErrorCode /*code*/, CacheManagerResult /*result*/) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    int state = loader->state();
    if (state != kDownloadMaintenance && state != kDownloadUpdateApp && state != kDownloadClockWrong)
        loader->setState(kDownloadError);
}

void GameApp::onProgress(int percent) {
    if (m_progressView) m_progressView->onProgress(percent);
}

void GameApp::onSuccess(CacheManagerResult result, const char* text) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    CacheManager* cache = CacheManager::getInstance();
    switch (static_cast<int>(result)) {
    case 1:
        cache->init();
        loader->check(kMasterPackage);
        return;
    case 2:
        if (!text) return;
        if (contains(text, kMasterPackage)) loader->check(kUserPackage);
        else if (contains(text, kUserPackage)) loader->download();
        else if (contains(text, kTutorialPackage)) loader->check(GameUtil::isHD() ? kTutorialHDPackage : kTutorialSDPackage);
        else loader->download();
        return;
    case 3:
        if (m_progressView) m_progressView->onSuccess(result, nullptr);
        if (!cache->isDone()) {
            cache->update();
        } else if (loader->state() == kDownloadLogin) {
            loader->attachSQLite();
            if (loader->state() != kDownloadError) startupDataLoaded();
        } else {
            loader->setState(kDownloadComplete);
            bind();
        }
        return;
    default:
        return;
    }
}

// The start-up data load (the tutorial controller) joins here once the controllers exist.
void GameApp::startupDataLoaded() {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setState(kDownloadChecking);
    CacheManager::getInstance()->init();
    loader->check(kTutorialPackage);
}
