/*
 * Runs the app from launch to the end of its start-up loading, and takes the shared services down
 * again. Launch prepares the device, the file layer and the first scene, then login hands control
 * to the downloader. From there the work is driven by callbacks: onSuccess checks and downloads
 * the database packages, load runs the data controllers one after another, and startupDataLoaded
 * starts the same check and download for the tutorial packages. The downloader's state tells the
 * two rounds apart, so it has to be set before the step that depends on it. Success and onError
 * both finish by posting the loading-ended notification.
 */
#include "app/GameApp.h"

#include <cctype>
#include <cstring>
#include <string>

#include "UI/LoadAnim.h"
#include "UI/MyPage/MyPage.h"
#include "UI/QZTextureAtlasMgr.h"
#include "SplashScene.h"
#include "UI/Tutorial/TutorialBase.h"
#include "app/AnalyticsManager.h"
#include "app/BillingManager.h"
#include "app/AppFileUtils.h"
#include "app/NativeCodeLauncher.h"
#include "app/Resolution.h"
#include "analytics/AnalyticsPlugins.h"
#include "analytics/AnalyticsProtocol.h"
#include "archive/Binder.h"
#include "audio/Audio.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/GLView.h"
#include "engine/device/PluginManager.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "model/Model.h"
#include "model/Player.h"
#include "services/AppCacheData.h"
#include "services/AssetDownLoader.h"
#include "services/ControllerBase.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/GameUtil.h"
#include "services/HttpManager.h"

const char* const GameApp::kBackgroundNotification = "OnVoskEventComeToBackground";
const char* const GameApp::kStartupLoadingEndedNotification = "VoskStartupLoadingEnded";
const char* const GameApp::kForegroundNotification = "OnVoskEventComeToForeground";
const char* const GameApp::kContextRestoredNotification = "event_come_to_foreground";
const char* const GameApp::kCampaignIdKey = "oxal_cid";
const char* const GameApp::kCampaignSerialKey = "oxal_serial";

