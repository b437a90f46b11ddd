/*
 * Shows the tutorial deck in the unit cells and, depending on the mode, either leads on to the
 * team organisation or closes the tutorial. initialize has to run before onEnter, because onEnter
 * reads the mode to decide whether the save is sent. In mode 1 the replies drive the work:
 * sendSave comes first, then onControllerCompleted and load take turns while m_reloadIndex counts
 * down to 0, and finishReload ends the chain. Touches stay off in mode 1 until finishReload
 * switches them on.
 */
#include "UI/Tutorial/TutoTeamLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoTeamOrgLayer.h"
#include "UI/Unit/Team/TeamUnit.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "services/AssetDownLoader.h"
#include "services/ControllerBase.h"
#include "services/GameUtil.h"

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Tutorial/UI_TutoTeamLayer";
constexpr int kBackground = 2;
// getControllerMaxIndex and getController must be given the same mode, since the first sets the
// range of indices the second is asked for.
constexpr int kReloadMode = 2;

// Moves element `from` of the array to its end.
void moveToEnd(engine::Array* a, unsigned int from) {
    if (!a || from >= a->count()) return;
    engine::Object* o = a->objectAtIndex(from);
    // The array may hold the last reference, so the element is retained across its removal and
    // released once the array holds it again. With from = 1, [a, b, c] becomes [a, c, b].
    o->retain();
    a->removeObjectAtIndex(from);
    a->addObject(o);
    o->release();
}

// The index is signed so that a leader index of -1, meaning no leader, can be passed straight in.
// It gives nullptr, as does an index past the end.
engine::Dictionary* unitAt(engine::Array* a, int i) {
    if (!a || i < 0 || static_cast<unsigned int>(i) >= a->count()) return nullptr;
    return dynamic_cast<engine::Dictionary*>(a->objectAtIndex(static_cast<unsigned int>(i)));
}

}  // namespace

const char* const TutoTeamLayer::kClassName[] = {"TutoTeamLayer", "TeamUnit"};
const LoadFunc TutoTeamLayer::kLoadFunc[] = {&loaderFunc<TutoTeamLayerLoader>, &loaderFunc<TeamUnitLoader>};
// The leading 2 is the length of both arrays, whose entries pair up by index; another cell class
// needs an entry in each and a higher count.
const LoaderInfo TutoTeamLayer::kLoaderInfo = {2, TutoTeamLayer::kClassName, TutoTeamLayer::kLoadFunc, true, true};

TutoTeamLayer* TutoTeamLayer::create() { return createNode<TutoTeamLayer>(); }

TutoTeamLayer::TutoTeamLayer() : m_tutorial(new TutorialController()) {}

TutoTeamLayer::~TutoTeamLayer() {
    engine::safeRelease(m_tutorial);
    engine::safeRelease(m_reloadController);
    engine::safeRelease(m_units);
    engine::safeRelease(m_energyMin);
    engine::safeRelease(m_energyMax);
    engine::safeRelease(m_titleName);
    engine::safeRelease(m_skillName);
    engine::safeRelease(m_skillExp);
    for (auto*& u : m_unit) engine::safeRelease(u);
    for (auto*& c : m_comment) engine::safeRelease(c);
    engine::safeRelease(m_questSign);
}

bool TutoTeamLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

bool TutoTeamLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
// The comma expression runs bind and then returns true whatever bind yields, so the first matching
// name ends the search.
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_energyMin, "energyMin");
    VOSK_BIND(m_energyMax, "energyMax");
    VOSK_BIND(m_titleName, "titleName");
    VOSK_BIND(m_skillName, "skillName");
    VOSK_BIND(m_skillExp, "skillExp");
    VOSK_BIND(m_comment[0], "comment0");
    VOSK_BIND(m_comment[1], "comment1");
    VOSK_BIND(m_comment[2], "comment2");
    VOSK_BIND(m_questSign, "questSign");
