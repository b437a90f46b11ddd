/*
 * Turns the finished battle's records into a report, waits for the reply and then chooses the next
 * screen. Entering the scene sends an arena or quest outcome at once, while an unfinished tutorial
 * is left to the frame update, which saves the checkpoint or goes home. The reply is kept, and
 * either the next update or a touch leaves with it. The stages share the battle data manager,
 * which is released only after the next scene has been requested, because the choice of screen
 * still reads its records.
 */
#include "battle/BattleExit.h"

#include <cfloat>
#include <cstdio>
#include <string>

#include "UI/BaseScene.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Quest/QuestTipsNode.h"
#include "audio/Audio.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "controller/ColosseumController.h"
#include "controller/QuestController.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "recording/Recorder.h"

using engine::Dictionary;
using engine::Object;
using engine::String;
using N_UI::BaseScene;

namespace voskbattle {

namespace {

const char* const kFailureTitle = "通信エラーが発生しました";
const char* const kFailureText = "結果を送信できませんでした。\n時間を置いて再度お試し下さい。";

// Sixteen bytes hold any 32-bit value: the longest, -2147483648, takes 11 characters and the
// terminator.
std::string decimal(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", n);
    return buffer;
}

// The answer is copied into a bool before destroyInstance, so nothing reads the tutorial object
// after it has been given up.
bool tutorialFinished() {
    Tutorial* tutorial = Tutorial::getInstance();
    bool finished = tutorial->isFinished();
    Tutorial::destroyInstance();
    return finished;
}

// The battle's result record; null without battle data.
ResultData* resultRecord() { return BattleDataManager::getInstance()->getResultData(); }

// The recording's stop, as the recording wrapper does it (that wrapper lives with the app).
void stopRecording() {
    recording::Recorder::stopCapturing();
    audio::stopRecorderBridge();
}

}  // namespace

// The scene comes back even when the layer could not be made; it is then empty.
engine::Scene* BattleExit::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (BattleExit* layer = create()) scene->addChild(layer);
    return scene;
}

