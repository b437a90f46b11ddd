/*
 * Turns a dictionary of JSON texts into the decks, stage, battles and spawn tables of one battle
 * run, then answers queries on that state while the battle is played. loadData picks a PvP or a
 * stage path, and its loaders run in a fixed order because later ones look into what earlier ones
 * stored. Most per-battle queries go through m_battleSeq, a zero-based index shared by the battle
 * list, the spawn tables and the result slots. Stat modifiers are rebuilt from leader skills and
 * abilities into the UnitData objects themselves. Rule draws come from a seeded stream, kept apart
 * from the presentation stream, so a run can be repeated.
 */
#include "battle/BattleDataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "battle/BattleData.h"
#include "battle/BattleFunc.h"
#include "battle/BattleJson.h"
#include "battle/BattleMath.h"
#include "battle/BattleUserData.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/ProductData.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/JsonReader.h"
#include "engine/device/UserDefault.h"
#include "model/ModelQuery.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityContainer.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitAbilityEffectContainer.h"
#include "model/UnitLeaderSkill.h"
#include "model/UnitLeaderSkillContainer.h"
#include "model/UnitSkill.h"
#include "model/UnitSkillContainer.h"

namespace voskbattle {

using engine::Array;
using engine::JsonNode;
using engine::JsonReader;

BattleDataManager* BattleDataManager::m_mySingleton = nullptr;

namespace {

// Kept outside the class so that a seed can be set before a manager exists; the constructor is
// what reads it.
bool g_hasHarnessSeed = false;
uint64_t g_harnessSeed = 0;

// A parsed document, disposed when it goes out of scope.
class Parsed {
public:
    // Empty text never reaches the parser and leaves a null root, so callers must test get() or
    // use a helper that accepts null before walking the nodes.
    explicit Parsed(const std::string& text) : m_root(text.empty() ? nullptr : JsonReader::parse(text)) {}
    ~Parsed() { JsonReader::dispose(m_root); }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
    const JsonNode* get() const { return m_root; }

private:
    JsonNode* m_root;
};

// A missing key and an entry that is not a String both give an empty string, so the loaders handle
// absent and empty input the same way.
std::string textOf(engine::Dictionary* dict, const char* key) {
    auto* s = dynamic_cast<engine::String*>(dict->objectForKey(key));
    return s ? s->str() : std::string();
}

// Each target time is turned into seconds as minutes times 60 plus seconds with their fraction:
// 00:01:30.500 gives 1 * 60 + 30.5 = 90.5. The hour part does not enter the sum.
const char* const kStarQuery =
    "SELECT strftime('%M', timeattack_star1)*60+strftime('%f',timeattack_star1) as timeattack_star1_sec"
    ",      strftime('%M', timeattack_star2)*60+strftime('%f',timeattack_star2) as timeattack_star2_sec"
    ",      strftime('%M', timeattack_star3)*60+strftime('%f',timeattack_star3) as timeattack_star3_sec"
    " FROM m_quest_stage WHERE stage_id = ?";

}  // namespace

BattleDataManager* BattleDataManager::createInstance() {
    m_mySingleton = new BattleDataManager();
    return m_mySingleton;
}

void BattleDataManager::releaseInstance() {
    delete m_mySingleton;
    m_mySingleton = nullptr;
}

// Affects only managers constructed afterwards. An instance that already exists keeps its streams
// until seedRandom is called on it.
void BattleDataManager::setHarnessSeed(bool hasSeed, uint64_t seed) {
    g_hasHarnessSeed = hasSeed;
    g_harnessSeed = seed;
}

// The objects from create() are retained here, while the arrays made with new are owned from the
// start, so the destructor can release both kinds in the same way.
BattleDataManager::BattleDataManager() {
    m_playerUserData = BattleUserData::create();
    m_playerUserData->retain();
    m_playerDeck = new Array();
    m_enemy_deck = new Array();
    m_stageData = StageData::create();
    m_stageData->retain();
    m_battle_data_list = new Array();
    m_timeTableList = new Array();
    m_conditionalEnemyTable = new Array();
    m_gotUnits = new Array();
    m_gotTreasureboxes = new Array();
    m_resultData = ResultData::create();
    m_resultData->retain();
    m_timeAttackTarget = new Array();
    m_assistances = new Array();
    loadOptionSettings();
    // Needs loadOptionSettings to have run just before. Any nonzero option selects 60 frames,
    // which gives m_spf = 1 / 60, about 0.0167 seconds per frame.
    m_fps = m_optionHighFPS != 0 ? 60.0f : 30.0f;
    m_spf = 1.0f / m_fps;

    uint64_t seed = 0;
    // The seed comes from the first source that has one: the harness, then the stored setting,
    // then the microsecond clock. Only the clock makes runs differ from one another.
    if (g_hasHarnessSeed) {
        seed = g_harnessSeed;
    } else {
        const std::string setting = engine::UserDefault::getInstance()->getStringForKey("battle_random_seed", "");
        // strtoull reads the leading decimal digits, so a setting without any gives the fixed seed
        // 0 and does not fall back to the clock.
        seed = !setting.empty() ? std::strtoull(setting.c_str(), nullptr, 10)
                                : static_cast<uint64_t>(engine::Clock::micros());
    }
    seedRandom(seed);
}

BattleDataManager::~BattleDataManager() {
    engine::safeRelease(m_playerUserData);
    engine::safeRelease(m_opponentUserData);
    engine::safeRelease(m_playerDeck);
    engine::safeRelease(m_enemy_deck);
    engine::safeRelease(m_stageData);
    engine::safeRelease(m_battle_data_list);
    engine::safeRelease(m_timeTableList);
    engine::safeRelease(m_conditionalEnemyTable);
    engine::safeRelease(m_gotUnits);
    engine::safeRelease(m_gotTreasureboxes);
    engine::safeRelease(m_resultData);
    engine::safeRelease(m_timeAttackTarget);
    engine::safeRelease(m_assistances);
}

// Restarts both streams, so everything drawn afterwards depends on this seed alone. With seed 5
// the rule stream gets 5 and the presentation stream gets 0 ^ 5 ^ 0x9E3779B9 = 0x9E3779BC.
void BattleDataManager::seedRandom(uint64_t seed) {
    m_seed = seed;
    m_random.seed48(seed);
    // A different stream: the seed's halves mixed, so the two never walk in step.
    m_presentationRandom.seed48(static_cast<uint32_t>((seed >> 32) ^ seed ^ 0x9E3779B9u));
    m_presentationRandom.next();
}

void BattleDataManager::loadOptionSettings() {
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    m_optionDisplayAttributeSheet = ud->getIntegerForKey("qAttr", 1);
    m_optionDisplayEffects = ud->getIntegerForKey("qEffC", 1);
    m_optionDisplayHelp = ud->getIntegerForKey("qDispH", 1);
    m_optionHighFPS = ud->getIntegerForKey("qHighThr", 1);
}

// The stage pointer is set on each call too, so the result refers to the stage data even when
// loadData returned early, before its own assignment.
ResultData* BattleDataManager::getResultData() {
    m_resultData->stageData = m_stageData;
    return m_resultData;
}

// Null is ignored and keeps the present list, so m_timeAttackTarget can be used elsewhere without
// a null test.
void BattleDataManager::setTimeAttackTarget(Array* target) {
    if (!target) return;
    engine::assignRetained(m_timeAttackTarget, target);
}

// ---- loading ---------------------------------------------------------------------------

int BattleDataManager::loadData(engine::Dictionary* dict) {
    // The return value tells which part failed: 1 no dictionary, 3 user data or cost table, 4
    // player deck, 5 stage, 6 battles, 7 enemy deck, 8 spawn times, 9 PvP battle, 10 PvP player,
    // 11 PvP opponent. 0 is success. Nothing is rolled back on failure, so the parts read before
    // it stay loaded.
    if (!dict) return 1;
    engine::logDebug("BattleDataManager: loading a battle input of %u keys", dict->count());

    const std::string opponent = textOf(dict, "opponent");
    // The mere presence of opponent text selects PvP; the stage entries of the dictionary are then
    // not read.
    if (!opponent.empty()) {
        const std::string user = textOf(dict, "user");
        const std::string battle = textOf(dict, "battle_data");
        if (user.empty()) return 10;
        if (battle.empty()) return 9;
        // Must come before the player data: it sets the stage kind to PvP, and makeAssistanceList,
        // reached through loadPlayerDeck, tests that kind to leave the helpers out.
        if (!loadPvPBattleData(battle)) return 9;
        if (!loadPvPPlayerData(user)) return 10;
        if (!loadPvPOpponentData(opponent)) return 11;
    } else {
        // A missing id becomes 0 through atoi, which lies outside the tutorial range tested below.
        setTutorialId(std::atoi(textOf(dict, "tutorial_battle_id").c_str()));
        {
            Parsed p(textOf(dict, "user_data"));
            if (!p.get() || !loadPlayerUserData(p.get())) return 3;
        }
        {
            Parsed p(textOf(dict, "cost_lv"));
            if (!p.get() || !loadPlayerCostLv(p.get())) return 3;
        }
        {
            Parsed p(textOf(dict, "player_deck"));
            if (!p.get() || !loadPlayerDeck(p.get())) return 4;
        }
        if (!loadStageData(textOf(dict, "stage_data"))) return 5;
        // Ids 1 to 3 turn the stage into a tutorial. That keeps the input from being saved below
        // and makes getTimeAttackStarNum answer -1.
        if (m_tutorialId >= 1 && m_tutorialId <= 3) m_stageData->stageKind = 1;
        if (!loadBattleData(textOf(dict, "battle_data"))) return 6;
        if (!loadEnemyDeck(textOf(dict, "enemy_deck"))) return 7;
        // Has to be last: it builds one table for each battle in m_battle_data_list and resolves
        // enemy ids against m_enemy_deck, so both must already be filled.
        if (!loadBattleAppearTimeData(textOf(dict, "appear_time"))) return 8;
    }
    m_resultData->stageData = m_stageData;
    // Reached only when every part loaded, so a rejected input is not saved. PvP input is saved as
    // well; only tutorials are left out.
    if (m_stageData->stageKind != 1) BattleFunc::saveBattleData(dict);
    return 0;
}

bool BattleDataManager::loadUserData(const JsonNode* json, BattleUserData* data) {
    // Cleared before the input is checked, so a failed load leaves no leader skills from an
    // earlier one.
    data->leaderSkills->removeAllObjects();
    if (!BattleJson::hasMembers(json)) return false;
    const long long towerHp = BattleJson::readInt64(json, "tower_hp", 0);
    // A missing, zero or negative value becomes 1. This keeps the maximum used by leftRate and the
    // divisor in getRecovPlayerGauge above zero.
    data->tower_hp = towerHp < 1 ? 1 : towerHp;
    const int towerNo = BattleJson::readInt(json, "tower_no", 0);
    // Zero or missing keeps the number already set, which is how the opponent's preset of 2
    // survives.
    if (towerNo != 0) data->tower_no = towerNo;
    const int leader = BattleJson::readInt(json, "leader_skill_id", 0);
    const int helper = BattleJson::readInt(json, "helper_skill_id", 0);
    // The two ids are tested differently: a leader id counts when it is nonzero, a helper id only
    // when it is positive. Leader 12 with helper 0 gives one entry, and the leader's entry comes
    // first when both are present.
    if (leader != 0 || helper > 0) {
        UnitLeaderSkill* model = UnitLeaderSkill::getInstance();
        if (leader != 0) data->leaderSkills->addObject(model->getLeaderSkillData(leader));
        if (helper > 0) data->leaderSkills->addObject(model->getLeaderSkillData(helper));
        UnitLeaderSkill::destroyInstance();
    }
    const int star = BattleJson::readInt(json, "timeattack_star", 0);
    if (star != 0) data->timeattack_star = star;
    const JsonNode* record = json->member("timeattack_record");
    // The record may arrive as a number or as numeric text, and both 12.5 and "12.5" store 12.5. A
    // number 0 or another kind of node leaves the field as it was, whereas text is stored even if
    // it converts to 0.
    if (record && record->kind() == JsonNode::kNumber && record->numberValue() != 0)
        data->timeattack_record = static_cast<float>(record->numberValue());
    else if (record && record->kind() == JsonNode::kString)
        data->timeattack_record = static_cast<float>(std::strtod(record->text().c_str(), nullptr));
    return true;
}

bool BattleDataManager::loadPlayerUserData(const JsonNode* json) { return loadUserData(json, m_playerUserData); }

bool BattleDataManager::loadOpponentUserData(const JsonNode* json) {
    // Each PvP load starts from a new object, so nothing from an earlier opponent carries over.
    engine::safeRelease(m_opponentUserData);
    m_opponentUserData = BattleUserData::create();
    m_opponentUserData->retain();
    // Set before loadUserData, which overwrites it only with a nonzero tower_no from the input.
    m_opponentUserData->tower_no = 2;
    return loadUserData(json, m_opponentUserData);
}

bool BattleDataManager::loadCostLv(const JsonNode* json, BattleUserData* data) {
    // The old table goes first, so an empty or missing array returns false and leaves no rows. The
    // new rows keep the order of the input, as nothing sorts them.
    data->productTable->removeAllObjects();
    if (BattleJson::arraySize(json) == 0) return false;
    for (const JsonNode* e = json->firstChild(); e; e = e->next()) {
        ProductData* p = ProductData::create();
        BattleJson::readInt(e, "level", 0);
        p->cost = BattleJson::readInt(e, "cost", 0);
        p->recovery_per_sec = BattleJson::readFloat(e, "recovery_per_sec", 0);
        p->capacity = BattleJson::readInt(e, "capacity", 0);
        data->productTable->addObject(p);
    }
    return true;
}

bool BattleDataManager::loadPlayerCostLv(const JsonNode* json) { return loadCostLv(json, m_playerUserData); }

bool BattleDataManager::loadOpponentCostLv(const JsonNode* json) {
    // loadOpponentUserData has to run first, because it creates the object that receives the
    // table; without it the load is refused.
    return m_opponentUserData && loadCostLv(json, m_opponentUserData);
}

namespace {

// The members the player deck and the enemy deck share.
void readCommonUnit(const JsonNode* e, UnitData* u) {
    // Callers rely on this having run before their own steps: loadDeck halves the cost read here
    // and may replace serif[0], and loadEnemyDeck derives the gauge from hp.
    u->name = BattleJson::readText(e, "name", "");
    const int size = BattleJson::readInt(e, "unit_size", 0);
    // A size of 0 or none keeps the default that UnitData starts with.
    if (size != 0) u->unit_size = static_cast<float>(size);
    u->lv = BattleJson::readInt(e, "lv", 0);
    u->cost = BattleJson::readInt(e, "cost", 0);
    u->hp = BattleJson::readInt64(e, "hp", 1);
    const float knockback = BattleJson::readFloat(e, "knockback_hp", 1.0f);
    // The input holds a share of the full HP, stored here as whole points rounded down: 1001 HP
    // with 0.25 gives 250.25, so 250. The product is a float, so HP above 16,777,216 may lose its
    // last digits first.
    u->knockback_hp = battlemath::saturate<int64_t>(std::floor(static_cast<double>(static_cast<float>(u->hp) * knockback)));
    u->atk = BattleJson::readInt(e, "atk", 0);
    u->def = BattleJson::readInt(e, "def", 0);
    u->move_spd = BattleJson::readInt(e, "move_spd", 1);
    u->atk_type = BattleJson::readInt(e, "atk_type", 0);
    u->atk_element = BattleJson::readInt(e, "atk_element", 0);
    u->def_element = BattleJson::readInt(e, "def_element", 0);
    u->atk_spd = BattleJson::readFloat(e, "atk_spd", 0);
    u->atk_range = BattleJson::readFloat(e, "atk_range", 0);
    u->atk_delay = BattleJson::readFloat(e, "atk_delay", 0);
    u->ability = BattleJson::readIdList(e, "ability");
    u->unit_skill_serif = BattleJson::readText(e, "unit_skill_serif", "");
    u->serif[0] = BattleJson::readText(e, "serif", "");
    u->serif[1] = BattleJson::readText(e, "serif_2", "");
    u->serif[2] = BattleJson::readText(e, "serif_3", "");
    u->serif[3] = BattleJson::readText(e, "serif_4", "");
    u->serif[4] = BattleJson::readText(e, "serif_5", "");
    u->unit_skill_id = BattleJson::readIdList(e, "unit_skill_id");
    u->unit_skill_effect_id = BattleJson::readInt(e, "unit_skill_effect_id", 0);
    u->attack_se = BattleJson::readInt(e, "attack_se", 0);
    u->hit_se = BattleJson::readInt(e, "hit_se", 0);
    u->skill_cv = BattleJson::readInt(e, "skill_cv", 0);
    u->critical_base_rate = BattleJson::readFloat(e, "critical_base_rate", 0.01f);
    u->disp_order = BattleJson::readInt(e, "disp_order", 0);
}

}  // namespace

// Position in the deck carries meaning: index 5 has its own respawn rule, and makeAssistanceList
// takes the units from index 6 on as helpers. The input order must therefore be kept.
bool BattleDataManager::loadDeck(const JsonNode* json, Array* deck) {
    deck->removeAllObjects();
    if (BattleJson::arraySize(json) == 0) return false;
    int position = 0;
    for (const JsonNode* e = json->firstChild(); e; e = e->next(), ++position) {
        const long long uid = BattleJson::readInt64(e, "uid", 0);
        const int chara = BattleJson::readInt(e, "chara_id", 0);
        // An entry with both ids at 0 is accepted and keeps its place, so the positions after it
        // do not shift. A uid without a chara_id fails the whole load, and the units read before
        // it remain in the deck.
        if (chara == 0 && uid != 0) return false;
        UnitData* u = UnitData::create();
        u->uid = uid;
        u->chara_id = chara;
        readCommonUnit(e, u);
        u->unit_type = BattleJson::readInt(e, "unit_type", 0);
        u->skill_name = BattleJson::readText(e, "skill_name", "必殺技なし");
        u->skill_description = BattleJson::readText(e, "skill_description", "");
        const float gauge = BattleJson::readFloat(e, "unit_skill_gauge", 0);
        // Zero keeps the UnitData default, and the same holds for the respawn delay below.
        if (gauge != 0) u->unit_skill_gauge = gauge;
        const float respawn = BattleJson::readFloat(e, "respawn_delay", 0);
        // The sixth unit waits twice as long: a delay of 10 becomes 20 at index 5 and stays 10
        // elsewhere. Since loadOpponentDeck uses this method too, the rule holds for both sides in
        // PvP.
        if (respawn != 0) u->respawn_delay = position == 5 ? respawn * 2 : respawn;
        u->unit_skill_level = BattleJson::readInt(e, "unit_skill_level", 0);
        // Integer division rounds down, so a cost of 75 gives a first cost of 37. Without the
        // discount firstCost keeps its default.
        if (BattleJson::readInt(e, "discount", 0) != 0) u->firstCost = u->cost / 2;
        u->attack_cv = BattleJson::readInt(e, "attack_cv", 0);
        u->win_cv = BattleJson::readInt(e, "win_cv", 0);
        bool hasOwner = false;
        const std::string owner = BattleJson::readText(e, "username", "", &hasOwner);
        // The comment is looked up only for units that carry an owner name, and it then takes the
        // place of the first serif stored by readCommonUnit.
        if (hasOwner) {
            u->ownerName = owner;
            bool hasComment = false;
            const std::string comment = BattleJson::readText(e, "user_comment", "", &hasComment);
            if (hasComment) u->serif[0] = comment;
        }
        deck->addObject(u);
    }
    return true;
}

bool BattleDataManager::loadPlayerDeck(const JsonNode* json) {
    if (!loadDeck(json, m_playerDeck)) return false;
    // Has to follow a successful deck load, since the helper list is built from the units now in
    // m_playerDeck.
    makeAssistanceList();
    return true;
}

bool BattleDataManager::loadOpponentDeck(const JsonNode* json) {
    if (!loadDeck(json, m_enemy_deck)) return false;
    // Applied only after the whole deck has loaded, so it works on top of the values from the
    // input. No helper list is built for this side.
    for (engine::Object* o : *m_enemy_deck) static_cast<UnitData*>(o)->setOpponentDefault();
    return true;
}

bool BattleDataManager::loadEnemyDeck(const std::string& text) {
    m_enemy_deck->removeAllObjects();
    Parsed p(text);
    if (BattleJson::arraySize(p.get()) == 0) return false;
    for (const JsonNode* e = p.get()->firstChild(); e; e = e->next()) {
        const int uid = BattleJson::readInt(e, "enemy_unit_id", 0);
        const int chara = BattleJson::readInt(e, "chara_id", 0);
        // Stricter than loadDeck: an enemy needs both ids, so there are no empty slots here. One
        // bad entry fails the load, with the earlier enemies left in the deck.
        if (uid == 0 || chara == 0) return false;
        UnitData* u = UnitData::create();
        u->unitKind = 3;
        u->uid = uid;
        u->chara_id = chara;
        readCommonUnit(e, u);
        u->skill_name = BattleJson::readText(e, "skill_name", "");
        u->skill_description = BattleJson::readText(e, "skill_description", "");
        u->unit_skill_span = BattleJson::readFloat(e, "unit_skill_span", 0);
        u->skill_rate = BattleJson::readFloat(e, "skill_rate", 0);
        const float rate = BattleJson::readFloat(e, "unit_skill_cond_hp_rate", 0);
        // Turns an HP rate into the HP lost between full health and that rate. With 1000 HP and a
        // rate of 0.25 the gauge is 1000 - 250 = 750. A rate of 1 or more needs no loss and gives
        // 0, while zero, negative or missing is marked with -1.
        if (rate >= 1.0f)
            u->unit_skill_gauge = 0;
        else if (rate > 0)
            u->unit_skill_gauge = static_cast<float>(
                u->hp - battlemath::saturate<int64_t>(std::floor(static_cast<double>(static_cast<float>(u->hp) * rate))));
        else
            u->unit_skill_gauge = -1;
        u->boss_flg = BattleJson::readInt(e, "boss_flg", 0);
        u->disp_scale = BattleJson::readFloat(e, "disp_scale", 0);
        u->dmg_strength_rate = BattleJson::readFloat(e, "dmg_strength_rate", 0);
        u->dmg_weak_rate = BattleJson::readFloat(e, "dmg_weak_rate", 0);
        m_enemy_deck->addObject(u);
    }
    return true;
}

bool BattleDataManager::loadStageData(const std::string& text) {
    if (text.empty()) return false;
    // The brackets let a bare object be read as an array of one element, so one loop serves a
    // single stage and a comma-separated list alike.
    Parsed p("[" + text + "]");
    if (BattleJson::arraySize(p.get()) == 0) return false;
    bool applied = false;
    for (const JsonNode* e = p.get()->firstChild(); e; e = e->next()) {
        bool hasUid = false;
        const std::string uid = BattleJson::readText(e, "battle_uid", "", &hasUid);
        const int stageId = BattleJson::readInt(e, "stage_id", 0);
        const int bgNo = BattleJson::readInt(e, "bg_no", 0);
        // An entry without a battle_uid, stage_id or bg_no is passed over and does not fail the
        // load. The load fails only when no entry qualifies; when several do, later ones overwrite
        // earlier ones.
        if (!hasUid || stageId == 0 || bgNo == 0) continue;
        m_stageData->battle_uid = uid;
        m_stageData->stage_id = stageId;
        m_stageData->bg_no = bgNo;
        m_stageData->bg_effect_no = BattleJson::readInt(e, "bg_effect_no", 0);
        bool has = false;
        std::string t = BattleJson::readText(e, "stage_name", "", &has);
        // Tests for the member itself, not for its text, so an entry without a name keeps the
        // earlier one while an empty name replaces it.
        if (e->member("stage_name")) m_stageData->stage_name = t;
        t = BattleJson::readText(e, "area_name", "", &has);
        if (e->member("area_name")) m_stageData->area_name = t;
        const int bgm = BattleJson::readInt(e, "bgm_id", 0);
        // From here on 0 means not given, so the earlier value stays. The same holds for the boss
        // music and the losing streak.
        if (bgm != 0) m_stageData->bgm_id = bgm;
        const int bossBgm = BattleJson::readInt(e, "boss_bgm_id", 0);
        if (bossBgm != 0) m_stageData->boss_bgm_id = bossBgm;
        const int streaks = BattleJson::readInt(e, "losing_streaks", 0);
        if (streaks != 0) m_stageData->losing_streaks = streaks;
        applied = true;
    }
    return applied;
}

bool BattleDataManager::loadBattleData(const std::string& text) {
    m_battle_data_list->removeAllObjects();
    // The result slots run parallel to the battle list, so both are emptied together and grow
    // together in the loop below.
    m_resultData->resultSeqs.clear();
    Parsed p(text);
    if (BattleJson::arraySize(p.get()) == 0) return false;
    for (const JsonNode* e = p.get()->firstChild(); e; e = e->next()) {
        BattleData* b = BattleData::create();
        b->battle_seq = BattleJson::readInt(e, "battle_seq", 1);
        const long long towerHp = BattleJson::readInt64(e, "enemy_tower_hp", 1);
        // At least 1, for the same reason as the player's tower: the value is the maximum in the
        // enemy tower's HP rate.
        b->enemy_tower_hp = towerHp < 1 ? 1 : towerHp;
        b->enemy_tower_no = BattleJson::readInt(e, "enemy_tower_no", 1);
        b->no_repeat = BattleJson::readInt(e, "no_repeat", 0) == 1;
        // Without a value the battle gets 600, not the 0 that stands for no limit; 0 has to be
        // given explicitly.
        b->limit_time = BattleJson::readFloat(e, "limit_time", 600);
        m_battle_data_list->addObject(b);
        m_resultData->resultSeqs.push_back(0);
    }
    return true;
}

bool BattleDataManager::loadBattleAppearTimeData(const std::string& text) {
    m_timeTableList->removeAllObjects();
    Parsed p(text);
    if (BattleJson::arraySize(p.get()) == 0) return false;
    // Every battle gets a table, even if it stays empty, so that m_battleSeq selects the matching
    // entry in both lists.
    for (unsigned int i = 0; i < m_battle_data_list->count(); ++i) m_timeTableList->addObject(Array::create());
    for (const JsonNode* e = p.get()->firstChild(); e; e = e->next()) {
        const int battleSeq = BattleJson::readInt(e, "battle_seq", 0);
        const int seq = BattleJson::readInt(e, "seq", 0);
        // One row without a battle_seq or seq fails the load; the rows handled before it stay in
        // their tables.
        if (battleSeq == 0 || seq == 0) return false;
        EnemyTimeTableData* t = EnemyTimeTableData::create();
        t->battle_seq = battleSeq;
        t->seq = seq;
        t->spawn_time = BattleJson::readFloat(e, "spawn_time", 0);
        const int enemyId = BattleJson::readInt(e, "enemy_unit_id", 0);
        // Stays -1 when no enemy has this id, and getUnitDataByEnemyDeckIdx answers null for it.
        // Otherwise the first match wins: ids 11, 12, 12 and a search for 12 give index 1.
        t->enemyDeckIdx = -1;
        for (unsigned int i = 0; i < m_enemy_deck->count(); ++i) {
            if (static_cast<UnitData*>(m_enemy_deck->objectAtIndex(i))->uid == enemyId) {
                t->enemyDeckIdx = static_cast<int>(i);
                break;
            }
        }
        t->cond_spawn_type = BattleJson::readInt(e, "cond_spawn_type", 0);
        t->cond_spawn_param = BattleJson::readFloat(e, "cond_spawn_param", 0);
        t->drop_unit_rarity = BattleJson::readIdList(e, "drop_unit_rarity");
        t->drop_item_rarity = BattleJson::readIdList(e, "drop_item_rarity");
        // Compares battle_seq and not the index, and goes on after a match. Battles with the same
        // number thus share one row object, so a change to its spawnLimit shows in each of them. A
        // row that matches no battle ends up in no table.
        for (unsigned int i = 0; i < m_battle_data_list->count(); ++i) {
            if (static_cast<BattleData*>(m_battle_data_list->objectAtIndex(i))->battle_seq == battleSeq)
                static_cast<Array*>(m_timeTableList->objectAtIndex(i))->addObject(t);
        }
    }
    return true;
}

bool BattleDataManager::loadPvPBattleData(const std::string& text) {
    Parsed p(text);
    const JsonNode* e = p.get();
    if (!BattleJson::hasMembers(e)) return false;
    bool hasUid = false;
    const std::string uid = BattleJson::readText(e, "battle_uid", "", &hasUid);
    const int bgNo = BattleJson::readInt(e, "bg_no", 0);
    // Only the uid and the background are required here; unlike in loadStageData, stage_id plays
    // no part.
    if (!hasUid || bgNo == 0) return false;
    m_stageData->battle_uid = uid;
    m_stageData->bg_no = bgNo;
    const int bgm = BattleJson::readInt(e, "bgm_id", 0);
    if (bgm != 0) m_stageData->bgm_id = bgm;
    m_battle_data_list->removeAllObjects();
    BattleData* b = BattleData::create();
    // PvP has exactly one battle, and a missing limit means no time limit here, in contrast to the
    // 600 used by loadBattleData.
    b->limit_time = BattleJson::readFloat(e, "limit_time", 0);
    m_battle_data_list->addObject(b);
    // Set only once the input has been accepted. From here on isPVP holds, which the player and
    // opponent loaders and the tower queries depend on.
    m_stageData->stageKind = 2;
    return true;
}

bool BattleDataManager::loadPvPPlayerData(const std::string& text) {
    Parsed p(text);
    const JsonNode* e = p.get();
    if (!BattleJson::hasMembers(e)) return false;
    const JsonNode* user = e->member("user_data");
    if (!user || !loadPlayerUserData(user)) return false;
    const JsonNode* deck = e->member("player_deck");
    if (!deck || !loadPlayerDeck(deck)) return false;
    const JsonNode* cost = e->member("cost_lv");
    // All three members are required. The cost table comes last, so a failure here leaves the user
    // data and the deck already replaced.
    return cost && loadPlayerCostLv(cost);
}

bool BattleDataManager::loadPvPOpponentData(const std::string& text) {
    Parsed p(text);
    const JsonNode* e = p.get();
    if (!BattleJson::hasMembers(e)) return false;
    const JsonNode* user = e->member("user_data");
    if (!user || !loadOpponentUserData(user)) return false;
    // The opponent's document uses the same member names as the player's; its player_deck ends up
    // in m_enemy_deck.
    const JsonNode* deck = e->member("player_deck");
    if (!deck || !loadOpponentDeck(deck)) return false;
    const JsonNode* cost = e->member("cost_lv");
    return cost && loadOpponentCostLv(cost);
}

// Takes the units from index 6 on as helpers: a deck of 9 gives three. The list holds the same
// UnitData objects as the deck, so the mark set on a unit here is seen by updateDeckOrder as well.
void BattleDataManager::makeAssistanceList() {
    if (isPVP()) return;
    m_assistances->removeAllObjects();
    // Six units or fewer leave the list empty and m_assistancesDuration unchanged.
    if (m_playerDeck->count() <= 6) return;
    for (unsigned int i = 6; i < m_playerDeck->count(); ++i) {
        auto* u = static_cast<UnitData*>(m_playerDeck->objectAtIndex(i));
        u->unitKind = 2;
        m_assistances->addObject(u);
    }
    // Fisher-Yates over the rule stream: uniform, and the same for the same seed.
    for (int i = static_cast<int>(m_assistances->count()) - 1; i > 0; --i) {
        // j may equal i, which leaves that unit in place; excluding it would make the shuffle
        // uneven. Three helpers cost two calls, so the number of helpers shifts what later draws
        // from m_random return.
        const int j = m_random.below(i + 1);
        m_assistances->exchangeObjectAtIndex(static_cast<unsigned int>(i), static_cast<unsigned int>(j));
    }
    m_assistancesDuration = 30;
}

// ---- services --------------------------------------------------------------------------

bool BattleDataManager::isNormal() const { return m_stageData->stageKind == 0; }
bool BattleDataManager::isTutorial() const { return m_stageData->stageKind == 1; }
bool BattleDataManager::isPVP() const { return m_stageData->stageKind == 2; }

UnitData* BattleDataManager::getUnitDataByPlayerDeckIdx(int index) const {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    // Callers get null for an index out of range and must test for it.
    if (index < 0 || static_cast<unsigned int>(index) >= m_playerDeck->count()) return nullptr;
    return static_cast<UnitData*>(m_playerDeck->objectAtIndex(static_cast<unsigned int>(index)));
}

UnitData* BattleDataManager::getUnitDataByEnemyDeckIdx(int index) const {
    if (index < 0 || static_cast<unsigned int>(index) >= m_enemy_deck->count()) return nullptr;
    return static_cast<UnitData*>(m_enemy_deck->objectAtIndex(static_cast<unsigned int>(index)));
}

float BattleDataManager::decPlayerTowerHP(int damage) {
    // The subtraction is done in 64 bits and the result stops at 0: 30 points left and 50 damage
    // give 0. A negative damage adds HP without an upper bound here, though the returned rate
    // still stops at 1.
    const int64_t left = m_towerHp - static_cast<int64_t>(damage);
    m_towerHp = left > 0 ? left : 0;
    return getTowerLeftHpRate();
}

float BattleDataManager::decEnemyTowerHP(int damage) {
    const int64_t left = m_enemyTowerHp - static_cast<int64_t>(damage);
    m_enemyTowerHp = left > 0 ? left : 0;
    return getEnemyTowerLeftHpRate();
}

int64_t BattleDataManager::getEnemyTowerHpMax() const {
    // In PvP the maximum belongs to the opponent; otherwise it belongs to the current battle and
    // changes with m_battleSeq. The fallback of 1 keeps the rate defined when neither is there.
    if (isPVP()) return m_opponentUserData ? m_opponentUserData->tower_hp : 1;
    BattleData* b = getCurrentBattleData();
    return b ? b->enemy_tower_hp : 1;
}

int BattleDataManager::getEnemyTowerNo() const {
    if (isPVP()) return m_opponentUserData ? m_opponentUserData->tower_no : 2;
    BattleData* b = getCurrentBattleData();
    return b ? b->enemy_tower_no : 1;
}

namespace {
// Gives a share from 0 to 1: 250 of 1000 is 0.25, 1200 of 1000 is held at 1, and a maximum of 0
// gives 0 instead of a division by zero. The division is done in double because the HP values are
// 64-bit.
float leftRate(int64_t hp, int64_t max) {
    if (max <= 0) return 0.0f;
    const double r = static_cast<double>(hp > 0 ? hp : 0) / static_cast<double>(max);
    return static_cast<float>(r < 1.0 ? r : 1.0);
}
}  // namespace

float BattleDataManager::getTowerLeftHpRate() const { return leftRate(m_towerHp, m_playerUserData->tower_hp); }
float BattleDataManager::getEnemyTowerLeftHpRate() const { return leftRate(m_enemyTowerHp, getEnemyTowerHpMax()); }
// A rate is 0 exactly when there is no maximum or no hit point left: one hit point of the largest
// maximum is still about 1e-19, far above the smallest float.
bool BattleDataManager::isTowerDown() const { return m_playerUserData->tower_hp <= 0 || m_towerHp <= 0; }
bool BattleDataManager::isEnemyTowerDown() const { return getEnemyTowerHpMax() <= 0 || m_enemyTowerHp <= 0; }

// The rate shrinks as the tower grows. Below 45000 it is 0.001 + 10 / h, capped at 0.004: 1000 HP
// would give 0.011 and is cut to 0.004, 5000 gives 0.003, and 20000 gives 0.0015. From 45000 on it
// is 0.001 + 7 / h, so 70000 gives 0.0011. The divisor is not tested here; loadUserData keeps it
// at 1 or more.
float BattleDataManager::getRecovPlayerGauge() const {
    const float h = static_cast<float>(m_playerUserData->tower_hp);
    if (h < 45000.0f) {
        const float g = (h / 1000.0f + 10.0f) / h;
        return g < 0.004f ? g : 0.004f;
    }
    const float g = (h / 1000.0f + 7.0f) / h;
    return g > 0.001f ? g : 0.001f;
}

BattleData* BattleDataManager::getCurrentBattleData() const {
    // m_battleSeq is an index into the list, not the battle_seq number stored in a battle. Before
    // the first battle is loaded or past the last one the answer is null.
    if (m_battleSeq < 0 || static_cast<unsigned int>(m_battleSeq) >= m_battle_data_list->count()) return nullptr;
    return static_cast<BattleData*>(m_battle_data_list->objectAtIndex(static_cast<unsigned int>(m_battleSeq)));
}

Array* BattleDataManager::getCurrentBattleTimeTable() const {
    // Tested against its own list, since loading a PvP battle fills the battle list but adds no
    // spawn table.
    if (m_battleSeq < 0 || static_cast<unsigned int>(m_battleSeq) >= m_timeTableList->count()) return nullptr;
    return static_cast<Array*>(m_timeTableList->objectAtIndex(static_cast<unsigned int>(m_battleSeq)));
}

EnemyTimeTableData* BattleDataManager::getTimeTableBySeq(int index) const {
    Array* table = getCurrentBattleTimeTable();
    // The index is the row's place in the table, not its seq value. The null past the end is what
    // stops the loop in makeCurrentBattleConditonalEnemyTable.
    if (!table || index < 0 || static_cast<unsigned int>(index) >= table->count()) return nullptr;
    return static_cast<EnemyTimeTableData*>(table->objectAtIndex(static_cast<unsigned int>(index)));
}

void BattleDataManager::setCurrentBattleResultSeq(int seq) {
    // Reported counting from 1, so index 0 is stored as 1, while the slot below is addressed with
    // the plain index. If the battle has no slot, only this number is updated.
    m_resultData->battleSeq = m_battleSeq + 1;
    if (m_battleSeq >= 0 && static_cast<size_t>(m_battleSeq) < m_resultData->resultSeqs.size())
        m_resultData->resultSeqs[static_cast<size_t>(m_battleSeq)] = seq;
}

void BattleDataManager::makeCurrentBattleConditonalEnemyTable() {
    if (isPVP()) return;
    // The table describes the current battle only, so it has to be rebuilt whenever m_battleSeq
    // changes.
    m_conditionalEnemyTable->removeAllObjects();
    for (int index = 0;; ++index) {
        EnemyTimeTableData* e = getTimeTableBySeq(index);
        if (!e) break;
        // The type decides two separate things: whether the row is listed as conditional and
        // whether it may spawn just once. Types 1, 2, 4, 6, 7 and 8 get both, 5 is listed with its
        // limit unchanged, and 3 is limited but not listed. Other types are not listed and are
        // limited only for bosses.
        switch (e->cond_spawn_type) {
        case 1: case 2: case 4: case 6: case 7: case 8:
            e->spawnLimit = 1;
            m_conditionalEnemyTable->addObject(e);
            break;
        case 5:
            m_conditionalEnemyTable->addObject(e);
            break;
        case 3:
            e->spawnLimit = 1;
            break;
        default: {
            UnitData* u = getUnitDataByEnemyDeckIdx(e->enemyDeckIdx);
            // A row whose enemy was not found has index -1 and thus a null unit, so it keeps the
            // limit it had.
            if (u && (u->boss_flg == 1 || u->boss_flg == 2)) e->spawnLimit = 1;
            break;
        }
        }
    }
}

void BattleDataManager::incrementBossAppearedCount() {
    // Stops at the largest int, because going past it would be signed overflow.
    if (m_bossAppearedCount < std::numeric_limits<int>::max()) ++m_bossAppearedCount;
}

void BattleDataManager::decrementBossAppearedCount() {
    // Stays at 0 when called once too often; a negative count would swallow the next boss, and the
    // leader skill condition tests for a count above 0.
    if (m_bossAppearedCount > 0) --m_bossAppearedCount;
}

int BattleDataManager::calcAtkVariance(int atk) {
    // The spread is 5 percent of atk times the draw, rounded down. An atk of 1000 with a draw of
    // 0.5 gives 1025. Rounding down favours the lower side for small values: with atk 10, a draw
    // of 0.25 adds nothing, while -0.25 gives -0.125 and takes away a full point.
    const float spread = static_cast<float>(atk) * rand_minus1_1() * 0.05f;
    return battlemath::saturate<int>(static_cast<double>(atk) + std::floor(static_cast<double>(spread)));
}

engine::String* BattleDataManager::getSkillDescByDeckIdx(int index) const {
    UnitData* u = getUnitDataByPlayerDeckIdx(index);
    // An index out of range gives null here, whereas getSkillDescByBaseData answers a null unit
    // with an empty string.
    return u ? getSkillDescByBaseData(u) : nullptr;
}

engine::String* BattleDataManager::getSkillDescByBaseData(UnitData* unit) {
    if (!unit) return engine::String::create("");
    // The unit's own text wins, and the skill model is opened only when there is none.
    if (!unit->skill_description.empty()) return engine::String::create(unit->skill_description);
    std::string text;
    UnitSkill* model = UnitSkill::getInstance();
    for (int id : unit->unit_skill_id) {
        UnitSkillContainer* skill = model->getSkillData(id);
        if (!skill || skill->description.empty()) continue;
        // The break goes only between two texts, so skipped skills leave no blank lines at the
        // start or the end. If no skill has a description the result is an empty string.
        if (!text.empty()) text += "\n";
        text += skill->description;
    }
    UnitSkill::destroyInstance();
    return engine::String::create(text);
}

int BattleDataManager::getTimeAttackStarNum(float clearTime) {
    if (!m_timeAttackTargetLoaded) {
        // Set before the query runs, so an empty result is remembered too and the database is
        // asked only once per manager.
        m_timeAttackTargetLoaded = true;
        Array* rows = ModelQuery::rows(kStarQuery, {SqlValue(m_stageData->stage_id)});
        auto* row = rows && rows->count() > 0 ? dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0)) : nullptr;
        if (row) {
            for (const char* key : {"timeattack_star1_sec", "timeattack_star2_sec", "timeattack_star3_sec"}) {
                auto* v = dynamic_cast<engine::String*>(row->objectForKey(key));
                // A star without a time adds no target. If none is added, the method answers -1
                // below.
                if (v && v->length() > 0) m_timeAttackTarget->addObject(engine::Float::create(v->floatValue()));
            }
        }
    }
    // -1 means that stars do not apply, which differs from 0, the answer for a clear that earned
    // none or that used a continue.
    if (m_timeAttackTarget->count() == 0 || isTutorial()) return -1;
    if (m_resultData->continueCount > 0) return 0;
    int n = 3;
    // Goes from the last target, the hardest in the usual order, back to the first, and takes one
    // star off for each one missed. With targets 90, 60 and 30 and a clear in 50, 30 is missed, 60
    // holds, and the answer is 2; a clear in 100 misses all three and gives 0. A target of 0 never
    // counts as met.
    for (int i = static_cast<int>(m_timeAttackTarget->count()) - 1; i >= 0; --i) {
        auto* t = dynamic_cast<engine::Float*>(m_timeAttackTarget->objectAtIndex(static_cast<unsigned int>(i)));
        const float time = t ? t->getValue() : 0.0f;
        if (time > 0 && time >= clearTime) return n;
        --n;
    }
    return n;
}

