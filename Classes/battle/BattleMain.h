#pragma once
// The battle scene layer: it owns the battlefield, the HUD, the navigator and the per-battle
// state, sets the stage up when its transition ends, starts each battle of the stage, and runs
// the two steps of the loop: update every frame and subUpdate every 0.1 s of scheduler time (the
// battle speed scales both). Combat, skills and the end of a battle hook in where the steps name
// them; their rules come with the rest of the battle.
#include <climits>
#include <cfloat>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleEnums.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class Scene;
struct LayoutSequence;
}  // namespace engine
class CCBAnimationLayer;
class UnitAbilityEffectContainer;

class QuestStage;

namespace voskbattle {

class BattleGDLabel;
class BattlePVPLogic;
class BattleUILayer;
class EnemyTimeTableData;
class GameLayer;
class UnitData;
class UnitSprite;

class BattleMain : public engine::Layer {
public:
    static engine::Scene* scene();
    static BattleMain* create();
    BattleMain();
    ~BattleMain() override;

    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    virtual GameLayer* getGameLayer() const { return m_game_layer; }
    virtual BattleUILayer* getUILayer() const { return m_ui_layer; }
    virtual BattlePVPLogic* getPVPLogicInstance() const { return m_pvp_logic; }

    bool initStage();
    bool initBattle(int seq);
    void callbackAppComeBackground(engine::Object* object);
    static void releaseLoadedSpriteSheets();
    void beginStageNavi(float dt = 0);
    void initFF(float dt = 0);

    // The loop.
    void subUpdate(float dt);
    void runQueueCommands(float dt);
    bool isPausedGame() const;
    void pauseGame();
    void resumeGame();
    // A highlight: the null-terminated nodes or arrays of nodes keep their colours, every other sprite
    // on the battlefield and the HUD (labels not) turns grey until restorePickup.
    void pickup(engine::Object* first, ...);
    void pickupNodes(const std::set<engine::Node*>& kept);
    void restorePickup();
    void setFF(float speed);
    void callbackTapPlayFF(engine::Object* object);

    // HUD input and summoning.
    void callbackTapCards(engine::Object* node);
    void callbackLongTouchCards(engine::Object* node);
    void callbackEndLongTouchCards(engine::Object* node);
    void callbackFlickCards(engine::Object* node);
    void callbackTapLevelUp(engine::Object* node);
    void callbackTapZoom(engine::Object* node);
    void callbackTapMenu(engine::Object* node);
    void menu();
    // The pause menu's answer: 0 resumes, anything else gives up.
    void menuClosed(int answer);
    UnitSprite* addPlayerUnit(int deckIndex, float charge);
    UnitSprite* addEnemyUnit(int deckIndex);
    void addEnemyUnit(EnemyTimeTableData* entry);
    void ScheduleEnemySpawnTimeLine(float dt);
    void nextSeqEnemySpawn();
    void checkWaitEnemySpawn(float dt);
    void logicAssistanceUnit(float dt);
    // A period of free summons (nothing in the battle starts one yet).
    void beginCorvane(float duration);
    void endCorvane();
    float getCorvaneTime() const { return m_corvane_time; }

    // Combat hooks.
    bool runCurrentSkill();
    void doPlayerUnitSkill(int deckIndex);
    void logicEnemySkill(UnitData* record, float dt);
    void logicEffects(UnitSprite* unit, float dt);
    void logicMove(UnitSprite* unit, float dt);
    void updateArrivalUnits(int side);
    void clearFrontlineUnits(int side);
    // New arrays (null when the side has no units at all).
    engine::Array* getFrontlineUnits(int side);
    engine::Array* getUnitsWithPosX(int side, float x, int count);
    void removeFromFrontlineUnits(UnitSprite* unit);
    void preKnockbackUnit(UnitSprite* unit, float power);
    void knockbackUnitWithTargetPos(UnitSprite* unit, float x);
    void logicAttack(UnitSprite* unit, float dt);
    engine::Array* getTargetsByUnit(UnitSprite* unit);
    engine::Array* getTargets(int side, int type, int filter, UnitSprite* unit);
    void doKnockbackUnit(UnitSprite* unit, float request);
    void updatePosUnitSerif(engine::Node* node);
    void addUnitSerif(UnitSprite* unit, const std::string& text, bool pickOne, int fontSize);