#undef VOSK_BIND
    char slotName[8];
    for (int i = 0; i < kSlots; ++i) {
        std::snprintf(slotName, sizeof slotName, "unit%d", i);
        if (std::strcmp(name, slotName) == 0)
            return engine::LayoutMemberBinding::bind(m_unit[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

engine::Node* TutoTeamLayer::member(const std::string& name) const {
    if (name == "energyMin") return m_energyMin;
    if (name == "energyMax") return m_energyMax;
    if (name == "titleName") return m_titleName;
    if (name == "skillName") return m_skillName;
    if (name == "skillExp") return m_skillExp;
    if (name == "comment0") return m_comment[0];
    if (name == "comment1") return m_comment[1];
    if (name == "comment2") return m_comment[2];
    if (name == "questSign") return m_questSign;
    for (int i = 0; i < kSlots; ++i)
        if (name == "unit" + std::to_string(i)) return m_unit[i];
    return nullptr;
}

// Needs the layout's nodes to be bound already. m_leaderIndex counts within m_units, not within
// the cells; `first` is the difference between the two.
void TutoTeamLayer::initialize(int mode) {
    m_mode = mode;
    tuto::show(m_comment[0], mode == 0);
    tuto::show(m_comment[1], mode != 0);

    Tutorial* tutorial = Tutorial::getInstance();
    engine::Dictionary* stage = tutorial->getQuestStageMaster("3");
    // The value is copied into a string before destroyInstance; after that call the stage pointer
    // is only compared with null.
    const std::string unitExp = RowValue::text(stage, "unit_exp");
    Tutorial::destroyInstance();
    if (!stage) engine::log("TutoTeamLayer: the tutorial has no stage 3");
    engine::assignRetained(m_units, m_tutorial->getActiveDeckUnits(true, unitExp));
    for (TeamUnit* u : m_unit) {
        tuto::show(u, false);
        if (u) u->showLeader(false);
    }

    const int count = static_cast<int>(m_units->count());
    int first = 0;
    if (mode == 1) {
        // [u0, u1, u2, ...] becomes [u2, ..., u1, u0]: the tutorial's own unit leads from the end.
        if (count >= 2) {
            // Element 1 has to go first: [u0, u1, u2] becomes [u0, u2, u1] and then [u2, u1, u0].
            // Moving u0 first would shift u1 to place 0, and the second call would take u2
            // instead.
            moveToEnd(m_units, 1);
            moveToEnd(m_units, 0);
        }
        // Five slots at most; the leader is the last unit shown.
        m_leaderIndex = std::min(count, kSlots) - 1;
    } else {
        // [u0, u2, u3, ..., u1]; element 0 is not shown, so slot 0 shows the leader.
        moveToEnd(m_units, 1);
        first = 1;
        // Four units are now [u0, u2, u3, u1], so index 1 is u2 and slots 0 to 2 are filled. With
        // fewer than two units no cell is shown and there is no leader.
        m_leaderIndex = count >= 2 ? 1 : -1;
    }
    for (int s = 0; s < kSlots && first + s < count; ++s) {
        TeamUnit* u = m_unit[s];
        if (!u) continue;
        u->load(unitAt(m_units, first + s), nullptr);
        tuto::show(u, true);
    }
    // Turns the array index into a cell number: five units in mode 1 mark slot 4 - 0 = 4, mode 0
    // marks slot 1 - 1 = 0.
    if (m_leaderIndex >= 0)
        if (TeamUnit* u = slot(m_leaderIndex - first)) u->showLeader(true);

    engine::Dictionary* leader = unitAt(m_units, m_leaderIndex);
    tuto::setText(m_skillName, RowValue::text(leader, "leader_skill_name"));
    tuto::setText(m_skillExp, RowValue::text(leader, "leader_skill_effect"));
}

void TutoTeamLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) {
        host->setBtnEnable(false);
        host->changeZorder(5, 10, 15);
    }
    setBgPict(static_cast<EBG>(kBackground), 1);
    setTouchMode(engine::kTouchesAllAtOnce);
    if (m_mode == 0) {
        setTouchEnabled(true);
        return;
    }
    setTouchEnabled(false);
    // Entering the same layer again does not send the save a second time, even if starting it
    // failed.
    if (m_saveSent) return;
    setScaleFactor(1);
    startLoadingAnime(true);
    // The loading animation stays up from the save to the last reload step.
    setAutoLoadingClosesFlag(false);
    sendSave();
}

void TutoTeamLayer::sendSave() {
    m_saveSent = true;
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create("7"), "checkpoint");
    record->setObject(engine::String::create("1"), "finished");
    record->setObject(engine::String::create("force"), "reset");
    // True means the request is under way and onControllerCompleted carries on from its reply.
    // Otherwise the loading animation has to be ended here, since onEnter turned its automatic
    // closing off.
    if (m_tutorial->saveTutorialProgress(this, completion(), record)) return;
    endLoadingAnime();
    // The qualified call skips virtual dispatch, so the base class's errorProc runs even if the
    // controller overrides it.
    m_tutorial->ControllerBase::errorProc();
}

// The save and the reload steps all reply here and are told apart by m_reloadIndex: -1 means the
// save has just been answered. With a highest index of 8 the steps run 8, 7 and so on down to 0,
// and the reply to step 0 finishes the reload.
void TutoTeamLayer::onControllerCompleted(engine::Object* reply) {
    if (reply) reply->release();
    // A reply that arrives while the retry dialog is up must not lower the index, or the failed
    // step would be passed over.
    if (m_mode != 1 || m_reloaded || m_retryOffered) return;
    if (m_reloadIndex == -1) {
        AssetDownLoader* loader = AssetDownLoader::getInstance();
        // A failure marked before the reload is not this screen's: the downloads are done by now.
        m_loaderState = loader->state() == kDownloadControllerError ? kDownloadComplete : loader->state();
        m_reloadIndex = GameUtil::getControllerMaxIndex(kReloadMode);
        load();
    } else if (m_reloadIndex > 0) {
        --m_reloadIndex;
        load();
    } else {
        finishReload();
    }
}