void BattleDataManager::clearAllRespawnProgress() {
    for (engine::Object* o : *m_playerDeck) {
        auto* u = static_cast<UnitData*>(o);
        // The progress is set to the full delay and not to 0, so after this call it equals
        // respawn_delay for every unit, helpers included.
        u->respawnProgress = u->respawn_delay;
    }
}

void BattleDataManager::clearAllEnemyRespawnProgress() {
    for (engine::Object* o : *m_enemy_deck) {
        auto* u = static_cast<UnitData*>(o);
        u->respawnProgress = u->respawn_delay;
    }
}

void BattleDataManager::resetAllSkillGaugeProgress(float rate) {
    for (engine::Object* o : *m_playerDeck) {
        auto* u = static_cast<UnitData*>(o);
        // The rate is a share of each unit's own gauge: 0.5 with a gauge of 200 gives 100, and 0
        // empties it.
        u->gaugeProgress = u->unit_skill_gauge * rate;
    }
}

void BattleDataManager::resetAllEnemySkillGaugeProgress(float rate) {
    for (engine::Object* o : *m_enemy_deck) {
        auto* u = static_cast<UnitData*>(o);
        u->gaugeProgress = u->unit_skill_gauge * rate;
    }
}

void BattleDataManager::resetAllEnemySkillSpanProgress() {
    for (engine::Object* o : *m_enemy_deck) static_cast<UnitData*>(o)->skillSpanProgress = 0;
}