namespace {

GameApp* s_instance = nullptr;
// Paths bound by the last bind, in binding order. Kept for the process, not for one application
// object.
std::vector<std::string> s_bound;
std::function<void(const char*)> s_stepHook;

const char* const kMasterPackage = "database-master.zip";
const char* const kUserPackage = "database-user.zip";
const char* const kTutorialPackage = "resources-tuto.zip";
const char* const kTutorialHDPackage = "resources-tutoHD.zip";
const char* const kTutorialSDPackage = "resources-tutoSD.zip";
const char* const kPackagedArchive = "apps.cpk";
const char* const kDeepLinkMarker = ".oxal://?";
const char* const kAnalyticsPlugin = "AnalyticsFlurry";

bool contains(const char* text, const char* part) { return std::string(text).find(part) != std::string::npos; }

void step(const char* name) {
    // Calling an empty std::function throws, so without a hook a step does nothing.
    if (s_stepHook) s_stepHook(name);
}

// True when the length lies within both limits, ends included, and ok accepts each byte. Bytes are
// read as unsigned, so those above 127 stay positive and fail the ASCII range tests below.
bool allOf(const std::string& s, size_t minLength, size_t maxLength, bool (*ok)(unsigned char)) {
    if (s.size() < minLength || s.size() > maxLength) return false;
    for (unsigned char c : s)
        if (!ok(c)) return false;
    return true;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isSerialChar(unsigned char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
}

}  // namespace

GameApp* GameApp::getInstance() {
    if (!s_instance) s_instance = new GameApp();
    return s_instance;
}

// Unlike getInstance, never creates the object; null before the first use and after
// destroyInstance.
GameApp* GameApp::peekInstance() { return s_instance; }

void GameApp::destroyInstance() {
    if (!s_instance) return;
    GameApp* old = s_instance;
    // Cleared before the release, so that peekInstance and getProgressView already answer null
    // while the destructor runs.
    s_instance = nullptr;
    // Nothing may report to the application object once it is gone.
    if (AssetDownLoader::getInstance()->getView() == old) AssetDownLoader::getInstance()->setView(nullptr);
    if (CacheManager::getInstance()->getDelegate() == old) CacheManager::getInstance()->setDelegate(nullptr);
    old->release();
}

GameApp::~GameApp() {
    engine::safeRelease(m_currentController);
    engine::safeRelease(m_loadedControllers);
    // Only a launched app set the process-wide services up.
    if (!hasRun()) return;
    step("file layer");
    // The cast skips the shutdown when the current file layer is not an AppFileUtils.
    if (auto* files = dynamic_cast<AppFileUtils*>(engine::FileUtils::getInstance())) files->app_fsloader_finalize();
    step("loading animation");
    N_UI::LoadAnim::dispose();
    step("atlas manager");
    QZTextureAtlasMgr::dispose();
    step("player");
    Player::dispose();
    step("analytics end");
    // The end event has to be logged before unloadPlugins, which destroys the analytics manager.
    AnalyticsManager::getInstance()->logEvent("Vosk", "GameApp", "end");
    step("plug-ins");
    unloadPlugins();
    BillingManager::destroyInstance();
    step("services");
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    HttpManager::destroyInstance();
}

std::vector<std::string> GameApp::searchPathsFor(float frameHeight) {
    // Exactly 480 still takes the normal set: 480 gives "ccbRes" and "ccbRes/font", 960 gives
    // "ccbResHD" and "ccbResHD/font". The other folders are the same for both.
    const std::string r = frameHeight > 480.f ? "ccbResHD" : "ccbRes";
    return {r,          "ccbi",         r + "/font",   "sound/",      "battle/ui/",
            "battle/etc/", "battle/font/", "battle/ccb/ccbResources/", "battle/ccb/ccbi/", "battle/lh/sh/",
            "battle/lh/",  "etc/particle/", "etc/shapes/", "etc/",      "fonts/"};
}

// The order matters: the file layer is initialized before bind uses it, and archives and search
// paths are in place before the splash scene is built. login comes last, since its results drive
// everything after launch. Each step name is passed to the hook before its work starts, so the
// last name heard is the step under way.
bool GameApp::applicationDidFinishLaunching() {
    step("device texts");
    NativeCodeLauncher::getUUID();
    NativeCodeLauncher::getVersion();
    NativeCodeLauncher::getDeviceInfo();
    NativeCodeLauncher::getUserAgent();
    N_UI::TutorialBase::setEmojiCheck(&NativeCodeLauncher::isEmojiExist);

    step("analytics");
    loadPlugins();
    AnalyticsManager::getInstance()->logEvent("Vosk", "GameApp", "start");

    step("director");
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    director->setOpenGLView(view);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    // The resource set follows the physical frame, read before any design size is set.
    const float frameHeight = view->getFrameSize().height;

    step("resolution");
    Resolution::setResolution(director, view, "images");

    step("status bar");
    NativeCodeLauncher::setStatusBarHidden(false);

    step("file layer");
    AppFileUtils* files = AppFileUtils::getInstance();
    files->app_fsloader_initialize();

    step("bind");
    bind();

    step("search paths");
    files->setSearchPaths(searchPathsFor(frameHeight));

    step("atlas manager");
    QZTextureAtlasMgr::setup();
    step("loading animation");
    N_UI::LoadAnim::setup();

    step("splash");
    director->runWithScene(N_UI::SplashScene::scene());

    step("login");
    login();
    return true;
}

void GameApp::applicationDidEnterBackground() {
    // Listeners are told while the director still runs; applicationWillEnterForeground mirrors
    // this and tells them only once the director and the sound are back.
    engine::NotificationCenter::getInstance()->postNotification(kBackgroundNotification);
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    director->stopAnimation();
    audio::stopSoundOutput();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->resume();
    director->startAnimation();
    audio::startSoundOutput();
    engine::NotificationCenter::getInstance()->postNotification(kForegroundNotification);
}

void GameApp::loadPlugins() {
    // The plug-ins this build has, loadable by name.
    engine::PluginManager::getInstance()->registerPlugin(
        kAnalyticsPlugin, [](const std::string& name) -> engine::Object* { return analytics::AnalyticsPlugins::create(name); });
    AnalyticsManager::getInstance();
}

void GameApp::unloadPlugins() { AnalyticsManager::destroyInstance(); }

void GameApp::setStepHook(std::function<void(const char*)> hook) { s_stepHook = std::move(hook); }

void GameApp::applicationDidAnnotation(const char* link) {
    if (!link) return;
    const std::string text(link);
    size_t marker = text.find(kDeepLinkMarker);
    if (marker == std::string::npos) return;
    const std::string query = text.substr(marker + std::strlen(kDeepLinkMarker));
    size_t cid = query.find("cid=");
    // The "&" is part of the key, so a query that begins with "serial=" does not match and the
    // link is ignored.
    size_t serial = query.find("&serial=");
    if (cid == std::string::npos || serial == std::string::npos) return;
    const size_t idStart = cid + 4;
    // Keys in reverse order: the id runs to the end (and the serial then holds "&cid=…").
    const std::string id = serial >= idStart ? query.substr(idStart, serial - idStart) : query.substr(idStart);
    const std::string code = query.substr(serial + 8);
    // Outside input: only a plain id and serial are kept.
    if (!allOf(id, 1, 20, isDigit) || !allOf(code, 1, 64, isSerialChar)) return;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(kCampaignIdKey, id);
    settings->setStringForKey(kCampaignSerialKey, code);
    settings->flush();
}

const std::vector<std::string>& GameApp::boundArchives() { return s_bound; }

// Rebuilds the archive bindings from nothing, so it can be called again whenever downloads have
// changed what is on disk. Returns how many archives were bound.
int GameApp::bind() {
    AppFileUtils* files = AppFileUtils::getInstance();
    files->purgeCachedEntries();
    files->app_fsbinder_unbind();
    s_bound.clear();
    const std::string dir = files->getWritablePath() + "tmpdir/";
    auto tryBind = [files](const std::string& path) {
        if (files->app_fsbinder_bind(path.c_str())) s_bound.push_back(path);
    };
    engine::Array* names = HttpManager::getInstance()->getDownloadResourceList(true);
    // Walks the list from its last name to its first. The count is made signed, so an empty list
    // starts at -1 and the loop is skipped.
    for (int i = static_cast<int>(names->count()) - 1; i >= 0; --i) {
        auto* name = dynamic_cast<engine::String*>(names->objectAtIndex(i));
        // Shorter names would make the length minus 4 below wrap around.
        if (!name || name->length() < 4) continue;
        // Swaps the last four characters for the archive's ending: "abc.zip" becomes "abc.cpk" in
        // tmpdir.
        std::string path = dir + name->str().substr(0, name->length() - 4) + ".cpk";
        if (files->isFileExist(path)) tryBind(path);
    }
    // The archive shipped with the app is bound after the downloaded ones.
    if (files->isFileExist(kPackagedArchive)) tryBind(kPackagedArchive);
    return static_cast<int>(s_bound.size());
}

// Drops the previous session's model, page and managers before a new login, so nothing of the old
// player carries over in them. The managers are built again when next asked for.
void GameApp::login() {
    Model::clean();
    N_UI::MyPage::reset();
    BillingManager::destroyInstance();
    DataManager::destroyInstance();
    HttpManager::destroyInstance();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // The view is set before the login starts, so that its results have somewhere to go.
    loader->setView(getInstance());
    loader->login();
}

// Creates the application object if there is none, while getProgressView does not. The view is not
// retained here: it must be replaced or set to null before it goes away.
void GameApp::setProgressView(CacheManagerDelegateProtocol* view) { getInstance()->m_progressView = view; }

CacheManagerDelegateProtocol* GameApp::getProgressView() { return s_instance ? s_instance->m_progressView : nullptr; }

void GameApp::onError(CacheManager::ErrorCode /*code*/, CacheManagerResult /*result*/) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    int state = loader->state();
    // These three states already name a more exact reason, which the general error must not
    // overwrite.
    if (state != kDownloadMaintenance && state != kDownloadUpdateApp && state != kDownloadClockWrong)
        loader->setState(kDownloadError);
    startupLoadingEnded();
}