void TutoTeamLayer::load() {
    unschedule(schedule_selector(TutoTeamLayer::watchStep));
    engine::safeRelease(m_reloadController);
    // The controller is stored without a retain and released before the next step or in the
    // destructor, so this layer owns the reference it gets here.
    m_reloadController = GameUtil::getController(m_reloadIndex, kReloadMode);
    if (!m_reloadController) {
        engine::log("TutoTeamLayer: no start-up controller %d", m_reloadIndex);
        endLoadingAnime();
        m_tutorial->ControllerBase::errorProc();
        return;
    }
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    // watchStep takes this state for a failed step, so an error left from the previous try would
    // bring the retry dialog straight back.
    if (loader->state() == kDownloadControllerError) loader->setState(m_loaderState);
    m_reloadController->reset();
    if (m_reloadController->load(this, completion())) {
        schedule(schedule_selector(TutoTeamLayer::watchStep));
        return;
    }
    endLoadingAnime();
    m_reloadController->errorProc();
}

void TutoTeamLayer::watchStep(float) {
    if (AssetDownLoader::getInstance()->state() != kDownloadControllerError) return;
    unschedule(schedule_selector(TutoTeamLayer::watchStep));
    offerRetry();
}

void TutoTeamLayer::offerRetry() {
    m_retryOffered = true;
    endLoadingAnime();
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    // The scale of 2 applies only while the dialog is being built; the previous value returns
    // whether or not a dialog was made.
    director->setContentScaleFactor(2.0f);
    NetworkModalDlg* dialog = NetworkModalDlg::show(kRetryTitle, kRetryText,
                                                    static_cast<engine::SEL_CallFuncI>(&TutoTeamLayer::retryPressed),
                                                    this, kRetryButton, nullptr, false);
    director->setContentScaleFactor(previous);
    if (!dialog) engine::log("TutoTeamLayer: the retry dialog could not be shown");
}

void TutoTeamLayer::retryPressed(int) {
    // One offer allows one retry. The failure left m_reloadIndex alone, so load() repeats the same
    // step.
    if (!m_retryOffered) return;
    m_retryOffered = false;
    startLoadingAnime(true);
    load();
}

void TutoTeamLayer::finishReload() {
    unschedule(schedule_selector(TutoTeamLayer::watchStep));
    // From here on onControllerCompleted ignores further replies and ccTouchesEnded lets the mode
    // 1 touch through.
    m_reloaded = true;
    endLoadingAnime();
    Player::setup();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kAreaFirstTimeKey, true);
    settings->flush();
    if (BaseScene* host = BaseScene::get()) host->finishTutorial();
    setTouchEnabled(true);
}

void TutoTeamLayer::ccTouchesEnded(engine::Set*, engine::Event*) {
    if (getLoading()) return;
    BaseScene* host = BaseScene::get();
    if (m_mode == 0) {
        if (!host || host->getIsTransition()) return;
        tuto::guideSound();
        // The layout is read at scale factor 2, and 1 is put back below even when reading it
        // fails.
        setScaleFactor(2);
        DataLayer* org = loadCCB2(TutoTeamOrgLayer::kLoaderInfo);
        if (org) {
            org->load(engine::Dictionary::create(), nullptr);
            replaceLayer(org, true, true);
        } else {
            engine::log("TutoTeamLayer: TutoTeamOrgLayer.ccbi could not be read");
        }
        setScaleFactor(1);
        return;
    }
    if (!m_reloaded || m_pointed) return;
    m_pointed = true;
    tuto::guideSound();
    tuto::show(m_comment[1], false);
    tuto::show(m_comment[2], true);
    tuto::show(m_questSign, true);
    setTouchEnabled(false);
    if (host) {
        host->setBtnEnable(false);
        host->activateFooterBtn(true, 0, BaseScene::kSceneHome);
    }
}

void TutoTeamLayer::enterTransStarted() {
    AnimDataLayer::enterTransStarted();
    setScaleFactor(1);
}

void TutoTeamLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

void TutoTeamLayer::exitTransStarted() {
    // Takes back the home button activation made by the last touch, so it does not outlast this
    // panel.
    if (BaseScene* host = BaseScene::get()) host->activateFooterBtn(false, 0, BaseScene::kSceneHome);
    AnimDataLayer::exitTransStarted();
}

void TutoTeamLayer::exitTransFinished() {
    setScaleFactor(2);
    AnimDataLayer::exitTransFinished();
}

}  // namespace N_UI
