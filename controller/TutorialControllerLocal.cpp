// The opening tutorial's local data: its team, the hand-off of its scripted battles, the
// simulated player state and the scripted draws. Nothing here talks to the server.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "UI/BaseScene.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/UnitLeaderSkill.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/JsonWriter.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

// Splits at one delimiter, leaving empty parts out.
Array* splitString(const std::string& text, char delimiter) {
    // "12,,7" gives "12" and "7": the second comma is found at the start position itself, and a
    // part of length zero is not added. An empty text gives an empty array.
    Array* parts = Array::create();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(delimiter, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts->addObject(String::create(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// Only a text can be true: a missing value or another type gives false, as do "", "0" and "false".
// A unit id such as "12" gives true.
bool isTrueText(Object* value) {
    auto* text = dynamic_cast<String*>(value);
    if (!text) return false;
    const std::string& s = text->str();
    return !s.empty() && s != "0" && s != "false";
}

void put(Dictionary* d, const char* key, const std::string& value) { d->setObject(String::create(value), key); }

void copyTo(Dictionary* d, const char* to, Dictionary* from, const char* key) { put(d, to, RowValue::text(from, key)); }

// A fresh dictionary of the row (the model's rows may be shared).
Dictionary* copyOf(Dictionary* row) {
    // Only the dictionary is new; the values are shared with the row. Keys may be set or removed
    // on the copy, but changing a value object would reach the model. A null row gives an empty
    // dictionary.
    Dictionary* out = Dictionary::create();
    if (row)
        for (const std::string& key : row->keys()) out->setObject(row->objectForKey(key), key);
    return out;
}

std::string json(Object* object) {
    std::string out;
    outputObject(out, object, nullptr);
    return out;
}

// The keys a battle deck entry adds to a unit.
void addDeckKeys(Dictionary* entry, const char* levelKey) {
    // levelKey names where the entry holds its level: "level" for the team, "unit_level" for the
    // helper. The unit id doubles as "chara_id" and "uid", and skill ids such as "3,8" become an
    // array of two texts.
    copyTo(entry, "lv", entry, levelKey);
    copyTo(entry, "chara_id", entry, "unit_id");
    copyTo(entry, "uid", entry, "unit_id");
    entry->setObject(splitString(RowValue::text(entry, "unit_skill_ids"), ','), "unit_skill_id");
    copyTo(entry, "serif", entry, "serif_sortie");
    copyTo(entry, "serif_2", entry, "serif_win");
}

}  // namespace

// Collects candidate units, then builds one full entry for each from its master row, the status at
// the given experience and its leader skill. The order of the candidates is the order of the team,
// and the bonus rule and the battle hand-off both depend on it.
Array* TutorialController::getActiveDeckUnits(bool withBonus, const std::string& expText) {
    const int checkpoint = m_tutorial->getCheckPoint();
    Array* candidates = Array::create();
    Object* drawn = m_tutorial->getProperty("unit_id");
    // The drawn unit goes in ahead of the others, so it has index 0 when there is one; otherwise
    // the list below starts at 0.
    if (isTrueText(drawn)) {
        Dictionary* d = Dictionary::create();
        d->setObject(drawn, "unit_id");
        candidates->addObject(d);
    }
    // Past checkpoint 2 the team comes from the initial units, up to it from the rental ones.
    candidates->addObjectsFromArray(checkpoint > 2 ? m_tutorial->getInitialUnits(!withBonus)
                                                   : m_tutorial->getTutoUnits("rental"));
    int materialBonus = 1;
    if (withBonus) {
        Array* materials = m_tutorial->getTutoUnits("material");
        // Without bonus or material units the value stays 1, the same amount the other units get.
        if (materials->count() > 0)
            materialBonus = RowValue::intOf(dynamic_cast<Dictionary*>(materials->objectAtIndex(0)), "init_exp");
    }

    UnitBox* box = UnitBox::getInstance();
    UnitMaster* masters = UnitMaster::getInstance();
    UnitLeaderSkill* leaders = UnitLeaderSkill::getInstance();
    Array* team = Array::create();
    const int baseExp = std::atoi(expText.c_str());
    for (unsigned int i = 0; i < candidates->count(); ++i) {
        auto* candidate = dynamic_cast<Dictionary*>(candidates->objectAtIndex(i));
        const std::string unitId = RowValue::text(candidate, "unit_id");
        int bonus = 1;
        // One unit at most gets the material's experience: the first up to checkpoint 5, the
        // second after it. With expText "100" and an init_exp of 50, that unit's status is taken
        // at 150 and the others' at 101.
        if (withBonus && ((i == 0 && checkpoint <= 5) || (i == 1 && checkpoint > 5))) bonus = materialBonus;
        Dictionary* status = box->getUnitStatusWithExp(unitId, std::to_string(baseExp + bonus));
        // The entry is a copy because the keys set below would otherwise land in the master's row.
        Dictionary* entry = copyOf(masters->getDataForTutorial(unitId));
        copyTo(entry, "atk", status, "atk");
        copyTo(entry, "level", status, "lv");
        copyTo(entry, "hp", status, "hp");
        // No buff is applied: the buffed values equal the plain ones.
        copyTo(entry, "buffed_hp", status, "hp");
        copyTo(entry, "buffed_atk", status, "atk");
        copyTo(entry, "next_exp", status, "next_exp");
        copyTo(entry, "growth_pattern_id", status, "growth_pattern_id");
        // Stores the experience as it was passed in, without the bonus that went into the status
        // above.
        put(entry, "exp", expText);
        put(entry, "unit_skill_level", "1");
        UnitLeaderSkillContainer* skill = leaders->getLeaderSkillData(RowValue::intOf(entry, "leader_skill_id"));
        // A unit without leader skill data gets empty texts, so both keys exist in each entry.
        put(entry, "leader_skill_name", skill ? skill->name : "");
        put(entry, "leader_skill_effect", skill ? skill->description : "");
        team->addObject(entry);
    }
    // Released only now because the loop reads from all three; the entries are complete by this
    // point.
    UnitLeaderSkill::destroyInstance();
    UnitMaster::destroyInstance();
    UnitBox::destroyInstance();
    return team;
}

// Assembles a scripted battle for one stage: player, deck, stage, enemies, cost levels and time
// table. Each part is built as objects and turned into JSON text at the end, so changes to a part
// must happen before that step.
Dictionary* TutorialController::getTutoBattleData(const std::string& stageId) {
    Dictionary* stage = m_tutorial->getQuestStageMaster(stageId);
    Dictionary* user = Dictionary::create();
    put(user, "user_id", "1");
    put(user, "helper_skill_id", "0");
    put(user, "tower_hp", "3000");
    put(user, "level", "1");

    Array* deck = getActiveDeckUnits(true, std::to_string(m_tutorial->getUnitTotalExp(stageId)));
    // In stage 3 the first unit moves to the end, so A, B, C becomes B, C, A. This has to precede
    // the loop below, which takes index 0 as the leader.
    if (stageId == "3" && deck->count() > 1) {
        Object* first = deck->objectAtIndex(0);
        // The extra reference keeps the unit alive between its removal and its return, when the
        // array no longer holds it.
        first->retain();
        deck->removeObjectAtIndex(0);
        deck->addObject(first);
        first->release();
    }
    for (unsigned int i = 0; i < deck->count(); ++i) {
        auto* entry = dynamic_cast<Dictionary*>(deck->objectAtIndex(i));
        // The first entry supplies the player's leader skill and is the only one of the team to
        // get the discount key.
        if (i == 0) {
            copyTo(user, "leader_skill_id", entry, "leader_skill_id");
            put(entry, "discount", "1");
        }
        addDeckKeys(entry, "level");
    }

    UnitMaster* masters = UnitMaster::getInstance();
    if (std::atoi(stageId.c_str()) == 3) {
        Array* helpers = m_tutorial->getHelper();
        Dictionary* helperRow = helpers->count() ? dynamic_cast<Dictionary*>(helpers->objectAtIndex(0)) : nullptr;
        // Incomplete tutorial data leaves the helper out rather than adding an empty unit.
        if (helperRow) {
            const std::string unitId = RowValue::text(helperRow, "unit_id");
            UnitBox* box = UnitBox::getInstance();
            Dictionary* status = box->getUnitStatus(unitId, RowValue::text(helperRow, "unit_level"));
            UnitBox::destroyInstance();
            Dictionary* helper = copyOf(masters->getDataForTutorial(unitId));
            copyTo(helper, "atk", status, "atk");
            copyTo(helper, "hp", status, "hp");
            copyTo(helper, "unit_level", helperRow, "unit_level");
            addDeckKeys(helper, "unit_level");
            // The level was needed under this name for addDeckKeys, which has stored it as "lv";
            // only that form stays in the deck.
            helper->removeObjectForKey("unit_level");
            put(helper, "discount", "1");
            // Replaces the "0" set at the start, which remains for stages without a helper.
            copyTo(user, "helper_skill_id", helper, "leader_skill_id");
            // An empty entry separates the helper from the team: with three units at 0 to 2, the
            // gap is at 3 and the helper at 4.
            deck->addObject(Dictionary::create());
            deck->addObject(helper);
        }
    }

    Dictionary* stageData = Dictionary::create();
    copyTo(stageData, "stage_name", stage, "stage_name");
    copyTo(stageData, "area_name", stage, "area_name");
    // The stage's "battle_bg_no" is handed on under the name "bg_no".
    copyTo(stageData, "bg_no", stage, "battle_bg_no");
    put(stageData, "battle_uid", "1");
    put(stageData, "stage_id", stageId);

    Dictionary* battle = Dictionary::create();
    put(battle, "battle_seq", "1");
    for (const char* key : {"enemy_tower_no", "enemy_tower_hp", "no_repeat", "limit_time"}) copyTo(battle, key, stage, key);
    // The battle data is an array even though it holds a single battle.
    Array* battles = Array::create();
    battles->addObject(battle);

    Array* enemies = Array::create();
    for (Object* o : *m_tutorial->getEnemyDeck()) {
        // Copied first, since the split skill ids would otherwise be added to the model's own
        // enemy row.
        Dictionary* enemy = copyOf(dynamic_cast<Dictionary*>(o));
        enemy->setObject(splitString(RowValue::text(enemy, "unit_skill_ids"), ','), "unit_skill_id");
        enemies->addObject(enemy);
    }
    Array* costLv = m_tutorial->getCostLv(stageId);
    Array* appear = Array::create();
    for (Object* o : *m_tutorial->getApperTime(stageId)) appear->addObject(copyOf(dynamic_cast<Dictionary*>(o)));
    // Only the first row of the time table carries the drop. A drop id of 0 or an empty table
    // leaves the keys out, and the rows are copies, so the model stays as it was.
    if (RowValue::intOf(stage, "drop_unit_id") != 0 && appear->count() > 0) {
        auto* first = dynamic_cast<Dictionary*>(appear->objectAtIndex(0));
        const std::string dropId = RowValue::text(stage, "drop_unit_id");
        put(first, "drop_unit_id", dropId);
        put(first, "drop_unit_rarity", RowValue::text(masters->getItem("unit_id", dropId), "rarity"));
    }
    // The rarity lookup above is the last use of the unit master here.
    UnitMaster::destroyInstance();

    Dictionary* result = Dictionary::create();
    put(result, "user_data", json(user));
    put(result, "player_deck", json(deck));
    put(result, "stage_data", json(stageData));
    put(result, "battle_data", json(battles));
    put(result, "enemy_deck", json(enemies));
    put(result, "cost_lv", json(costLv));
    put(result, "appear_time", json(appear));
    // Checkpoints 1, 2 and 4 stand for battles 1, 2 and 3; at other checkpoints the key is left
    // out.
    switch (m_tutorial->getCheckPoint()) {
    case 1: put(result, "tutorial_battle_id", "1"); break;
    case 2: put(result, "tutorial_battle_id", "2"); break;
    case 4: put(result, "tutorial_battle_id", "3"); break;
    default: break;
    }
    engine::logDump("tutorial battle: deck %s", RowValue::text(result, "player_deck").c_str());
    engine::logDump("tutorial battle: enemies %s", RowValue::text(result, "enemy_deck").c_str());
    engine::logDump("tutorial battle: cost levels %s", RowValue::text(result, "cost_lv").c_str());
    engine::logDump("tutorial battle: time table %s", RowValue::text(result, "appear_time").c_str());
    return result;
}

// Derives the player's level and stamina from the tutorial's scripted status, writes them into
// User and then refreshes what is on screen. The level is looked up from the experience rather
// than read from the status.
void TutorialController::updateUserData(bool useStatus, bool fullStamina) {
    ++sUpdateUserDataCalls;
    Dictionary* status = m_tutorial->getUserStatus(useStatus);
    UserLevelMaster* levels = UserLevelMaster::getInstance();
    const std::string level = RowValue::text(levels->getLvWithExp(RowValue::text(status, "exp")), "level");
    const int maxStamina = levels->getMaxStamina(level);
    // The figure belongs to the following level: at level "4" the lookup is made with "5".
    const int nextExp = levels->getMaxExp(std::to_string(std::atoi(level.c_str()) + 1));
    UserLevelMaster::destroyInstance();
    // With a maximum of 20 and 5 spent, this gives 15, or 20 when fullStamina is set.
    const int stamina = fullStamina ? maxStamina : maxStamina - RowValue::intOf(status, "spend_stamina");

    User* user = User::getInstance();
    auto set = [user](const char* key, const std::string& value) { user->setProperty(key, String::create(value)); };
    set("level", level);
    set("exp", RowValue::text(status, "exp"));
    set("money", RowValue::text(status, "money"));
    set("village_point", RowValue::text(status, "mana"));
    set("stamina", std::to_string(stamina));
    set("max_stamina", std::to_string(maxStamina));
    set("stamina_plus_time", "10");
    set("next_exp", std::to_string(nextExp));
    char now[32];
    // The recovery time is set to the present moment, written as a decimal text like the other
    // properties.
    std::snprintf(now, sizeof(now), "%ld", static_cast<long>(engine::Clock::now()));
    set("stamina_all_recovery_time", now);
    // Only checkpoint 5 sets the stones; at other checkpoints the stored number is not touched.
    if (getCheckPoint() == 5) set("magic_stone_num", "25");
    user->save();
    User::destroyInstance();
    // Player and header are refreshed after the new values are in User and saved. Either may be
    // absent, in which case its refresh is left out.
    if (Player* player = Player::get()) player->setParams();
    if (N_UI::BaseScene* host = N_UI::BaseScene::get()) host->updateHeader();
}

namespace {

// Builds the result of a draw as four parallel arrays: the same index means the same unit in each,
// so an entry must be added to all of them or to none.
Dictionary* drawResult(Array* unitIds, const char* count) {
    UnitMaster* masters = UnitMaster::getInstance();
    Array* records = Array::create();
    Array* ids = Array::create();
    Array* rarities = Array::create();
    Array* fresh = Array::create();
    for (Object* id : *unitIds) {
        const std::string unitId = RowValue::textOf(id);
        Dictionary* master = masters->getItem("unit_id", unitId);
        // A unit missing from the master is left out rather than reported without a record.
        if (!master) continue;
        // This is the master's own row, not a copy, so changes to a record would reach the master.
        records->addObject(master);
        ids->addObject(String::create(unitId));
        rarities->addObject(String::create(RowValue::text(master, "rarity")));
        // No unit of a tutorial draw is reported as new.
        fresh->addObject(String::create("0"));
    }
    UnitMaster::destroyInstance();
    Dictionary* result = Dictionary::create();
    result->setObject(records, "unit_records");
    result->setObject(ids, "unit_ids");
    result->setObject(rarities, "unit_rarities");
    result->setObject(fresh, "new_unit");
    // The count is the caller's text and not the length of the arrays: with "5" and one unit
    // missing from the master, four records go out under a count of 5.
    put(result, "gacha_count", count);
    engine::logDump("tutorial draw: %s", json(result).c_str());
    return result;
}

}  // namespace

// The drawn units are the tutorial's initial units in their order, so the outcome is fixed and no
// chance is involved.
Dictionary* TutorialController::makeDataFriendGacha() {
    Array* ids = Array::create();
    for (Object* o : *m_tutorial->getInitialUnits(true))
        ids->addObject(String::create(RowValue::text(dynamic_cast<Dictionary*>(o), "unit_id")));
    return drawResult(ids, "5");
}

Dictionary* TutorialController::makeDataRareGacha() {
    Array* ids = Array::create();
    Object* drawn = m_tutorial->getProperty("unit_id");
    // The single unit is the one the model already holds as drawn. Without it the arrays stay
    // empty while the count is still "1".
    if (drawn) ids->addObject(String::create(RowValue::textOf(drawn)));
    return drawResult(ids, "1");
}
