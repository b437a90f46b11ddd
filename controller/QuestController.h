#pragma once
// The quests' controller; its requests come with the quest screens. Holds the quest area, stage,
// world and event models and its own list of helper candidates.
#include "services/ControllerBase.h"

class HelperListModel;

class QuestController : public ControllerBase {
public:
    QuestController();
    ~QuestController() override;

    HelperListModel* getHelperList() const { return m_helperList; }

private:
    HelperListModel* m_helperList;
};
