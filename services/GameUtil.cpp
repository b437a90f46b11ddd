#include "services/GameUtil.h"

#include <cstdlib>

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "model/RowValue.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"

namespace {

const int kPermanentTrigger = 5;
const int kEffectAttackSpeed = 8;
const int kEffectAttack = 9;
const int kEffectHitPoints = 14;

int buffed(int base, float sum) { return static_cast<int>(static_cast<float>(base) * (1.0f + sum)); }

}  // namespace

engine::Dictionary* GameUtil::buffedUnitStatus(std::string unitId, std::string level,
                                               std::vector<std::string> abilityIds) {
    UnitMaster* masters = UnitMaster::getInstance();
    int baseAtkSpd = RowValue::intOf(masters->getItem("unit_id", unitId), "atk_spd");
    UnitMaster::destroyInstance();

    UnitBox* box = UnitBox::getInstance();
    engine::Dictionary* status = box->getUnitStatus(unitId, level);
    UnitBox::destroyInstance();
    int baseAtk = RowValue::intOf(status, "atk");
    int baseHp = RowValue::intOf(status, "hp");

    std::vector<int> effectIds;
    UnitAbility* abilities = UnitAbility::getInstance();
    for (const std::string& id : abilityIds) {
        UnitAbilityContainer* ability = abilities->getData(atoi(id.c_str()));
        if (ability && ability->trigger_type == kPermanentTrigger)
            effectIds.insert(effectIds.end(), ability->effect_ids.begin(), ability->effect_ids.end());
    }
    UnitAbility::destroyInstance();

    float atkSum = 0.f, hpSum = 0.f, atkSpdSum = 0.f;
    UnitAbilityEffect* effects = UnitAbilityEffect::getInstance();
    for (int id : effectIds) {
        UnitAbilityEffectContainer* effect = effects->getData(id);
        if (!effect) continue;
        if (effect->ability_type == kEffectAttack)
            atkSum += effect->force;
        else if (effect->ability_type == kEffectHitPoints)
            hpSum += effect->force;
        else if (effect->ability_type == kEffectAttackSpeed)
            atkSpdSum += effect->force;
    }
    UnitAbilityEffect::destroyInstance();

    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create(std::to_string(buffed(baseAtkSpd, atkSpdSum))), "atk_spd");
    result->setObject(engine::String::create(std::to_string(buffed(baseAtk, atkSum))), "atk");
    result->setObject(engine::String::create(std::to_string(buffed(baseHp, hpSum))), "hp");
    return result;
}