    // Damage and healing. damage is in: raw, out: dealt.
    bool damageUnit(UnitSprite* target, float& damage, int element, UnitSprite* attacker, bool critical);
    void damageUnitSimple(UnitSprite* unit, int amount, bool knockbackProof);
    void logicDie(UnitSprite* unit, UnitSprite* attacker, float power);
    void healHpUnit(UnitSprite* unit, int amount);
    void dieUnit(UnitSprite* unit, UnitSprite* killer);
    void killUnits(engine::Array* units);
    float getLeftTime() const;
    // Damage to a tower node: true when it is one of the two towers. A damage of any size takes
    // at most the hit points left.
    bool damageTower(engine::Node* tower, float damage, bool critical);
    // The same, by side (0 the player's tower).
    void damageTower(int side, float damage, bool flag);

    // Abilities: attack 1, defence 2, summon 3, death 4.
    void calcDamageByAbilities(UnitSprite* target, float& damage, int& minimum);
    void doDefendAbility(UnitSprite* target, UnitSprite* attacker, int damage);
    void doAttackAbility(UnitSprite* attacker, UnitSprite* target, int damage);
    void doSpawnAbility(UnitSprite* unit);
    void doDieAbility(UnitSprite* unit, UnitSprite* attacker);
    void doAbility(UnitAbilityEffectContainer* effect, engine::Array* targets, UnitSprite* user, int value);
    bool checkAquiredAbility(UnitSprite* unit, int trigger, int type);

    // Skills of a side's record on the targets they choose.
    void doUnitSkill(int side, UnitData* record);
    void doEnemyUnitSkill(int deckIndex);
    int batchUnitsDamage(engine::Array* units, int amount, int element, UnitSprite* attacker);
    void batchUnitsHeal(engine::Array* units, int amount);
    void batchUnitsHealMaxHPRate(engine::Array* units, float rate);
    void batchUnitsKnockback(engine::Array* units, float power);
    void batchUnitsKnockbackWithTargetPosX(engine::Array* units, float x);
    void batchUnitsEffectPoison(engine::Array* units, float duration, int power);
    void batchUnitsEffectStop(engine::Array* units, float duration);
    void batchUnitsEffectConfusion(engine::Array* units, float duration, float lot);
    void batchUnitsEffectMove(engine::Array* units, float duration, float rate);
    void batchUnitsEffectAttackSpeed(engine::Array* units, float duration, float rate);
    void batchUnitsEffectAttackForce(engine::Array* units, float duration, float rate);
    void batchUnitsEffectCritical(engine::Array* units, float duration, float rate);
    void batchUnitsEffectShield(engine::Array* units, float duration, float lot, float rate);
    void batchUnitsEffectIntercept(engine::Array* units, float duration, float lot, float rate);
    void batchUnitsCure(engine::Array* units);
    bool beginEnemySkill(UnitData* record);
    void defeatBoss(UnitData* record);

    // The skill road: queue, cut-in, effect layout with its two points, the opponent's try.
    void beginPlayerSkill(UnitData* record);
    bool checkOpponentSkill(UnitData* record);
    void callbackFinishedAnimationCutIn(CCBAnimationLayer* layer, engine::Object* object);
    void callbackSkillDoneUnitSkillEffect(CCBAnimationLayer* layer, engine::Object* record);
    void callbackShakeUnitSkillEffect(CCBAnimationLayer* layer, engine::Object* object);
    void callbackFinishedAnimationUnitSkillEffect(CCBAnimationLayer* layer, engine::Object* record);
    void pauseCCBaLayerWithTag(int tag, bool pause);
    void shakeGameLayer(int kind);
    void callbackFinishedGamelayerShake();
    unsigned int getSkillQueueCount() const;
    // Boss and helper appearances.
    void appearBoss(UnitData* record);
    // The navigator master's comment `naviId` in the navigator, at `priority` (EmBtNaviPriority).
    void showNaviComment(int naviId, int priority);
    void callbackBeginApperBossAnimation(float dt = 0);
    void callbackFinishedAnimationAppearBoss(CCBAnimationLayer* layer, engine::Object* object);
    void appearAssistant(UnitData* record);
    int getBossEntryCount() const { return m_boss_entries; }
    int getBossDefeatCount() const { return m_boss_defeats; }
    // Cut-ins started so far (shown or finished at once for want of a layout).
    int getCutInCount() const { return m_cutin_count; }

