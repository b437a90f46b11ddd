#pragma once
// The quests' controller; its requests come with the quest screens. Holds the quest area, stage,
// world and event models and its own list of helper candidates.
#include "services/ControllerBase.h"

class HelperListModel;

class QuestController : public ControllerBase {
public:
    QuestController();
    ~QuestController() override;

    // The start-up resume check: "quest/canretrybattle" with params as given; the listener gets
    // {"data", "data-type" "dictionary", "tag" "battle_retry"}.
    bool retryBattle(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    // The battle result: "quest/set_battledata" with params, whose "battle_uid" becomes the empty
    // text first; the listener gets {"data", "data-type" "dictionary"}.
    bool setBattleResult(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);

    // The start-up load: getQuestTopParam.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "quest" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool getQuestTopParam(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);

    HelperListModel* getHelperList() const { return m_helperList; }

private:
    HelperListModel* m_helperList;
};
