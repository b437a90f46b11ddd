/*
 * Keeps the player's units in storage and derives their status values from the master and growth
 * tables. Incoming units pass through _validate(), which writes the buffed values into the rows
 * themselves, and only then are they stored. Adding units also registers their new kinds in the
 * collection, and the flag setters reuse that same path by reading a stored row, changing it and
 * adding it again. The status and price methods only read, and work on any kind or row passed in.
 */
#include "model/UnitBox.h"

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitMaster.h"
#include "services/DataManager.h"
#include "services/GameUtil.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

UnitBox::UnitBox() { load("unitbox", "unit_uid", "u_unitbox.unit_uid"); }

UnitBox::~UnitBox() = default;

void UnitBox::setList(Array* units) {
    // Runs before the rows are stored so that the buffed values are saved with them. The false
    // leaves a flag the server did not send absent.
    _validate(units, false);
    StorageModel::setList(units);
}

ModelContainer* UnitBox::getList() { return StorageModel::getList(); }

void UnitBox::addItem(Dictionary* unit) {
    if (!unit) return;
    // Wrapped in a one-element list so that a single unit gets the same validation, transaction
    // and kind registration as a batch.
    Array* units = Array::create();
    units->addObject(unit);
    addItems(units);
}

void UnitBox::addItems(Array* units) {
    if (!units) return;
    // Changes the caller's dictionaries in place. It also runs before new kinds are registered, so
    // a unit of a new kind is computed without a collection row.
    _validate(units, true);
    // The units and the kinds they bring in one transaction: a failing unit registers no kind.
    DataManager* dm = DataManager::getInstance();
    // Only a call that started the transaction itself ends it. When the begin returns nonzero,
    // neither the rollback nor the commit below is issued here.
    const bool began = dm->beginTransaction() == 0;
    if (!m_list->storeRows(units, false)) {
        if (began) dm->rollbackTransaction();
        return;
    }

    // Every lookup before any write, once per kind.
    Collection* collection = Collection::getInstance();
    Array* entries = Array::create();
    std::unordered_set<std::string> kinds;
    for (engine::Object* o : *units) {
        auto* unit = dynamic_cast<Dictionary*>(o);
        if (!unit) continue;
        std::string unitId = RowValue::text(unit, "unit_id");
        // insert() reports false for a kind already met in this list, so three units of one kind
        // lead to one lookup and at most one entry.
        if (!kinds.insert(unitId).second) continue;
        // A kind already in the collection is skipped, which keeps its existing row from being
        // replaced by a level 1 entry marked new.
        if (collection->getList()->objectForKeyAndValue("unit_id", unitId, false)) continue;
        Dictionary* entry = Dictionary::create();
        entry->setObject(String::create(unitId), "unit_id");
        entry->setObject(String::create("1"), "level");
        entry->setObject(String::create("1"), "is_new");
        entries->addObject(entry);
    }
    if (entries->count()) collection->addItems(entries);
    // Every path that took the collection instance comes through here; the early return after a
    // failed store lies before it was taken.
    Collection::destroyInstance();
    if (began) dm->commitTransaction();
}

