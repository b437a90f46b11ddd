/*
 * Runs a chain of callbacks. onEnter() starts the login, onSuccess() steps through package checks
 * and downloads, and finish() binds the result and either leaves or loads the controllers one at a
 * time. onControllerCompleted() takes the answers of that chain as well as those about an
 * interrupted battle, and tells them apart by whether m_currentController is set. m_index serves
 * twice, first as the position in the package list and then as the controller number counting
 * down, so it is reset between the two uses.
 */
#include "UI/Start/MainDlScene.h"

#include <cstdio>

#include "UI/BaseScene.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/NetworkModalDlg.h"
#include "app/GameApp.h"
#include "battle/BattleDataManager.h"
#include "battle/StageData.h"
#include "battle/BattleEnter.h"
#include "battle/BattleFunc.h"
#include "controller/ColosseumController.h"
#include "controller/QuestController.h"
#include "controller/ResourceController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/Player.h"
#include "model/Tutorial.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/ControllerBase.h"
#include "services/GameUtil.h"
#include "services/HttpManager.h"

namespace N_UI {

namespace {

// A null dictionary, a missing key and a value that is not a string all give an empty text, so
// callers can compare without checks of their own.
std::string textOf(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : std::string();
}

// Takes a number sent as text or as an integer: "1" and 1 both give 1. Null or another type gives
// 0.
int intOf(engine::Object* value) {
    if (auto* s = dynamic_cast<engine::String*>(value)) return std::atoi(s->getCString());
    if (auto* i = dynamic_cast<engine::Integer*>(value)) return i->getValue();
    return 0;
}

}  // namespace

const char* const MainDlScene::kClassName[] = {"DlScene", "GaugeSprite"};
const LoadFunc MainDlScene::kLoadFunc[] = {&loaderFunc<MainDlSceneLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo MainDlScene::kLoaderInfo = {2, MainDlScene::kClassName, MainDlScene::kLoadFunc, true, true};

MainDlScene::MainDlScene()
    : m_resourceController(new ResourceController()), m_questController(new QuestController()), m_arenaController(new ColosseumController()),
      m_loadedControllers(engine::Array::create()) {
    // This retain is the reference the destructor gives back.
    m_loadedControllers->retain();
    setUnitList(Tutorial::getInstance()->getFirstDLUnits());
    Tutorial::destroyInstance();
}

MainDlScene::~MainDlScene() {
    // Nothing of the chain may report to a screen that is gone.
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // View and delegate are cleared only while they still name this screen, so a successor that
    // has already registered keeps its place.
    if (loader->getView() == this) loader->setView(nullptr);
    if (CacheManager::getInstance()->getDelegate() == this) CacheManager::getInstance()->setDelegate(nullptr);
    engine::safeRelease(m_resourceController);
    engine::safeRelease(m_questController);
    engine::safeRelease(m_arenaController);
    engine::safeRelease(m_packages);
    engine::safeRelease(m_currentController);
    engine::safeRelease(m_loadedControllers);
}

MainDlScene* MainDlScene::create() { return createNode<MainDlScene>(); }

engine::Scene* MainDlScene::scene() {
    setSceneScaleFacter();
    DataLayer* layer = loadCCB2(kLoaderInfo);
    if (!dynamic_cast<MainDlScene*>(layer)) {
        engine::log("MainDlScene: DlScene.ccbi could not be read");
        layer = create();
    }
    layer->setAnchorPoint(engine::Point(0, 0));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void MainDlScene::onEnter() {
    DlScene::onEnter();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // The view is set before login(), so that the answer finds this screen.
    loader->setView(this);
    loader->login();
}

void MainDlScene::onEnterTransitionDidFinish() {
    DlScene::onEnterTransitionDidFinish();
    armErrorPoll();
    startDownloadTimer();
}

void MainDlScene::armErrorPoll() {
    // Several steps arm the poll, some while it is already running; the check keeps it to one
    // schedule.
    if (!isScheduled(schedule_selector(MainDlScene::errorCheck)))
        schedule(schedule_selector(MainDlScene::errorCheck), kErrorPollInterval);
}

void MainDlScene::errorCheck(float) {
    // Stops at the first error found, so the same one is not handled again every second;
    // dialogCallback() arms the poll again.
    if (checkErrorStatus()) unschedule(schedule_selector(MainDlScene::errorCheck));
}

void MainDlScene::dialogCallback(int button) {
    DlScene::dialogCallback(button);
    armErrorPoll();
}

// Each answer triggers the next request. With two packages, the login answer checks package 0, the
// first check answer checks package 1, and the second finds index 2 at the count of 2, resets it
// and starts the download.
void MainDlScene::onSuccess(CacheManagerResult result, const char* name) {
    DlScene::onSuccess(result, name);
    CacheManager* cache = CacheManager::getInstance();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    switch (static_cast<int>(result)) {
    case kCacheManagerResultLogin:
        m_counter = 1;
        cache->init();
        m_index = 0;
        // A new login replaces the list and restarts at index 0, then falls through to check the
        // first package at once.
        engine::assignRetained(m_packages, HttpManager::getInstance()->getDownloadResourceList(false));
        [[fallthrough]];
    case kCacheManagerResultCheck: {
        if (!name) return;
        const int count = m_packages ? static_cast<int>(m_packages->count()) : 0;
        if (m_index >= count) {
            m_index = 0;
            updateProgressString(m_counter, cache->getDownloadFileCount());
            startDownloadTimer();
            loader->download();
            return;
        }
        auto* package = dynamic_cast<engine::String*>(m_packages->objectAtIndex(static_cast<unsigned int>(m_index)));
        ++m_index;
        startDownloadTimer();
        // An entry that is not a string is checked under an empty name, not skipped, so the chain
        // still makes one request per entry.
        loader->check(package ? package->getCString() : "");
        return;
    }
    case kCacheManagerResultDownload:
        if (!cache->isDone()) {
            m_index = 0;
            cache->update();
            // The counter names the file in progress, not those finished: it is 1 from the login
            // and becomes 2 once the first file is in and others remain.
            ++m_counter;
            updateProgressString(m_counter, cache->getDownloadFileCount());
            startDownloadTimer();
            return;
        }
        finish();
        return;
    // A result without a case of its own goes on as a completed download does.
    default:
        finish();
        return;
    }
}

void MainDlScene::finish() {
    cancelDownloadTimer();
    m_index = 0;
    const int queued = CacheManager::getInstance()->getDownloadFileCount();
    // Both figures are made equal so the display ends full: 3 queued with the counter at 4 shows 4
    // and 4, 5 queued with the counter at 3 shows 5 and 5, and two zeros show 1 and 1.
    if (queued < m_counter) updateProgressString(m_counter, m_counter);
    else if (queued > 0) updateProgressString(queued, queued);
    else updateProgressString(1, 1);
    if (m_dlImage) m_dlImage->updateDispRect(1.0f);
    // Comes before both ways on, so the data loads and the next scene start after the binding.
    GameApp::bind();
    const bool finished = Tutorial::getInstance()->isFinished();
    Tutorial::destroyInstance();
    if (finished) {
        // The controllers are loaded from the highest number down to 0; a maximum of 8 makes nine
        // loads.
        m_index = GameUtil::getControllerMaxIndex(2);
        load();
    } else {
        replaceScene();
    }
}

void MainDlScene::load() {
    engine::safeRelease(m_currentController);
    m_currentController = GameUtil::getController(m_index, 2);
    if (m_currentController && m_currentController->load(this, completion())) {
        m_loadedControllers->addObject(m_currentController);
        // Each load is watched: a hidden failure only sets the download state.
        armErrorPoll();
        return;
    }
    // Leaving the chain also needs the pointer empty, because onControllerCompleted() takes a set
    // one for a running chain.
    engine::safeRelease(m_currentController);
    m_index = 0;
    // Waiting for nothing would leave the screen for good: the error poll offers a retry.
    engine::log("MainDlScene: a data load could not start");
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // Only a state still at login is turned into an error, so a more specific error already set is
    // kept for errorCheck() to find.
    if (loader->state() == kDownloadLogin) loader->setState(kDownloadError);
    armErrorPoll();
}

void MainDlScene::onControllerCompleted(engine::Object* result) {
    // The request has answered, so its watch ends; load() arms the poll again for the next
    // controller.
    unschedule(schedule_selector(MainDlScene::errorCheck));
    if (m_currentController) {
        // Index 0 has just answered, so it was the last one. Releasing the controller ends the
        // chain, and later answers are read by their tag.
        if (m_index < 1) {
            replaceScene();
            engine::safeRelease(m_currentController);
        } else {
            --m_index;
            load();
        }
        // This method gives up the reference to the result on both ways out, so a new early return
        // has to do the same.
        if (result) result->release();
        return;
    }
    auto* answer = dynamic_cast<engine::Dictionary*>(result);
    const std::string tag = textOf(answer, "tag");
    auto* data = answer ? dynamic_cast<engine::Dictionary*>(answer->objectForKey("data")) : nullptr;
    if (tag == "battle_retry") {
        // A missing data dictionary counts like a retry of 0: the save is deleted and the player
        // goes home.
        if (data && intOf(data->objectForKey("retry")) != 0) {
            m_stageId = intOf(data->objectForKey("stage_id"));
            // Must be set for goBattle() to accept an answer, from the dialog or from the back
            // key.
            m_resumeOffered = true;
            NetworkModalDlg::show("中断されたバトルデータがあります", "再開しますか？",
                                  static_cast<engine::SEL_CallFuncI>(&MainDlScene::goBattle), this, "はい", "いいえ",
                                  false);
        } else {
            voskbattle::BattleFunc::clearBattleData();
            goHome();
        }
    } else if (tag == "colosseum_result") {
        voskbattle::BattleFunc::clearBattleData();
        BaseScene::replaceSceneFromBattle(answer, BaseScene::kSceneHome, 3, true, false);
    } else {
        // The quest loss report (or the clean-up): the save goes only once the server has
        // answered the report with its outcome; without one the next step offers it again.
        if (data && dynamic_cast<engine::String*>(data->objectForKey("win")))
            voskbattle::BattleFunc::clearBattleData();
        replaceScene();
    }
    if (result) result->release();
}

void MainDlScene::goHome() { BaseScene::replaceScene(BaseScene::kSceneHome, 0, true, true); }

void MainDlScene::replaceScene() {
    if (m_charInfos) m_charInfos->setVisible(false);
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    Tutorial* tutorial = Tutorial::getInstance();
    if (tutorial->isFinished()) {
        engine::Dictionary* saved = voskbattle::BattleFunc::loadBattleData();
        if (saved && voskbattle::BattleEnter::setBattleData(saved) == 0) {
            engine::Dictionary* params = engine::Dictionary::create();
            voskbattle::StageData* stage = voskbattle::BattleDataManager::getInstance()->getStageData();
            // The id is read only after setBattleData() has returned 0; without stage data an
            // empty text is sent.
            params->setObject(engine::String::create(stage ? stage->battle_uid : std::string()), "battle_uid");
            startLoadingAnime(false);
            bool sent;
            // A save with an opponent is an arena battle. The flag outlives this call, because
            // goBattle() needs it later to send the matching loss report.
            if (!textOf(saved, "opponent").empty()) {
                m_arenaFlag = 1;
                sent = m_arenaController->retry(this, completion(), params);
            } else {
                sent = m_questController->retryBattle(this, completion(), params);
            }
            if (!sent) {
                // Waiting for an answer that never comes would hold the player here; the save
                // stays for the next start.
                endLoadingAnime();
                goHome();
            }
        } else {
            // A save the battle cannot take is left as it is.
            goHome();
        }
    } else {
        BaseScene::replaceScene(BaseScene::kSceneHome, tutorial->getCheckPoint() == 5 ? 4 : 1, true, true);
    }
    // Comes last, because the tutorial pointer is still used for the checkpoint above.
    Tutorial::destroyInstance();
}

void MainDlScene::goBattle(int button) {
    // One answer per offer, whether from the dialog or the back key.
    if (!m_resumeOffered) return;
    m_resumeOffered = false;
    if (button != 0) {
        // The player's parameters are set before the battle scene is entered; without a player
        // object this step is skipped.
        if (Player* player = Player::get()) player->setParams();
        voskbattle::BattleEnter::doEnterBattleScene();
        return;
    }
    bool sent;
    if (m_arenaFlag) {
        startLoadingAnime(false);
        sent = m_arenaController->result(this, completion(), engine::String::create("0"));
    } else {
        engine::Dictionary* params = engine::Dictionary::create();
        // A declined offer is sent as a lost battle: win is "0" and both sequences are empty.
        params->setObject(engine::String::create("0"), "win");
        char stage[16];
        // The stage id travels as text, 42 as "42"; sixteen characters hold any 32-bit value with
        // its sign and terminator.
        std::snprintf(stage, sizeof stage, "%d", m_stageId);
        params->setObject(engine::String::create(stage), "stage_id");
        params->setObject(engine::Array::create(), "seq");
        params->setObject(engine::Array::create(), "battle_seq");
        sent = m_questController->setBattleResult(this, completion(), params);
    }
    // Nothing on this way clears the save, so an unsent report leaves it for a later offer.
    if (!sent) {
        endLoadingAnime();
        goHome();
    }
}

void MainDlScene::callDeleteResourceApi() {
    startLoadingAnime(false);
    // m_currentController has to be empty when the answer arrives, or it would be counted as a
    // step of the load chain.
    if (m_resourceController->load(this, completion())) return;
    endLoadingAnime();
    m_resourceController->errorProc();
}

void MainDlScene::keyBackClicked() {
    // The back key declines the offer and so reports the battle lost; with no offer open it does
    // nothing.
    if (m_resumeOffered) goBattle(0);
}

}  // namespace N_UI
