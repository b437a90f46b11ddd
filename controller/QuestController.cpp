#include "controller/QuestController.h"

#include "engine/base/String.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

#include "model/HelperListModel.h"
#include "model/QuestArea.h"
#include "model/QuestEvent.h"
#include "model/QuestStage.h"
#include "model/QuestWorld.h"

QuestController::QuestController() : m_helperList(new HelperListModel()) {
    VO_Model::QuestArea::getInstance();
    QuestStage::getInstance();
    QuestWorld::getInstance();
    QuestEvent::getInstance();
}

QuestController::~QuestController() {
    QuestEvent::destroyInstance();
    QuestWorld::destroyInstance();
    QuestStage::destroyInstance();
    VO_Model::QuestArea::destroyInstance();
    engine::safeRelease(m_helperList);
}

bool QuestController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getQuestTopParam(target, selector);
}

bool QuestController::retryBattle(engine::Object* target, engine::SEL_CallFuncO selector,
                                  engine::Dictionary* params) {
    setRequest(target, selector, 7, "qcQuestNotification_7", callfuncO_selector(QuestController::onCompleted),
               "qcQuestCompleteTag_7", StartupRequest::make("quest/canretrybattle", false, params));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool QuestController::setBattleResult(engine::Object* target, engine::SEL_CallFuncO selector,
                                      engine::Dictionary* params) {
    if (params) params->setObject(engine::String::create(""), "battle_uid");
    setRequest(target, selector, 4, "qcQuestNotification_4", callfuncO_selector(QuestController::onCompleted),
               "qcQuestCompleteTag_4", StartupRequest::make("quest/set_battledata", false, params));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool QuestController::getQuestTopParam(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "qcQuestNotification_0", callfuncO_selector(QuestController::onCompleted), "qcQuestCompleteTag_0",
               StartupRequest::make("quest", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void QuestController::onCompleted(engine::Object* answer) {
    releaseRequest();
    const int kind = StartupRequest::kindOf(answer);
    engine::Dictionary* result = StartupRequest::result(answer, kind == 0 ? "array" : "dictionary",
                                                        kind == 7 ? "battle_retry" : std::to_string(kind));
    // Only the resume check's answer carries a tag.
    if (kind != 7) result->removeObjectForKey("tag");
    result->removeObjectForKey("result");
    postNotification(m_notificationName.c_str(), result);
}