// Overwrites the passed statement and ignores the prefix. The outer joins keep a unit whose kind
// has no master row, with the master columns null, and canEvo falls back to 0 when no evolution
// row exists.
void UnitBox::mergeSql(const std::string&, std::string& sql) {
    // canEvo comes from a subquery so that a kind with several evolution rows stays one row.
    sql =
        "SELECT u_unitbox.unit_uid, u_unitbox.unit_id, u_unitbox.unit_skill_level, u_unitbox.exp, u_unitbox.level, "
        "u_unitbox.atk, u_unitbox.hp, u_unitbox.buffed_atk, u_unitbox.buffed_atk_spd, u_unitbox.buffed_hp, "
        "u_unitbox.favorite_flg, u_unitbox.is_new, u_unitbox.unit_nickname, u_unitbox.is_using, "
        "u_unitbox.friendship, u_unitbox.accessory_uid, m_unit.unit_type, m_unit.name, m_unit.rarity, "
        "m_unit.race_id, m_unit.cost, m_unit.max_level, m_unit.max_skill_level, m_unit.atk_max, m_unit.hp_max, "
        "m_unit.growth_pattern_id, m_unit.growth_type_id, m_unit.skill_name, m_unit.description, m_unit.atk_type, "
        "m_unit.atk_spd, m_unit.atk_delay, m_unit.ability_1, m_unit.ability_2, m_unit.ability_3, "
        "m_unit.unit_size, m_unit.unitget_serif, m_unit.leader_skill_id, m_unit.rare_coin, "
        "m_unit.skill_description AS skill_effect, m_unit_leader_skill.name AS leader_skill_name, "
        "m_unit_leader_skill.description AS leader_skill_effect, m_unit_sell_base.money AS sell_base_money, "
        "COALESCE((SELECT evo.evo_unit_id FROM m_unit_evo_materials AS evo "
        "WHERE evo.base_unit_id = u_unitbox.unit_id LIMIT 1), 0) AS canEvo, "
        "m_unit_type.type_name, m_unit_tribe.tribe_id, m_unit_tribe.name AS tribe, "
        "m_unit_continent.continent_id, m_unit_continent.name AS continent "
        "FROM u_unitbox "
        "LEFT OUTER JOIN m_unit ON u_unitbox.unit_id = m_unit.unit_id "
        "LEFT OUTER JOIN m_unit_leader_skill ON m_unit.leader_skill_id = m_unit_leader_skill.leader_skill_id "
        "LEFT OUTER JOIN m_unit_sell_base ON u_unitbox.rarity = m_unit_sell_base.rarity "
        "LEFT OUTER JOIN m_unit_type ON m_unit.unit_type = m_unit_type.unit_type "
        "LEFT OUTER JOIN m_unit_tribe ON m_unit.tribe_id = m_unit_tribe.tribe_id "
        "LEFT OUTER JOIN m_unit_continent ON m_unit.continent_id = m_unit_continent.continent_id";
}

// A null pointer is turned into an empty text first, because building a std::string from null is
// undefined.
void UnitBox::removeUnit(const char* unitUid) { Model::removeItem("unit_uid", unitUid ? unitUid : ""); }

void UnitBox::removeUnit(long long unitUid) { Model::removeItem("unit_uid", std::to_string(unitUid)); }

void UnitBox::removeUnit(Dictionary* unit) { Model::removeItem(unit); }

Array* UnitBox::getUnitWithId(std::string unitId) { return queryWhere("u_unitbox", "unit_id = ?", {SqlValue(unitId)}); }

Dictionary* UnitBox::getUnitItem(std::string unitUid, bool joined) {
    return m_list->objectForKeyAndValue("u_unitbox.unit_uid", unitUid, joined);
}

Array* UnitBox::selfQuery(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }

void UnitBox::storeFlag(const std::string& unitUid, const char* key, const char* value) {
    // Takes the stored row, not the joined one, because it is written back. Going through
    // addItem() also recomputes the buffed values, and the default flags there do not override the
    // value just set since its key is present.
    Dictionary* unit = getUnitItem(unitUid, false);
    if (!unit) return;
    unit->setObject(String::create(value), key);
    addItem(unit);
}

void UnitBox::offNewFlag(std::string unitUid) { storeFlag(unitUid, "is_new", "0"); }

void UnitBox::onUsingFlag(std::string unitUid) { storeFlag(unitUid, "is_using", "1"); }

void UnitBox::offAllNewFlag() {
    Array* units = queryWhere("u_unitbox", "is_new = ?", {SqlValue("1")});
    // The matching rows are fetched before the loop, so clearing flags does not disturb the
    // iteration. Each unit is stored by its own addItem() call, so one failing store does not stop
    // the rest.
    for (engine::Object* o : *units) {
        auto* unit = dynamic_cast<Dictionary*>(o);
        if (!unit) continue;
        unit->setObject(String::create("0"), "is_new");
        addItem(unit);
    }
}

