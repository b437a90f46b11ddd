#pragma once
// The quests' controller: the eight quest requests (quest tables, events, helpers, battle
// configuration, battle result, story progress, continue, resume check), the mirroring of their
// replies into the quest, unit and user models, and the local quest lookups (campaigns running
// now, their labels, battle tips, level rows, unlocked stages).
//
// One request at a time: the kind, names and request dictionary of the last request decide how
// its reply is handled. Deliveries are autoreleased; a receiver that keeps one retains it. The battle
// configuration stays the controller's own as well (the battle start reads it after the stamina
// animation). Main thread only.
#include <ctime>
#include <map>
#include <string>

#include "services/ControllerBase.h"

namespace engine {
class Array;
class Dictionary;
class Object;
class String;
}  // namespace engine

class Campaign;
class Collection;
class Deck;
class HelperListModel;
class HttpManagerResponse;
class QuestEvent;
class QuestStage;
class QuestWorld;
class UnitBox;
class UnitMaster;
class UserLevelMaster;
namespace VO_Model {
class QuestArea;
}

class QuestController : public ControllerBase {
public:
    enum Kind {
        kQuestTop = 0,
        kEventList,
        kHelperList,
        kBattleConfig,
        kBattleResult,
        kQuestProgress,
        kContinue,
        kRetry,
        kKindCount
    };

    QuestController();
    ~QuestController() override;

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Empties the stage, area and world tables (the event table stays).
    void reset() override;
    void errorProc(HttpManagerResponse* answer) override;
    void sendErrDlgScene(int tag) override;
    // The completion of every quest request (the session passes its answer record).
    virtual void onCompleted(engine::Object* answer);

    // Requests: true when handed to the session (kind 0 also when answered from the tables).
    bool getQuestTopParam(engine::Object* target, engine::SEL_CallFuncO selector);
    bool getQuestEventList(engine::Object* target, engine::SEL_CallFuncO selector);
    bool getHelperList(engine::Object* target, engine::SEL_CallFuncO selector);
    bool setBattleConfig(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    // Blanks "battle_uid" in the caller's dictionary before sending it.
    bool setBattleResult(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    bool setQuestProgress(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    bool continueBattle(engine::Object* target, engine::SEL_CallFuncO selector);
    bool retryBattle(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);

    // Reply handlers, by kind.
    void parseQuestTopParam(HttpManagerResponse* response);
    void parseQuestEventList(HttpManagerResponse* response);
    void parseGetHelperList(HttpManagerResponse* response);
    void parseSetBattleConfig(HttpManagerResponse* response);
    void parseSetBattleResult(HttpManagerResponse* response);
    void parseSetQuestProgress(HttpManagerResponse* response);
    void parseContinueBattle(HttpManagerResponse* response);
    void parseRetryBattle(HttpManagerResponse* response);

    // The battle result's model updates.
    void updateUserData(engine::Dictionary* userData);
    void updateUnitExp(engine::Dictionary* deckUnitData);
    void addUnits(engine::Array* units);
    void clearStage(const std::string& stageId, bool areaClear);
    void addHelperPoint(engine::Dictionary* helperData);

    // The battle start: the stamina animation, then the delivery of the kept configuration.
    void spendUserStamina(engine::Dictionary* data);
    void startBattleScene();
    void convertDatetimeToUnixtime(engine::Dictionary* entry);

    // Dialog callbacks.
    void sendShop(int tag);
    void closeLoadingAnime(int tag);

    // {"comment", "area_name", "quest_name", "new_area"} for a newly opened sub quest.
    engine::Dictionary* getSubStageInfo(int stageId);
    int getCurrentWorldId();
    void setCurrentWorldId(int worldId);

    // Lookups.
    engine::Array* listUnlockIds(engine::Array* list);
    std::map<std::string, std::string> getNextLevelupInfo(std::string level, std::string count);
    engine::Array* getCampaignList(std::string worldId);
    engine::Dictionary* getCampaignByAreaId(std::string areaId);
    engine::Dictionary* getCampaignByEventId(std::string eventId);
    bool validateWeekday(int weekday, engine::String* activeWeekday);
    bool validateTime(engine::String* start, engine::String* end);
    time_t convertTimeT(std::string clock);
    std::string getCampainName(int type, float rate);
    engine::Dictionary* getTips(std::string stageId, std::string result);

    // The kept "quest/set_savedata" reply data, or null.
    engine::Dictionary* getBattleConfig() const { return m_battleConfig; }
    // The helper candidates model of the helper choice (kept from the earlier controller).
    HelperListModel* getHelperList() const { return m_helperList; }

private:
    typedef void (QuestController::*Parser)(HttpManagerResponse*);
    static const Parser kParsers[kKindCount];

    bool send(int kind, engine::Object* target, engine::SEL_CallFuncO selector, const char* func,
              engine::Dictionary* params);
    void deliver(engine::Object* result);
    engine::Array* runningCampaigns(engine::Array* candidates, bool firstOnly);

    VO_Model::QuestArea* m_area;
    QuestStage* m_stage;
    QuestWorld* m_world;
    QuestEvent* m_event;
    UnitBox* m_unitBox;
    UnitMaster* m_unitMaster;
    Deck* m_deck;
    UserLevelMaster* m_levelMaster;
    Campaign* m_campaign;
    Collection* m_collection;
    engine::Dictionary* m_battleConfig = nullptr;
    HelperListModel* m_helperList;
};

// A "%Y-%m-%d %H:%M:%S" local date-time as Unix seconds; 0 for a text of another form.
double convertToUnixTime(std::string dateTime);