// A layer whose init fails has no other holder and is deleted directly. A good one passes its only
// reference to the autorelease pool, so the caller has to add it to a parent to keep it.
BattleExit* BattleExit::create() {
    auto* layer = new BattleExit();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Each controller starts with the one reference this scene owns; the destructor gives it back.
BattleExit::BattleExit()
    : m_quest(new QuestController()), m_colosseum(new ColosseumController()), m_tutorial(new TutorialController()) {}

// m_tipsNode is left out on purpose of ownership: this class takes no reference to it, whereas
// m_reply holds one from onControllerCompleted on.
BattleExit::~BattleExit() {
    engine::safeRelease(m_reply);
    engine::safeRelease(m_quest);
    engine::safeRelease(m_colosseum);
    engine::safeRelease(m_tutorial);
}

bool BattleExit::init() {
    if (!N_UI::NetworkLayer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void BattleExit::onEnter() { N_UI::NetworkLayer::onEnter(); }

// Without a result or stage record the fixed keys are still filled, with 0, an empty text or an
// empty list. The keys continue_count, clear_time and giveup appear only when their conditions
// hold. Building has a side effect, the clearing of the give-up mark, so a second report for the
// same battle would lack giveup.
Dictionary* BattleExit::buildQuestReport() {
    BattleDataManager* manager = BattleDataManager::getInstance();
    ResultData* result = manager->getResultData();
    StageData* stage = manager->getStageData();
    Dictionary* report = Dictionary::create();
    report->setObject(String::create(stage ? stage->battle_uid : std::string()), "battle_uid");
    report->setObject(engine::Integer::create(stage ? stage->stage_id : 0), "stage_id");
    report->setObject(engine::Integer::create(result ? result->battleSeq : 0), "battle_seq");
    engine::Array* seqs = engine::Array::create();
    if (result)
        for (int seq : result->resultSeqs) seqs->addObject(engine::Integer::create(seq));
    report->setObject(seqs, "seq");
    report->setObject(engine::Integer::create(result ? result->result : 0), "win");
    // Totals over the player's deck, skipping entries that are not units: two units with 2 and 3
    // skill uses report a soulbreak of 5.
    int skills = 0, defeats = 0;
    if (engine::Array* deck = manager->getPlayerDeck())
        for (Object* o : deck->objects())
            if (auto* unit = dynamic_cast<UnitData*>(o)) {
                skills += unit->skillUseCount;
                defeats += unit->defeatCount;
            }
    report->setObject(engine::Integer::create(skills), "soulbreak");
    report->setObject(engine::Integer::create(defeats), "defeat");
    report->setObject(engine::Integer::create(result ? result->gold : 0), "gold");
    if (result && result->continueCount > 0)
        report->setObject(engine::Float::create(static_cast<float>(result->continueCount)), "continue_count");
    // A clear time counts only for a win without a continue, and FLT_MAX stands for no time at
    // all. This and the condition above exclude each other: one continue sends continue_count 1.0
    // and no clear_time.
    if (result && result->continueCount == 0 && result->clearTime != FLT_MAX && result->result == 1)
        report->setObject(engine::Float::create(result->clearTime), "clear_time");

    QuestStage* stages = QuestStage::getInstance();
    auto* mark = dynamic_cast<String*>(stages->getSelectedItem());
    if (mark && mark->intValue() == 2) report->setObject(String::create("1"), "giveup");
    // Read once: a mark left over (a give-up backed out of) never reaches a later battle.
    stages->setSelectedItem(nullptr);
    QuestStage::destroyInstance();
    return report;
}

void BattleExit::onEnterTransitionDidFinish() {
    N_UI::NetworkLayer::onEnterTransitionDidFinish();
    // Opens the gate in update, which does nothing before the transition into this scene has
    // ended.
    m_entered = true;
    if (engine::UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false)) stopRecording();

    BattleDataManager* manager = BattleDataManager::getInstance();
    ResultData* result = manager->getResultData();
    // A missing record counts as outcome 0, which below is handled like any other result that is
    // not a win.
    int outcome = result ? result->result : 0;
    if (manager->isPVP()) {
        // The arena's report does not read the give-up mark; it is cleared all the same.
        QuestStage::getInstance()->setSelectedItem(nullptr);
        QuestStage::destroyInstance();
        startLoadingAnime(true);
        if (!m_colosseum->result(this, completion(), String::create(decimal(outcome)))) reportNotSent();
        return;
    }

    // Built ahead of the tutorial check: that path does not send the report, but building it also
    // clears the give-up mark.
    Dictionary* report = buildQuestReport();
    if (!tutorialFinished()) {
        scheduleUpdate();
        return;
    }

    StageData* stage = manager->getStageData();
    // The tip is asked for with "1" after a win and "2" after any other outcome.
    Dictionary* tip = m_quest->getTips(decimal(stage ? stage->stage_id : 0), outcome == 1 ? "1" : "2");
    std::string title = RowValue::text(tip, "title");
    std::string tips = RowValue::text(tip, "tips");
    if (!title.empty() && !tips.empty()) {
        engine::Director* director = engine::Director::getInstance();
        // The factor of 2 applies only while the tip node is built; the former one is back before
        // the loading animation starts.
        float previous = director->getContentScaleFactor();
        director->setContentScaleFactor(2.0f);
        m_tipsNode = N_UI::QuestTipsNode::create(title.c_str(), tips.c_str());
        director->setContentScaleFactor(previous);
        setAutoLoadingClosesFlag(false);
        startLoadingAnime(false);
        if (m_tipsNode) addLoadingAnimeLayer(m_tipsNode);
    } else {
        startLoadingAnime(false);
    }

    // After a successful request the factor of 2 stays set, unlike around the tip and the dialog,
    // which put the former one back.
    if (m_quest->setBattleResult(this, completion(), report)) {
        engine::Director* director = engine::Director::getInstance();
        director->setContentScaleFactor(2.0f);
        if (director->isPaused()) director->resume();
    } else {
        reportNotSent();
    }
}

// Runs once per scheduling, since it unschedules itself before doing anything else. It is
// scheduled from two places: on entry during the tutorial, and after a reply that is not a
// tutorial save.
void BattleExit::update(float /*dt*/) {
    if (!m_entered) return;
    unscheduleUpdate();
    bool finished = tutorialFinished();
    if (!finished) {
        int checkpoint = m_tutorial->getCheckPoint();
        // Checkpoint 4 needs no saving, so the scene leaves for home at once and no reply is
        // awaited.
        if (checkpoint == 4) {
            BaseScene::replaceScene(BaseScene::kSceneHome, 2, true, false);
            BattleFunc::clearBattleData();
            BattleDataManager::releaseInstance();
        } else {
            startLoadingAnime(true);
            Dictionary* save = Dictionary::create();
            // The following checkpoint is sent as text: at checkpoint 2 the save carries "3".
            save->setObject(String::create(decimal(checkpoint + 1)), "checkpoint");
            if (!m_tutorial->saveTutorialProgress(this, completion(), save)) {
                // Set before the dialog opens, because leaveAfterFailure reads it to choose the
                // home screen over the quest map.
                m_tutorialFailure = true;
                reportNotSent();
            }
        }
    }
    // With a tip on screen the scene waits for the touch armed in onControllerCompleted. An
    // unfinished tutorial does not leave here either; it waits for the tutorial_save reply.
    if (!m_tipsNode && finished) battleFinishedNextScene();
}

// The completion callback of all three controllers, told apart by the reply's tag. It takes over
// one reference to the reply, which must end up either in m_reply or released on each path.
void BattleExit::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    std::string tag = RowValue::text(result, "tag");
    engine::logDebug("BattleExit: reply \"%s\"", tag.c_str());

    if (tag == "tutorial_save") {
        BaseScene::replaceScene(BaseScene::kSceneHome, 1, true, false);
        BattleFunc::clearBattleData();
        BattleDataManager::releaseInstance();
        if (reply) reply->release();
        return;
    }
    if (tag != "colosseum_result") {
        // The server's verdict overrides a local win; a reply that says nothing changes nothing.
        auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
        ResultData* record = resultRecord();
        // Works in one direction only: a win of 0 turns a local victory into a defeat, but a win
        // of 1 leaves a local defeat alone. The changed record then steers
        // battleFinishedNextScene.
        if (data && RowValue::has(data, "win") && RowValue::intOf(data, "win") == 0 && record) record->result = 0;
    }
    // The reply's reference is the scene's from here.
    engine::safeRelease(m_reply);
    m_reply = result;
    // A reply that is no dictionary leaves m_reply null, so its reference has to be given back
    // here or it would leak.
    if (!result && reply) reply->release();
    BattleFunc::clearBattleData();
    // Update and touch are both armed and both can lead to battleFinishedNextScene; m_left lets
    // only the first one through.
    scheduleUpdate();
    isTouchLayerEnable(true);
    setTouchCallback(static_cast<engine::SEL_CallFunc>(&BattleExit::battleFinishedNextScene), this);
    if (m_tipsNode) {
        N_UI::QuestTipsNode::showTouch(m_tipsNode);
        setLoadingAnimeVisible(false);
    }
}

// The order of the tests matters: the arena comes first, then a local win, then the server's
// is_giveup, and whatever remains is a defeat. A give-up flag is therefore looked at only when the
// record is not a win.
void BattleExit::battleFinishedNextScene() {
    if (m_left) return;
    m_left = true;
    BattleDataManager* manager = BattleDataManager::getInstance();
    ResultData* result = manager->getResultData();
    auto* data = m_reply ? dynamic_cast<Dictionary*>(m_reply->objectForKey("data")) : nullptr;
    if (manager->isPVP()) {
        BaseScene::replaceSceneFromBattle(m_reply, BaseScene::kSceneHome, 3, true, false);
    } else if (result && result->result == 1) {
        BaseScene::replaceSceneFromBattle(m_reply, BaseScene::kSceneQuest, 1, true, false);
    } else if (RowValue::intOf(data, "is_giveup") != 0) {
        BaseScene::replaceScene(BaseScene::kSceneQuest, 0, false, true);
    } else {
        StageData* stage = manager->getStageData();
        QuestStage* stages = QuestStage::getInstance();
        Dictionary* row = stages->getMasterDataWithStageId(decimal(stage ? stage->stage_id : 0));
        // The row's texts are copied into a dictionary of their own before QuestStage is destroyed
        // further down.
        Dictionary* stageData = Dictionary::create();
        stageData->setObject(String::create(RowValue::text(row, "stage_name")), "stage_name");
        stageData->setObject(String::create("0"), "is_new_clear");
        stageData->setObject(String::create(RowValue::text(row, "stage_id")), "stage_id");
        // A reply without data gets a fresh dictionary, so stage_data has a place to go. This
        // branch hands over the data part alone, where the arena and the win hand over the whole
        // reply.
        if (!data) data = Dictionary::create();
        data->setObject(stageData, "stage_data");
        BaseScene::replaceSceneFromBattle(data, BaseScene::kSceneQuest, 4, true, false);
        QuestStage::destroyInstance();
    }
    // Comes last, since result and stage point into records obtained from the manager.
    BattleDataManager::releaseInstance();
}

// Leaves the saved battle file as it is and goes straight to the quest map, without a dialog.
void BattleExit::onNetworkLayerError(Object* /*reply*/) {
    BaseScene::replaceScene(BaseScene::kSceneQuest, 0, false, true);
    BattleDataManager::releaseInstance();
}

// Only opens the dialog; the leaving is done by its callback, leaveAfterFailure, so the battle
// data stays alive while the dialog is up.
void BattleExit::reportNotSent() {
    endLoadingAnime();
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show(kFailureTitle, kFailureText, callfuncI_selector(BattleExit::leaveAfterFailure), this,
                                nullptr, nullptr, true);
    director->setContentScaleFactor(previous);
}

// Shares m_left with battleFinishedNextScene, so a repeated callback, or one after the normal way
// out, replaces no second scene.
void BattleExit::leaveAfterFailure(int /*tag*/) {
    if (m_left) return;
    m_left = true;
    // The saved battle stays: the next start offers it again.
    if (m_tutorialFailure) BaseScene::replaceScene(BaseScene::kSceneHome, 1, true, false);
    else BaseScene::replaceScene(BaseScene::kSceneQuest, 0, false, true);
    BattleDataManager::releaseInstance();
}

}  // namespace voskbattle