void GameApp::startupLoadingEnded() {
    // Ends the wait of listeners such as the billing handler, which holds unfinished purchases
    // back until the start is over, whether it succeeded or failed.
    engine::NotificationCenter::getInstance()->postNotification(kStartupLoadingEndedNotification);
}

void GameApp::onProgress(int percent) {
    if (m_progressView) m_progressView->onProgress(percent);
}

// Moves start-up on by one step for each result. 1 begins the package checks, 2 is a finished
// check whose text names the package, 3 is a finished package, and other results end the loading
// at once.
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
        if (contains(text, kMasterPackage)) {
            loader->check(kUserPackage);
        } else if (contains(text, kUserPackage)) {
            loader->download();
        } else if (contains(text, kTutorialPackage)) {
            // The loader calls an empty check in state 1 the end; the resolution package is
            // still to be checked, so the chain is not done yet.
            if (loader->state() == kDownloadComplete) loader->setState(kDownloadChecking);
            loader->check(GameUtil::isHD() ? kTutorialHDPackage : kTutorialSDPackage);
        } else {
            // The resolution packages end up here: "resources-tutoHD.zip" does not contain
            // "resources-tuto.zip", because "HD" comes before the dot.
            loader->download();
        }
        return;
    case 3: {
        // The view counts the package just finished: it is told before isDone moves the queue on.
        if (m_progressView) m_progressView->onSuccess(result, nullptr);
        const bool done = cache->isDone();
        if (loader->state() == kDownloadLogin) {
            if (!done) {
                cache->update();
                return;
            }
            loader->attachSQLite();
            // attachSQLite can change the state; the controllers are loaded only if the login is
            // still going on.
            if (loader->state() != kDownloadLogin) return;
            // The index counts down to 0 inclusive: a highest index of 3 gives four loads, 3, 2, 1
            // and 0.
            m_controllerIndex = GameUtil::getControllerMaxIndex(1);
            load();
        } else if (!done) {
            cache->update();
        } else {
            loader->setState(kDownloadComplete);
            // Bound before the notification goes out, so listeners find the new archives in place.
            bind();
            startupLoadingEnded();
        }
        return;
    }
    default:
        if (m_progressView) m_progressView->onSuccess(result, nullptr);
        loader->setState(kDownloadComplete);
        bind();
        startupLoadingEnded();
        return;
    }
}