void UnitBox::switchUsingFlagWithDeck(Dictionary* deck, bool isUsing) {
    if (!deck) return;
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string key = "unit_uid_" + std::to_string(slot);
        // A slot whose uid reads as 0 is taken as empty. The test uses 64 bits because uids can be
        // long long, as in removeUnit().
        if (RowValue::int64Of(deck, key) == 0) continue;
        std::string uid = RowValue::text(deck, key);
        Dictionary* unit = getUnitItem(uid, false);
        if (!unit || RowValue::boolOf(unit, "is_using") == isUsing) continue;
        unit->setObject(String::create(isUsing ? "1" : "0"), "is_using");
        addItem(unit);
    }
}

Dictionary* UnitBox::getLeaderSkillData(std::string leaderSkillId) {
    if (leaderSkillId.empty()) return nullptr;
    return RowValue::first(queryWhere("m_unit_leader_skill", "leader_skill_id = ?", {SqlValue(leaderSkillId)}));
}

void UnitBox::setLeaderSkill(Dictionary* unit) {
    if (!unit || unit->count() == 0) return;
    // Both texts are blanked before the id is examined, so an empty id or a missing skill row
    // leaves "" and not the texts of an earlier skill.
    unit->setObject(String::create(""), "leader_skill_name");
    unit->setObject(String::create(""), "leader_skill_effect");
    std::string id = RowValue::text(unit, "leader_skill_id");
    if (id.empty()) return;
    if (Dictionary* skill = getLeaderSkillData(id)) {
        unit->setObject(String::create(RowValue::text(skill, "name")), "leader_skill_name");
        unit->setObject(String::create(RowValue::text(skill, "description")), "leader_skill_effect");
    }
}

int UnitBox::getSellPrice(Dictionary* unit) {
    if (!unit) return 0;
    Dictionary* special =
        RowValue::first(queryWhere("m_unit_sell_special", "unit_id = ?", {SqlValue(RowValue::text(unit, "unit_id"))}));
    // A special price is returned as it stands; rarity and level play no part in it.
    if (special) return RowValue::intOf(special, "money");
    Dictionary* base =
        RowValue::first(queryWhere("m_unit_sell_base", "rarity = ?", {SqlValue(RowValue::text(unit, "rarity"))}));
    if (!base) return 0;
    int price = RowValue::intOf(base, "money");
    int level = RowValue::intOf(unit, "level");
    if (level > 1) price += 50 * level;
    return price;
}

Array* UnitBox::getUnitGrowthType(std::string level, std::string type, std::string rarity) {
    // Returns null here and not an empty array, so callers must test the result before counting or
    // iterating.
    if (type.empty() || rarity.empty()) return nullptr;
    return queryWhere("m_unit_growth_type", "level = ? AND type = ? AND rarity = ?",
                      {SqlValue(level), SqlValue(type), SqlValue(rarity)});
}

namespace {

// Rounded half up from the point b + (m - b) * rate / 100 of the growth curve, in the single
// precision the stored values were computed with.
int growthValue(int base, int max, float rate) {
    // For base 100, max 201 and rate 50 the factor is 0.5, the gain 50.5 and the point 150.5;
    // adding 0.5 gives 151.0, which the cast keeps as 151. The cast cuts toward zero, so this is
    // rounding half up for values that are not negative.
    float q = rate / 100.0f;
    float d = static_cast<float>(max - base) * q;
    float s = static_cast<float>(base) + d;
    return static_cast<int>(static_cast<double>(s) + 0.5);
}

}  // namespace

