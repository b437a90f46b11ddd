#pragma once
// One unit of the player deck, the enemy deck or the arena opponent's deck: its loaded values,
// the card's runtime timers and the eleven modifier rates the stat modifiers write.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace voskbattle {

class UnitData : public engine::Object {
public:
    static UnitData* create();
    ~UnitData() override;
    virtual bool init();

    bool isEnemy() const { return unitKind == 3; }
    bool isAssistance() const { return unitKind == 2; }
    // An arena opponent's unit: enemy kind, a fixed skill chance, no skill span.
    void setOpponentDefault();
    void clearEffects();

    engine::Size getUnitCCSize() const { return engine::Size(unit_size, unit_size); }
    int getBossFlg() const { return boss_flg; }
    float getDispScale() const { return disp_scale == 0.0f ? 1.0f : disp_scale; }

    int64_t getHp() const;
    int64_t getKnockbackHp() const;
    int getAtk() const;
    int getDef() const;
    int getSpd() const;
    float getSpdRate() const;
    float getAtkSpdRate() const;
    float getAtkSpd() const;
    float getAtkDelay() const;
    float getCriticalRate() const;
    float getGaugeSpdDelta(float dt) const;
    float getRespawnSpdDelta(float dt) const;
    int calcTowerAtkDamage(int damage) const;
    int calcEnergyDrain(int energy) const;

    int getCost(float extraRate) const;
    bool isFirstCost() const { return summonCount == 0 && firstCost != -1; }

    void progress(float dt);
    void addGauge(float amount);
    bool isCooling() const { return respawnProgress < respawn_delay; }
    bool isSkillReady() const;

    static bool sortDispOrderASC(engine::Object* a, engine::Object* b);
    // The arena opponent's deck orders: A by type (3, 5, 1, 4, the rest), B by summon cost and
    // then type (2, 4, 1, 3, the rest). Units of one rank are equivalent.
    static bool sortTypeA(engine::Object* a, engine::Object* b);
    static bool sortTypeB(engine::Object* a, engine::Object* b);

    long long uid = 0;  // a deck unit's uid, read whole
    int chara_id = 0;
    std::string name;
    float unit_size = 64.0f;
    int lv = 0;
    int64_t hp = 0;
    int64_t knockback_hp = 0;
    int atk = 0;
    int def = 0;
    int move_spd = 0;
    int atk_type = 0;
    int atk_element = 0;
    int def_element = 0;
    float atk_spd = 0;
    float atk_delay = 0;
    float atk_range = 0;
    std::vector<int> ability;
    std::vector<int> unit_skill_id;
    std::string skill_name;
    std::string skill_description;
    int unit_skill_level = 0;
    std::string unit_skill_serif;
    int unit_skill_effect_id = 0;
    float unit_skill_gauge = 0;
    int cost = 0;
    int firstCost = -1;
    int attack_se = 0;
    int hit_se = 0;
    int attack_cv = 0;
    int skill_cv = 0;
    int win_cv = 0;
    float critical_base_rate = 0;
    int disp_order = 0;
    float disp_scale = 0;
    bool fillImageReversal = false;
    int boss_flg = 0;
    float skill_rate = 0;
    bool skillFires = false;
    float unit_skill_span = 0;
    float skillSpanProgress = 0;
    float dmg_strength_rate = 0;
    float dmg_weak_rate = 0;
    int unit_type = 0;
    float respawn_delay = 0;
    float respawnProgress = 0;
    float gaugeProgress = 0;
    std::string serif[5];
    float corvaneTime = 0;
    float tapLockTime = 0;
    float flickLockTime = 0;
    float hpEffectRate = 0;
    float atkEffectRate = 0;
    float defEffectRate = 0;
    float moveSpdEffectRate = 0;
    float atkSpdEffectRate = 0;
    float criticalEffectRate = 0;
    float gaugeSpdEffectRate = 0;
    float respawnSpdEffectRate = 0;
    float towerAtkEffectRate = 0;
    float energyDrainEffectRate = 0;
    float costEffectRate = 0;
    std::string ownerName;
    int unitKind = 0;
    int onFieldCount = 0;
    unsigned int damageDealt = 0;
    int damageTaken = 0;
    int skillUseCount = 0;
    int defeatCount = 0;
    int summonCount = 0;
    int dispRow = 0;
};

}  // namespace voskbattle