// Gives each unit a display row. Player units are spread evenly over all rows, and enemies fill
// the gaps. The sorting is done on local lists, so the decks keep their order, which other code
// reads by index.
void BattleDataManager::updateDeckOrder() {
    std::vector<UnitData*> players;
    for (engine::Object* o : *m_playerDeck) {
        auto* u = static_cast<UnitData*>(o);
        // Helpers get no row. Empty player slots stay in the list and still count for the spacing
        // below, whereas enemies with uid 0 are left out entirely.
        if (!u->isAssistance()) players.push_back(u);
    }
    std::vector<UnitData*> enemies;
    for (engine::Object* o : *m_enemy_deck) {
        auto* u = static_cast<UnitData*>(o);
        if (u->uid != 0) enemies.push_back(u);
    }
    // Stable, so units the order cannot tell apart keep their deck order.
    auto less = [](UnitData* a, UnitData* b) { return UnitData::sortDispOrderASC(a, b); };
    std::stable_sort(players.begin(), players.end(), less);
    std::stable_sort(enemies.begin(), enemies.end(), less);
    engine::logDebug("BattleDataManager: display order of %zu player units", players.size());

    m_orderMax = static_cast<int>(players.size() + enemies.size());
    std::vector<int> used;
    if (!players.empty()) {
        // Six players and three enemies make nine rows and a step of 1.5. The players get 0, 1, 3,
        // 4, 6 and 7, and rows 2, 5 and 8 are left for the enemies.
        const float step = static_cast<float>(m_orderMax) / static_cast<float>(players.size());
        for (size_t k = 0; k < players.size(); ++k) {
            // An empty slot uses up its place in the spacing but does not occupy the row, so an
            // enemy may take it.
            if (players[k]->uid == 0) continue;
            players[k]->dispRow = battlemath::saturate<int>(std::floor(static_cast<double>(static_cast<float>(k) * step)));
            used.push_back(players[k]->dispRow);
        }
    }
    auto isUsed = [&used](int r) { return std::find(used.begin(), used.end(), r) != used.end(); };
    int r = 0;
    for (UnitData* e : enemies) {
        UnitData* same = nullptr;
        // An enemy with the same chara_id as a placed unit shares that row. Enemies placed earlier
        // are appended to this list below, so two enemies of one character share a row as well.
        for (UnitData* p : players) {
            if (p->uid != 0 && p->chara_id == e->chara_id) {
                same = p;
                break;
            }
        }
        if (same) {
            e->dispRow = same->dispRow;
            continue;
        }
        while (isUsed(r)) ++r;
        e->dispRow = r;
        players.push_back(e);
        // This entry is also what moves r on: the next enemy finds r in use and steps past it. An
        // enemy that shares a row adds nothing, so it leaves no gap.
        used.push_back(r);
    }
}