Dictionary* UnitBox::getUnitStatus(std::string unitId, std::string level) {
    Dictionary* unit = RowValue::first(queryWhere("m_unit", "unit_id = ?", {SqlValue(unitId)}));
    int atk = 0, hp = 0;
    std::string nextExp = "0";
    if (unit) {
        Dictionary* growth = RowValue::first(
            queryWhere("m_unit_growth_type", "type = ? AND level = ? AND rarity = ?",
                       {SqlValue(RowValue::text(unit, "growth_type_id")), SqlValue(level),
                        SqlValue(RowValue::text(unit, "rarity"))}));
        // The rate is a percentage of the way from base to maximum: 0 gives the base values and
        // 100 the maximum ones.
        float rate = RowValue::floatOf(growth, "growth_rate");
        atk = growthValue(RowValue::intOf(unit, "atk"), RowValue::intOf(unit, "atk_max"), rate);
        hp = growthValue(RowValue::intOf(unit, "hp"), RowValue::intOf(unit, "hp_max"), rate);
        // The experience for the next level is stored in that level's own row, so level 9 reads
        // the row of level 10. It is a total from the start, not the amount still missing. With no
        // such row, as past the last level of a pattern, next_exp stays "0".
        int next = atoi(level.c_str()) + 1;
        Dictionary* pattern = RowValue::first(
            queryWhere("m_unit_growth_level_pattern", "level = ? AND pattern = ?",
                       {SqlValue(std::to_string(next)), SqlValue(RowValue::text(unit, "growth_pattern_id"))}));
        if (pattern) nextExp = RowValue::text(pattern, "exp");
    }
    Dictionary* result = Dictionary::create();
    result->setObject(String::create(std::to_string(atk)), "atk");
    result->setObject(String::create(std::to_string(hp)), "hp");
    result->setObject(String::create(nextExp), "next_exp");
    return result;
}

Dictionary* UnitBox::getUnitStatusWithExp(std::string unitId, std::string exp) {
    Dictionary* unit = RowValue::first(queryWhere("m_unit", "unit_id = ?", {SqlValue(unitId)}));
    std::string pattern = RowValue::text(unit, "growth_pattern_id");
    // Picks the highest level whose threshold does not exceed the total. With thresholds 0, 100
    // and 250 for levels 1 to 3, a total of 180 matches levels 1 and 2 and gives 2. The +0 makes
    // the sort numeric; as texts, "9" would come before "10" in descending order.
    Dictionary* reached = RowValue::first(
        queryWhere("m_unit_growth_level_pattern", "pattern = ? AND exp <= ? ORDER BY level+0 DESC LIMIT 1",
                   {SqlValue(pattern), SqlValue(atoi(exp.c_str()))}));
    // A total below the pattern's first threshold (or no pattern at all) stands at level 1.
    std::string level = reached ? RowValue::text(reached, "level") : std::string("1");
    // Uses the level just found, so in that example next_exp is 250.
    Dictionary* result = getUnitStatus(unitId, level);
    result->setObject(String::create(level), "lv");
    result->setObject(String::create(pattern), "growth_pattern_id");
    return result;
}

