#include "controller/QuestController.h"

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