void BattleDataManager::initTutorial() {
    setDisabledCritical(true);
    setDisabledNavigation(true);
    // Maximum and current HP get the same value, so the rate starts at 1. Call it after loadData,
    // which would otherwise overwrite the maximum.
    m_playerUserData->tower_hp = 2147483646;
    m_towerHp = 2147483646;
}

// ---- stat modifiers --------------------------------------------------------------------

void BattleDataManager::calcUnitStatusEffectsAll(bool force) {
    // Recalculates only when something marked the effects as outdated or the caller insists. The
    // mark is removed after both decks are done.
    if (!m_needUpdateStatusEffects && !force) return;
    for (engine::Object* o : *m_playerDeck) calcUnitStatusEffects(static_cast<UnitData*>(o));
    for (engine::Object* o : *m_enemy_deck) calcUnitStatusEffects(static_cast<UnitData*>(o));
    m_needUpdateStatusEffects = false;
}

void BattleDataManager::calcUnitStatusEffects(UnitData* unit) {
    if (!unit) return;
    // The steps below only add to the rates, so without this reset each recalculation would stack
    // on the last one.
    unit->clearEffects();
    calcPlayerLeaderSkillStatEffects(unit);
    if (isPVP()) calcOpponentLeaderSkillStatEffects(unit);
    calcStatAbility(unit);
}