    // Drops as shown: kind 0 treasure box, 1 unit, 2 coin.
    struct ShownDrop {
        int kind;
        int rarity;
        float delay;
        float angle;
        float wait;
    };
    void beginDropTreasure(const engine::Point& p, int rarity, float delay, float angle, float wait);
    void beginDropUnit(const engine::Point& p, int rarity, float delay, float angle, float wait);
    void beginDropCoin(const engine::Point& p, float delay);
    // The repeated coin sound of a death, one call per sound.
    void callbackCoinSound();
    // Numbers and words over the field, at a point of the battlefield, on the effect node; nothing
    // when the point is off the battlefield's screen or the font is missing.
    void addGameDispDamage(int damage, const engine::Point& p, int element, float rate);
    void addGameDispHeal(int amount, const engine::Point& p);
    // Added without animation (the caller animates it); null when nothing is shown.
    BattleGDLabel* addGameDispString(const char* text, const engine::Point& p, const engine::Color3B& colour, float scale,
                                     float z);
    const std::vector<ShownDrop>& getShownDrops() const { return m_shown_drops; }
    void callbackFinishedActionDropUnit(engine::Node* node);
    void callbackFinishedActionDropTreasure(engine::Node* node);
    void callbackFinishedActionPickUnit(engine::Node* node);
    void callbackFinishedActionPickTreasure(engine::Node* node);
    // p in world points; the line is the child with tag kTagHomingLine, the particle kTagGaugeParticle.
    void beginRecovGaugeEffect(const engine::Point& p, int slot);
    void calllbackRecoverGauge();

    // The battle's end.
    void win();
    void lose();
    void callbackWinAfterNext(CCBAnimationLayer* layer, engine::Object* object);
    void callbackWinAfterNewRecord(CCBAnimationLayer* layer, engine::Object* object);
    void callbackResultClose(CCBAnimationLayer* layer, engine::Object* object);
    void callbackLoseOpenContinue(CCBAnimationLayer* layer, engine::Object* object);
    void nextBattle(float dt = 0);
    void callbackBattleClose();
    void callbackOpenContinue();
    // The continue dialog's answer: 1 granted, 0 declined.
    void runContinue(int answer);
    // 0 running, 1 won, 2 lost.
    int getBattleEnd() const { return m_battle_end; }
    // The continue offer waits for its answer.
    bool isContinueOffered() const { return m_dialog_open && m_battle_end == 2; }
    bool isGaveUp() const { return m_gave_up; }
    bool isClosed() const { return m_closed; }

    // State the rules and tests read.
    float getElapsedTime() const { return m_elapsed_time; }
    float getCautionTime() const { return m_caution_time; }
    int getSpawnIndex() const { return m_spawn_index; }
    int getSpawnPass() const { return m_spawn_pass; }
    int getEnemySpawnCount() const { return m_enemy_spawn_count; }
    int getLastHintLevel() const { return m_last_hint_level; }
    int getAssistDamageLeft() const { return m_assist_damage_left; }
    float getPlayerFrontLine() const { return m_player_front_line; }
    float getEnemyFrontLine() const { return m_enemy_front_line; }
    engine::Node* getEffectNode() const { return m_effect_node; }

    // Nothing of the battle is drawn (the headless battle program): the steps leave out what only
    // the picture needs, the HUD's figures among them. The rules and their results stay the same.
    static void setRulesOnly(bool on) { s_rules_only = on; }
    static bool isRulesOnly() { return s_rules_only; }

    // A timeline layer that paces the battle: the layout file, or without the picture a layer
    // playing the manifest's timelines of that file (the first timeline, then "FILE:NAME" lines).
    // Both runs read the file the first time a battle asks for it and keep the verdict for the
    // battle: null when it is missing, cannot be read or lacks one of the timelines.
    static CCBAnimationLayer* createPacedLayout(const char* file, bool modal, std::initializer_list<const char*> timelines);
    // The paced layouts the current (or last) battle could not use, "FILE: why", first asked first.
    static const std::vector<std::string>& unusablePacedLayouts();
    // The other layouts the battle reads (the HUD and its parts, the alerts and banners) that it
    // could not use, "FILE: why", each once, first asked first; required when the battle cannot
    // go on without it. Judged alike with and without the picture: both read the same files.
    struct UnusableLayout {
        std::string text;
        bool required;
    };
    static void noteUnusableLayout(const std::string& file, bool required, const std::string& why = "");
    static const std::vector<UnusableLayout>& unusableLayouts();
    // Reads a timeline layout the picture would show, only to note it when it cannot be used.
    static void judgeAnimationLayout(const char* file);
    // Forgets both records (a new battle judges anew).
    static void forgetPacedLayouts();
    static std::vector<engine::LayoutSequence> pacedTimelines(const std::string& file,
                                                              std::initializer_list<const char*> timelines);

