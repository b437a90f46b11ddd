#pragma once
// The battle, as one small program:
//
//   battle input dictionary (JSON texts)                     BattleFunc::loadBattleData (saved)
//        |                                                              |
//        v                                                              v
//   BattleEnter::setBattleData -- a fresh BattleDataManager --> loadData: the records
//        (UnitData, StageData, BattleData, EnemyTimeTableData, ProductData, BattleUserData,
//         ResultData); the input is saved sealed ("savbatdat.dat") unless it is a tutorial
//        |
//        v
//   BattleEnter::doEnterBattleScene (refused after a failed load) -> BattleMain
//        onEnterTransitionDidFinish -> initStage -> initBattle(1)
//        update(dt) every frame: frame id, commands (UserControlManager), stat modifiers,
//                   enemy schedule, card timers, unit effects / movement / attacks
//        subUpdate(dt) every 0.1 s: clock, time limit, energy, assistance, HUD
//        |
//        v
//   UnitSprite actors on the GameLayer, each with its BattleUnitEffectBase list; their stats are
//   the UnitData rates (leader skills, passive abilities) plus the effects' buffs.
//
// Everything the rules draw comes from this manager's rule stream (BattleRandom, seeded per
// battle); what is only shown draws from its presentation stream. Battle time is scheduler time
// (scaled by the battle speed); wall-clock reads go through engine::Clock. The battle's sources
// build with -ffp-contract=off and without fast-math, so float results repeat bit for bit.
#include <cstdint>
#include <string>

#include "battle/BattleRandom.h"

namespace engine {
class Array;
class Dictionary;
class JsonNode;
class String;
}  // namespace engine

namespace voskbattle {

class BattleData;
class BattleUserData;
class EnemyTimeTableData;
class ResultData;
class StageData;
class UnitData;

class BattleDataManager {
public:
    // Asked many times a frame: the check stays inline.
    static BattleDataManager* getInstance() { return m_mySingleton ? m_mySingleton : createInstance(); }
    static void releaseInstance();
    // Seed of the next battles' random streams (a harness); cleared with hasSeed false. Without
    // it the setting "battle_random_seed" is used when set, else the clock.
    static void setHarnessSeed(bool hasSeed, uint64_t seed = 0);

    virtual ~BattleDataManager();

    // 0 on success; 1 no dictionary; 3 user data or production table, 4 player deck, 5 stage,
    // 6 battles, 7 enemy deck, 8 appearance times; arena: 9 battle, 10 user, 11 opponent.
    int loadData(engine::Dictionary* dict);

    static bool loadUserData(const engine::JsonNode* json, BattleUserData* data);
    bool loadPlayerUserData(const engine::JsonNode* json);
    bool loadOpponentUserData(const engine::JsonNode* json);
    static bool loadCostLv(const engine::JsonNode* json, BattleUserData* data);
    bool loadPlayerCostLv(const engine::JsonNode* json);
    bool loadOpponentCostLv(const engine::JsonNode* json);
    static bool loadDeck(const engine::JsonNode* json, engine::Array* deck);
    bool loadPlayerDeck(const engine::JsonNode* json);
    bool loadOpponentDeck(const engine::JsonNode* json);
    bool loadEnemyDeck(const std::string& text);
    bool loadStageData(const std::string& text);
    bool loadBattleData(const std::string& text);
    bool loadBattleAppearTimeData(const std::string& text);
    bool loadPvPBattleData(const std::string& text);
    bool loadPvPPlayerData(const std::string& text);
    bool loadPvPOpponentData(const std::string& text);
    void makeAssistanceList();
    void loadOptionSettings();

    // Accessors, in member order.
    virtual int getTutorialId() const { return m_tutorialId; }
    virtual void setTutorialId(int id) { m_tutorialId = id; }
    virtual BattleUserData* getPlayerUserData() const { return m_playerUserData; }
    virtual BattleUserData* getOpponentUserData() const { return m_opponentUserData; }
    virtual int64_t getTowerHp() const { return m_towerHp; }
    virtual void setTowerHp(int64_t hp) { m_towerHp = hp; }
    virtual int64_t getEnemyTowerHp() const { return m_enemyTowerHp; }
    virtual void setEnemyTowerHp(int64_t hp) { m_enemyTowerHp = hp; }
    virtual engine::Array* getPlayerDeck() const { return m_playerDeck; }
    virtual engine::Array* getEnemyDeck() const { return m_enemy_deck; }
    virtual StageData* getStageData() const { return m_stageData; }
    virtual engine::Array* getBattleDataList() const { return m_battle_data_list; }
    virtual int getBattleSeq() const { return m_battleSeq; }
    virtual void setBattleSeq(int seq) { m_battleSeq = seq; }
    virtual engine::Array* getTimeTableList() const { return m_timeTableList; }
    virtual engine::Array* getConditionalEnemyTable() const { return m_conditionalEnemyTable; }
    virtual engine::Array* getGotUnits() const { return m_gotUnits; }
    virtual engine::Array* getGotTreasureboxes() const { return m_gotTreasureboxes; }
    ResultData* getResultData();
    virtual engine::Array* getTimeAttackTarget() const { return m_timeAttackTarget; }
    virtual void setTimeAttackTarget(engine::Array* target);
    virtual bool getDisabledCritical() const { return m_disabledCritical; }
    virtual void setDisabledCritical(bool v) { m_disabledCritical = v; }
    virtual bool getDisabledNavigation() const { return m_disabledNavigation; }
    virtual void setDisabledNavigation(bool v) { m_disabledNavigation = v; }
    virtual int getBossAppearedCount() const { return m_bossAppearedCount; }
    virtual void setBossAppearedCount(int n) { m_bossAppearedCount = n; }
    virtual bool getNeedUpdateStatusEffects() const { return m_needUpdateStatusEffects; }
    virtual void setNeedUpdateStatusEffects(bool v) { m_needUpdateStatusEffects = v; }
    virtual int getOrderMax() const { return m_orderMax; }
    virtual float getAssistancesDuration() const { return m_assistancesDuration; }
    virtual void setAssistancesDuration(float d) { m_assistancesDuration = d; }
    virtual engine::Array* getAssistances() const { return m_assistances; }
    virtual int getOptionDisplayAttributeSheet() const { return m_optionDisplayAttributeSheet; }
    virtual int getOptionDisplayEffects() const { return m_optionDisplayEffects; }
    virtual int getOptionDisplayHelp() const { return m_optionDisplayHelp; }
    virtual int getOptionHighFPS() const { return m_optionHighFPS; }
    virtual float getFPS() const { return m_fps; }
    virtual float getSPF() const { return m_spf; }

