/*
 * Follows a download that runs elsewhere: the state is read from AssetDownLoader and the file
 * figures from CacheManager. When the enter transition ends, the state decides between polling,
 * error handling and going straight on. The poll and the straight way both end in replaceScene(),
 * while an error stops the poll until dialogCallback() starts it again.
 */
#include "UI/Start/FirstDlScene.h"

#include "UI/BaseScene.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Start/MainDlScene.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/Tutorial.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"

namespace N_UI {

const char* const FirstDlScene::kClassName[] = {"DlScene", "GaugeSprite"};
const LoadFunc FirstDlScene::kLoadFunc[] = {&loaderFunc<FirstDlSceneLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo FirstDlScene::kLoaderInfo = {2, FirstDlScene::kClassName, FirstDlScene::kLoadFunc, true, true};

// The tutorial object is needed only for its unit list, so it is dropped right after the read;
// replaceScene() fetches it afresh.
FirstDlScene::FirstDlScene() {
    setUnitList(Tutorial::getInstance()->getFirstDLUnits());
    Tutorial::destroyInstance();
}

FirstDlScene::~FirstDlScene() {
    // Cleared only while it still names this scene, so a view registered later stays, and no
    // pointer to a destroyed scene is left behind.
    if (GameApp::getProgressView() == this) GameApp::setProgressView(nullptr);
}

FirstDlScene* FirstDlScene::create() { return createNode<FirstDlScene>(); }

engine::Scene* FirstDlScene::scene() {
    setSceneScaleFacter();
    DataLayer* layer = loadCCB2(kLoaderInfo);
    // The cast fails for a null layer as well as for one of another class; both fall back to a
    // bare node, so the scene gets its child either way.
    if (!dynamic_cast<FirstDlScene*>(layer)) {
        engine::log("FirstDlScene: DlScene.ccbi could not be read");
        layer = create();
    }
    layer->setAnchorPoint(engine::Point(0, 0));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void FirstDlScene::onEnterTransitionDidFinish() {
    DlScene::onEnterTransitionDidFinish();
    CacheManager* cache = CacheManager::getInstance();
    switch (AssetDownLoader::getInstance()->state()) {
    case kDownloadLogin:
    case kDownloadChecking:
        // The index counts from 0 and the display from 1: index 0 of 12 files shows 1 and 12.
        m_counter = cache->getDownloadFileIndex() + 1;
        updateProgressString(m_counter, cache->getDownloadFileCount());
        GameApp::setProgressView(this);
        schedule(schedule_selector(FirstDlScene::downloadCheck), kPollInterval);
        startDownloadTimer();
        break;
    case kDownloadError:
    case kDownloadControllerError:
    case kDownloadMaintenance:
    case kDownloadUpdateApp:
    // Not done either: going on would start the tutorial without its packages.
    case kDownloadClockWrong:
    case kDownloadServerError:
        unschedule(schedule_selector(FirstDlScene::downloadCheck));
        checkErrorStatus();
        break;
    default:
        m_counter = cache->getDownloadFileCount();
        updateProgressString(m_counter, m_counter);
        if (m_dlImage) m_dlImage->updateDispRect(1.0f);
        // Leaves the change of scene to a scheduler tick instead of replacing the scene inside its
        // own enter callback.
        scheduleOnce(schedule_selector(FirstDlScene::nextFrame), 0);
        break;
    }
}

void FirstDlScene::nextFrame(float) { replaceScene(); }

void FirstDlScene::onSuccess(CacheManagerResult result, const char* text) {
    DlScene::onSuccess(result, text);
    // Only a finished file moves the counter; other results end with the base class's handling.
    if (result != kCacheManagerResultDownload) return;
    CacheManager* cache = CacheManager::getInstance();
    m_counter = cache->getDownloadFileIndex() + 1;
    updateProgressString(m_counter, cache->getDownloadFileCount());
    startDownloadTimer();
}

void FirstDlScene::downloadCheck(float) {
    const int state = AssetDownLoader::getInstance()->state();
    if (state == kDownloadLogin || state == kDownloadChecking) return;
    unschedule(schedule_selector(FirstDlScene::downloadCheck));
    // With an error the poll stays off until dialogCallback() restarts it.
    if (checkErrorStatus()) return;
    CacheManager* cache = CacheManager::getInstance();
    m_counter = cache->getDownloadFileIndex() + 1;
    updateProgressString(m_counter, cache->getDownloadFileCount());
    if (m_dlImage) m_dlImage->updateDispRect(1.0f);
    replaceScene();
}

void FirstDlScene::replaceScene() {
    cancelDownloadTimer();
    if (m_charInfos) m_charInfos->setVisible(false);
    // Read before destroyInstance(), since the object is gone when the branch below needs the
    // answer.
    const bool finished = Tutorial::getInstance()->isFinished();
    Tutorial::destroyInstance();
    if (finished) {
        engine::Director::getInstance()->replaceScene(MainDlScene::scene());
        return;
    }
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    BaseScene::replaceScene(BaseScene::kSceneHome, 1, false, false);
}

void FirstDlScene::dialogCallback(int button) {
    DlScene::dialogCallback(button);
    // A retry that puts the state back to login or checking is followed again; a state still in
    // error meets checkErrorStatus() once more after one interval.
    schedule(schedule_selector(FirstDlScene::downloadCheck), kPollInterval);
}

}  // namespace N_UI
