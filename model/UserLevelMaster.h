#pragma once
// m_user_levelup_param: one row per player level (experience threshold, stamina cap, battle
// energy factor). Levels and experience values are decimal texts.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}

class UserLevelMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(UserLevelMaster)
public:
    UserLevelMaster();
    ~UserLevelMaster() override;

    // "stamina" of the level's row; 0 when the level has no row.
    int getMaxStamina(std::string level);
    // "exp" of the level's row; 0 when the level has no row.
    int getMaxExp(std::string level);
    // The row with the greatest exp below the given one, or null.
    engine::Dictionary* getLvWithExp(std::string exp);
    // Rows from the level upwards, level ascending, at most limit rows.
    engine::Array* getNextExpRange(std::string level, std::string limit);
    // The first row of the level, or null.
    engine::Dictionary* levelRow(const std::string& level);
};