namespace {

// The unit's element picks the flag to test. A value outside 1 to 5 matches no skill, so such a
// unit gets no leader skill bonus, even from a skill that targets all five elements.
bool elementFlag(const UnitLeaderSkillContainer* s, int element) {
    switch (element) {
    case 1: return s->target_fire;
    case 2: return s->target_warter;
    case 3: return s->target_wood;
    case 4: return s->target_light;
    case 5: return s->target_dark;
    default: return false;
    }
}

void addLeaderSkill(const UnitLeaderSkillContainer* s, UnitData* u) {
    using battlemath::addFloored;
    addFloored(u->hpEffectRate, s->effect_hp);
    addFloored(u->atkEffectRate, s->effect_atk);
    addFloored(u->defEffectRate, s->effect_def);
    addFloored(u->moveSpdEffectRate, s->effect_movsp);
    addFloored(u->atkSpdEffectRate, s->effect_atksp);
    addFloored(u->gaugeSpdEffectRate, s->effect_gaugesp);
    addFloored(u->respawnSpdEffectRate, s->effect_respawnsp);
    addFloored(u->towerAtkEffectRate, s->effect_atktower);
    addFloored(u->energyDrainEffectRate, s->effect_getenergy);
    // The critical rate is added as it is, without the flooring helper used for the other rates.
    u->criticalEffectRate += s->effect_critical;
}

}  // namespace

