#pragma once
// The units the player owns, u_unitbox: one stored row per unit, keyed by unit_uid. Stored rows
// hold only columns of the table and are the only rows ever written back; display rows are the
// same units read through the join with the unit masters (mergeSql) and are never written.
// Also derives a unit's status from the growth tables, for any unit kind.
#include <string>
#include <vector>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}

class Accessory;
class Collection;

class UnitBox : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitBox)
public:
    UnitBox();
    ~UnitBox() override;

    // Replaces every stored unit with the server's list (no flag defaults).
    void setList(engine::Array* units) override;
    ModelContainer* getList() override;
    void addItem(engine::Dictionary* unit) override;
    // Adds or replaces units (new, in-use and favourite flags default to "1", "0", "0"), and
    // registers kinds the collection does not know yet.
    void addItems(engine::Array* units) override;
    void mergeSql(const std::string& prefix, std::string& sql) override;

    void removeUnit(const char* unitUid);
    void removeUnit(long long unitUid);
    void removeUnit(engine::Dictionary* unit);
    // Stored rows of a kind; empty when none.
    engine::Array* getUnitWithId(std::string unitId);
    // The unit as a display row (joined) or a stored row; null when it is not in the box.
    engine::Dictionary* getUnitItem(std::string unitUid, bool joined);
    // A complete statement of the caller's (no data in it); autoreleased rows.
    engine::Array* selfQuery(const std::string& sql);

    // Flags: a unit that is not in the box is left alone.
    void offNewFlag(std::string unitUid);
    void offAllNewFlag();
    void onUsingFlag(std::string unitUid);
    // Sets is_using of the units in the deck's five slots; units already so are not written.
    void switchUsingFlagWithDeck(engine::Dictionary* deck, bool isUsing);

    // Null for an empty id or when no row has it.
    engine::Dictionary* getLeaderSkillData(std::string leaderSkillId);
    // Sets leader_skill_name and leader_skill_effect of the unit ("" when it has no leader skill).
    void setLeaderSkill(engine::Dictionary* unit);
    // Sale price in game money: the special price of the kind, else the base price of the rarity
    // plus 50 per level above 1 (from level 2 on); 0 when neither is known.
    int getSellPrice(engine::Dictionary* unit);

    // m_unit_growth_type rows of the level, type and rarity; null for an empty type or rarity.
    engine::Array* getUnitGrowthType(std::string level, std::string type, std::string rarity);
    // {atk, hp, next_exp} of the kind at the level. A kind missing from the master gives "0"s;
    // a missing growth row leaves atk and hp at their base values.
    engine::Dictionary* getUnitStatus(std::string unitId, std::string level);
    // The same for the level an experience total reaches, with lv and growth_pattern_id.
    engine::Dictionary* getUnitStatusWithExp(std::string unitId, std::string exp);

    // Prepares rows for storing: flag defaults, limit_break_count removed, buffed status computed.
    void _validate(engine::Array* units, bool fillDefaults);

private:
    // entry: the kind's collection row, or null.
    std::vector<std::string> activeAbilityIds(engine::Dictionary* unit, engine::Dictionary* master,
                                              engine::Dictionary* entry, Accessory* accessories);
    void storeFlag(const std::string& unitUid, const char* key, const char* value);
};