// Loads the controller at m_controllerIndex. Completion comes back through onControllerCompleted,
// which lowers the index and calls this again until 0 is done.
void GameApp::load() {
    engine::safeRelease(m_currentController);
    m_currentController = GameUtil::getController(m_controllerIndex, 1);
    AppCacheData::GetInstance()->cleanDownloadHash();
    bool started = false;
    if (m_currentController) {
        // The flags have to be set before load, which starts the request.
        m_currentController->setDownloadCheckSkipFlg(true);
        m_currentController->setHiddenDialogFlg(true);
        m_currentController->setRetryFlg(false);
        started = m_currentController->load(this, completion());
    }
    if (started) {
        if (!m_loadedControllers) {
            m_loadedControllers = engine::Array::create();
            // create returns an autoreleased array; this reference keeps it past the current
            // frame, until the destructor releases it.
            m_loadedControllers->retain();
        }
        if (m_currentController) m_loadedControllers->addObject(m_currentController);
        return;
    }
    engine::safeRelease(m_currentController);
    m_controllerIndex = 0;
    // A chain that stops here must say so: the title shows its retry dialog for state 3.
    engine::log("GameApp: the start-up data load could not start");
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // Only a login still under way becomes an error; a state set by something else stays.
    if (loader->state() == kDownloadLogin) loader->setState(kDownloadError);
}

void GameApp::onControllerCompleted(engine::Object* result) {
    // The result arrives with a reference that this method has to give up.
    if (result) result->release();
    if (m_controllerIndex > 0) {
        --m_controllerIndex;
        load();
        return;
    }
    startupDataLoaded();
}

void GameApp::startupDataLoaded() {
    Player::setup();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // Leaving the login state sends later finished packages down the other branch of onSuccess, so
    // the controllers are not loaded a second time.
    loader->setState(kDownloadChecking);
    CacheManager::getInstance()->init();
    // Runs before the tutorial check, so that the handler is already waiting when the
    // loading-ended notification is posted.
    BillingManager::getInstance()->init();
    loader->check(kTutorialPackage);
}