    // Battle kind and units.
    bool isNormal() const;
    bool isTutorial() const;
    bool isPVP() const;
    UnitData* getUnitDataByPlayerDeckIdx(int index) const;
    UnitData* getUnitDataByEnemyDeckIdx(int index) const;

    // Towers.
    float decPlayerTowerHP(int damage);
    float decEnemyTowerHP(int damage);
    int64_t getEnemyTowerHpMax() const;
    int getEnemyTowerNo() const;
    float getTowerLeftHpRate() const;
    float getEnemyTowerLeftHpRate() const;
    // Whether the rate above is 0, without its division: asked every frame.
    bool isTowerDown() const;
    bool isEnemyTowerDown() const;
    float getRecovPlayerGauge() const;

    // Current battle.
    BattleData* getCurrentBattleData() const;
    engine::Array* getCurrentBattleTimeTable() const;
    EnemyTimeTableData* getTimeTableBySeq(int index) const;
    void setCurrentBattleResultSeq(int seq);
    void makeCurrentBattleConditonalEnemyTable();
    void incrementBossAppearedCount();
    void decrementBossAppearedCount();

    // Randomness: the rules' stream.
    float rand_0_1() { return m_random.rand_0_1(); }
    float rand_minus1_1() { return m_random.rand_minus1_1(); }
    int calcAtkVariance(int atk);
    BattleRandom& random() { return m_random; }
    // What is only shown (sound numbers, angles, positions of numbers and effects).
    BattleRandom& presentationRandom() { return m_presentationRandom; }
    uint64_t getSeed() const { return m_seed; }
    // Both streams afresh from a seed (the presentation stream from a value derived from it).
    void seedRandom(uint64_t seed);

    // Texts and stars.
    engine::String* getSkillDescByDeckIdx(int index) const;
    static engine::String* getSkillDescByBaseData(UnitData* unit);
    int getTimeAttackStarNum(float clearTime);

    // Whole-deck resets.
    void clearAllRespawnProgress();
    void clearAllEnemyRespawnProgress();
    void resetAllSkillGaugeProgress(float rate);
    void resetAllEnemySkillGaugeProgress(float rate);
    void resetAllEnemySkillSpanProgress();

    void updateDeckOrder();
    void initTutorial();

    // Unit stat modifiers from leader skills and passive abilities.
    void calcUnitStatusEffectsAll(bool force);
    void calcUnitStatusEffects(UnitData* unit);
    void calcPlayerLeaderSkillStatEffects(UnitData* unit);
    void calcOpponentLeaderSkillStatEffects(UnitData* unit);
    void calcStatAbility(UnitData* unit);

    static BattleDataManager* createInstance();
    static BattleDataManager* m_mySingleton;

private:
    BattleDataManager();
    BattleDataManager(const BattleDataManager&) = delete;
    BattleDataManager& operator=(const BattleDataManager&) = delete;

    int m_tutorialId = 0;
    BattleUserData* m_playerUserData = nullptr;
    BattleUserData* m_opponentUserData = nullptr;
    int64_t m_towerHp = 0;
    int64_t m_enemyTowerHp = 0;
    engine::Array* m_playerDeck = nullptr;
    engine::Array* m_enemy_deck = nullptr;
    StageData* m_stageData = nullptr;
    engine::Array* m_battle_data_list = nullptr;
    int m_battleSeq = 0;
    engine::Array* m_timeTableList = nullptr;
    engine::Array* m_conditionalEnemyTable = nullptr;
    engine::Array* m_gotUnits = nullptr;
    engine::Array* m_gotTreasureboxes = nullptr;
    ResultData* m_resultData = nullptr;
    engine::Array* m_timeAttackTarget = nullptr;
    bool m_timeAttackTargetLoaded = false;
    bool m_disabledCritical = false;
    bool m_disabledNavigation = false;
    int m_bossAppearedCount = 0;
    bool m_needUpdateStatusEffects = true;
    int m_orderMax = 0;
    float m_assistancesDuration = 0;
    engine::Array* m_assistances = nullptr;
    int m_optionDisplayAttributeSheet = 1;
    int m_optionDisplayEffects = 1;
    int m_optionDisplayHelp = 1;
    int m_optionHighFPS = 1;
    float m_fps = 0;
    float m_spf = 0;

    uint64_t m_seed = 0;
    BattleRandom m_random;
    BattleRandom m_presentationRandom;
};

}  // namespace voskbattle