void BattleDataManager::calcPlayerLeaderSkillStatEffects(UnitData* unit) {
    // Without the list the problem is logged and the unit simply gets no bonus from here;
    // calcUnitStatusEffects still goes on to the abilities.
    if (!m_playerUserData || !m_playerUserData->leaderSkills) {
        engine::log("Assert: %s %s %d", "Classes/battle/BattleDataManager.cpp", __func__, __LINE__);
        return;
    }
    for (engine::Object* o : *m_playerUserData->leaderSkills) {
        auto* s = dynamic_cast<UnitLeaderSkillContainer*>(o);
        if (!s) continue;
        const bool forOwn = s->activate_target == 0;
        // Target 0 means the player's own side, and any other value means the enemies. A unit is
        // skipped when the skill is meant for the side it is not on.
        if (forOwn == unit->isEnemy()) continue;
        bool holds = false;
        // Type 0 has no condition, 1 needs a boss on the field, and 2 and 3 compare the player's
        // and the enemy tower's rate with the parameter. With 0.5, a type 2 skill holds once the
        // player's tower is at half or less. An unknown type never holds.
        switch (s->condition_type) {
        case 0: holds = true; break;
        case 1: holds = m_bossAppearedCount > 0; break;
        case 2: holds = getTowerLeftHpRate() <= s->condition_param; break;
        case 3: holds = getEnemyTowerLeftHpRate() <= s->condition_param; break;
        default: break;
        }
        if (!holds || !elementFlag(s, unit->atk_element)) continue;
        addLeaderSkill(s, unit);
    }
}