    static const std::set<std::string>& loadedSheets() { return _sheets_list; }
    static const char* const kObservedNames[9];

private:
    void registerShaders();
    float unitRowY(UnitData* record);
    void setUpUnit(UnitSprite* unit, UnitData* record, float baseX, bool enemy);
    void beginCutIn(UnitData* record, const char* file);
    void beginDrop(bool unit, const engine::Point& p, int rarity, float delay, float angle, float hold);
    void landDrop(engine::Node* node, bool unit);
    void beginDrainEffect(UnitSprite* hit, UnitSprite* attacker);
    // The field by side (0 player, 1 enemy, 2 all), null when no unit stands on it.
    void loadField(const std::vector<UnitSprite*>& units);
    // Gives back the hold the frame took on its units.
    void releaseFrameUnits();
    const std::vector<UnitSprite*>* fieldUnits(int which);
    UnitSprite* frontFirst(int side);
    float frontLine(int side);
    void moveUnit(UnitSprite* unit, float dt);
    void frontlineInto(int side, std::vector<UnitSprite*>& out);
    bool unitsWithPosXInto(int side, float x, int count, std::vector<engine::Object*>& out);
    bool targetsInto(int side, int type, int filter, UnitSprite* unit, std::vector<engine::Object*>& out);
    bool targetsByUnitInto(UnitSprite* unit, std::vector<engine::Object*>& out);

    GameLayer* m_game_layer = nullptr;
    BattleUILayer* m_ui_layer = nullptr;
    engine::Node* m_effect_node = nullptr;
    bool m_dialog_open = false;
    QuestStage* m_stages = nullptr;
    bool m_gave_up = false;
    engine::Array* m_skill_queue = nullptr;
    float m_player_front_line = 0;
    float m_enemy_front_line = 0;
    int m_spawn_index = 0;
    float m_spawn_timer = 0;
    EnemyTimeTableData* m_spawn_entry = nullptr;
    int m_spawn_pass = 0;
    int m_enemy_spawn_count = 0;
    float m_elapsed_time = 0;
    float m_caution_time = 0;
    float m_corvane_time = 0;
    int m_last_hint_level = -1;
    engine::Point m_game_layer_home;
    std::vector<std::pair<engine::Node*, engine::Color3B>> m_pickup_saved;
    int m_assist_cursor = 0;
    int m_battle_end = 0;
    bool m_closed = false;
    bool beginBattleEnd();
    void collapseEnemyTower(engine::Node* tower);
    // Fills the won quest's layer for its featured unit; false when the deck has none.
    bool fillWinLayer(CCBAnimationLayer* layer, int stars);
    engine::Point m_enemy_tower_home;
    bool m_enemy_tower_collapsed = false;
    std::vector<ShownDrop> m_shown_drops;
    int m_assist_damage_left = 0;
    BattlePVPLogic* m_pvp_logic = nullptr;
    bool m_long_touch = false;
    bool m_field_cached = false;
    bool m_field_any = false;
    float m_front[2] = {0, 0};
    bool m_front_ok[2] = {false, false};
    UnitSprite* m_first[2] = {nullptr, nullptr};
    bool m_first_ok[2] = {false, false};
    bool m_attack_phase = false;
    std::vector<UnitSprite*> m_by_front[2];
    bool m_by_front_ok[2] = {false, false};
    std::vector<UnitSprite*> m_field[3];
    std::vector<UnitSprite*> m_frame_units;
    // 3200 / fps, the walking step's first factor, for the frame rate it was taken at.
    float m_step_fps = std::numeric_limits<float>::quiet_NaN();
    float m_step_base = 0;
    std::vector<engine::Object*> m_target_scratch;
    std::vector<engine::Object*> m_attack_targets;
    // Each character's overhead point, read from the master table once per battle.
    std::map<int, engine::Point> m_overhead;
    int m_cutin_count = 0;
    int m_boss_entries = 0;
    int m_boss_defeats = 0;

    static std::set<std::string> _sheets_list;
    static bool s_rules_only;
};

}  // namespace voskbattle