std::vector<std::string> UnitBox::activeAbilityIds(Dictionary* unit, Dictionary* master, Dictionary* entry,
                                                   Accessory* accessories) {
    std::vector<std::string> ids;
    // The collection row only says which of the three slots are active; the ability ids come from
    // the master. With ability_1 nonzero and the other two 0, just the master's ability_1 is
    // added. The master must not be null, which the caller checks.
    if (entry)
        for (int n = 1; n <= 3; ++n) {
            std::string key = "ability_" + std::to_string(n);
            if (RowValue::intOf(entry, key) != 0) ids.push_back(RowValue::text(master, key));
        }

    std::string accessoryUid = RowValue::text(unit, "accessory_uid");
    // An accessory_uid that reads as 0 means none is worn, and the lookup is skipped.
    if (RowValue::int64Of(unit, "accessory_uid") != 0) {
        if (Dictionary* info = accessories->getAccessoryInfoFromUid(accessoryUid)) {
            std::string list = RowValue::text(info, "ability_id");
            size_t start = 0;
            // Splits the accessory's comma-separated ids and drops empty tokens: "5,,8" gives "5"
            // and "8", and "" gives nothing. They follow the kind's own abilities, and an id
            // present in both is kept twice.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                size_t end = comma == std::string::npos ? list.size() : comma;
                if (end > start) ids.push_back(list.substr(start, end - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
    }
    return ids;
}

// Works directly on the rows passed in. Entries that are not dictionaries are skipped, and a null
// list returns before any model instance is taken.
void UnitBox::_validate(Array* units, bool fillDefaults) {
    if (!units) return;
    // Held for the whole list: each model reads its row count when it is made.
    UnitMaster* masters = UnitMaster::getInstance();
    Collection* collection = Collection::getInstance();
    Accessory* accessories = Accessory::getInstance();
    // The results of this call and the next are not used here; both have their matching
    // destroyInstance() after the loop.
    UnitAbility::getInstance();
    UnitAbilityEffect::getInstance();
    // Looked up once per kind, and the buffed status once per kind, level and abilities: a
    // server's list holds many units of few kinds. The rows stay in the current pool.
    std::unordered_map<std::string, Dictionary*> masterOf;
    std::unordered_map<std::string, Dictionary*> entryOf;
    std::unordered_map<std::string, Dictionary*> buffedOf;
    for (engine::Object* o : *units) {
        auto* unit = dynamic_cast<Dictionary*>(o);
        if (!unit) continue;
        if (fillDefaults) {
            // Only absent flags are filled, so a row that arrives with is_new "0" keeps it.
            // offNewFlag() depends on this.
            if (!unit->hasKey("is_new")) unit->setObject(String::create("1"), "is_new");
            if (!unit->hasKey("is_using")) unit->setObject(String::create("0"), "is_using");
            if (!unit->hasKey("favorite_flg")) unit->setObject(String::create("0"), "favorite_flg");
        }
        unit->removeObjectForKey("limit_break_count");

        std::string unitId = RowValue::text(unit, "unit_id");
        auto known = masterOf.find(unitId);
        // A null result is stored as well, so an unknown kind is searched for once and not again
        // for every unit.
        if (known == masterOf.end()) known = masterOf.emplace(unitId, masters->getItem("m_unit.unit_id", unitId)).first;
        Dictionary* master = known->second;
        // A kind the master does not know keeps its own values and gets no abilities.
        std::vector<std::string> abilities;
        if (master) {
            auto entry = entryOf.find(unitId);
            if (entry == entryOf.end())
                entry = entryOf.emplace(unitId, collection->getItem("u_collection.unit_id", unitId)).first;
            // A kind without a collection row passes null here, and then only its accessory can
            // contribute abilities.
            abilities = activeAbilityIds(unit, master, entry->second, accessories);
        }
        if (!abilities.empty()) {
            std::string level = RowValue::text(unit, "level");
            // The line breaks keep the parts apart: without them kind 1 at level 23 and kind 12 at
            // level 3 would share the key "123" and the same status. The ability ids are part of
            // it because two units of equal kind and level may wear different accessories.
            std::string key = unitId + '\n' + level;
            for (const std::string& a : abilities) key += '\n' + a;
            auto done = buffedOf.find(key);
            if (done == buffedOf.end())
                done = buffedOf.emplace(key, GameUtil::buffedUnitStatus(unitId, level, abilities)).first;
            Dictionary* buffed = done->second;
            // The cached row is shared by all units with this key, so its values are copied into
            // new strings for each unit.
            unit->setObject(String::create(RowValue::text(buffed, "atk")), "buffed_atk");
            unit->setObject(String::create(RowValue::text(buffed, "atk_spd")), "buffed_atk_spd");
            unit->setObject(String::create(RowValue::text(buffed, "hp")), "buffed_hp");
        } else {
            // With no active ability the buffed attack and hit points equal the unit's own. Attack
            // speed is taken from the master, or set to "0" for an unknown kind.
            unit->setObject(String::create(RowValue::text(unit, "atk")), "buffed_atk");
            unit->setObject(String::create(RowValue::text(unit, "hp")), "buffed_hp");
            unit->setObject(String::create(master ? RowValue::text(master, "atk_spd") : std::string("0")),
                            "buffed_atk_spd");
        }
    }
    // Gives up the five instances in reverse order of taking them. The loop has no return, so this
    // is always reached; a new early exit above would have to do the same.
    UnitAbilityEffect::destroyInstance();
    UnitAbility::destroyInstance();
    Accessory::destroyInstance();
    Collection::destroyInstance();
    UnitMaster::destroyInstance();
}