void BattleDataManager::calcOpponentLeaderSkillStatEffects(UnitData* unit) {
    if (!m_opponentUserData || !m_opponentUserData->leaderSkills) {
        engine::log("Assert: %s %s %d", "Classes/battle/BattleDataManager.cpp", __func__, __LINE__);
        return;
    }
    for (engine::Object* o : *m_opponentUserData->leaderSkills) {
        auto* s = dynamic_cast<UnitLeaderSkillContainer*>(o);
        if (!s) continue;
        const bool forOwn = s->activate_target == 0;
        // The sides are turned round compared with the player's version: for the opponent, units
        // that count as enemies are its own.
        if (forOwn != unit->isEnemy()) continue;
        bool holds = false;
        // The tower conditions are swapped for the same reason, so type 2 looks at the opponent's
        // own tower. Type 1 holds without a look at the boss count.
        switch (s->condition_type) {
        case 0: case 1: holds = true; break;
        case 2: holds = getEnemyTowerLeftHpRate() <= s->condition_param; break;
        case 3: holds = getTowerLeftHpRate() <= s->condition_param; break;
        default: break;
        }
        if (!holds || !elementFlag(s, unit->atk_element)) continue;
        addLeaderSkill(s, unit);
    }
}

void BattleDataManager::calcStatAbility(UnitData* unit) {
    // Leaves early so that the two models are not opened for a unit without abilities.
    if (unit->ability.empty()) return;
    using battlemath::addFloored;
    UnitAbility* abilities = UnitAbility::getInstance();
    UnitAbilityEffect* effects = UnitAbilityEffect::getInstance();
    for (int id : unit->ability) {
        UnitAbilityContainer* a = abilities->getData(id);
        // Only abilities with trigger type 5 are added to the stat rates here; ids the model does
        // not know are passed over.
        if (!a || a->trigger_type != 5) continue;
        for (int effectId : a->effect_ids) {
            UnitAbilityEffectContainer* e = effects->getData(effectId);
            if (!e) continue;
            // Effects of the same type add up, so two of type 9 both raise the attack rate. Types
            // not listed change no rate here.
            switch (e->getEverAbiType()) {
            case 7: addFloored(unit->moveSpdEffectRate, e->force); break;
            case 8: addFloored(unit->atkSpdEffectRate, e->force); break;
            case 9: addFloored(unit->atkEffectRate, e->force); break;
            case 13: addFloored(unit->defEffectRate, e->force); break;
            case 14: addFloored(unit->hpEffectRate, e->force); break;
            case 15: unit->criticalEffectRate += e->force; break;
            case 16: addFloored(unit->gaugeSpdEffectRate, e->force); break;
            case 17: addFloored(unit->respawnSpdEffectRate, e->force); break;
            case 18: addFloored(unit->costEffectRate, e->force); break;
            default: break;
            }
        }
    }
    // Done after the loop, because the ability and effect pointers used in it come from these two
    // models.
    UnitAbilityEffect::destroyInstance();
    UnitAbility::destroyInstance();
}

}  // namespace voskbattle
