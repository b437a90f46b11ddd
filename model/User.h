#pragma once
// The signed-in player's stored record: its properties (the "user base") are the player's base
// values as the server sends them, kept in u_user_info. Keeps the full-stamina notification in
// step with the stored stamina and derives level, energy and arena figures from it.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Dictionary;
class Object;
}

class User : public StorageModel {
    VOSK_MODEL_ACCESSOR(User)
public:
    // The one local notification id of the game.
    static const int kStaminaNotificationId = 12345;

    User();
    ~User() override;

    // The dictionary itself becomes the user base; saved, then the notification is rescheduled.
    void setUserBase(engine::Dictionary* userBase);
    // The live property dictionary, not a copy.
    engine::Dictionary* getUserBase();
    // Sets and saves one property; leaves the notification alone.
    void setUserProperty(std::string key, engine::Object* value);
    engine::Object* getUserProperty(std::string key);
    // Sets "stamina" and "stamina_all_recovery_time", saves, reschedules the notification.
    void setStamina(engine::Object* stamina, engine::Object* time);
    void registStaminaNotification();
    // {"current_exp", "next_exp"} within the current level; null when "exp" or "level" is missing.
    engine::Dictionary* getCurrentExp();
    // {"min", "max"} battle energy of the player's level ("%f" texts); entries it cannot work out
    // are left out.
    engine::Dictionary* getUserBaseEnergy();
    // {"before", "after"}: the level rows of the two levels (a level without row is left out).
    engine::Dictionary* getUserLvUpParam(std::string before, std::string after);
    // Arena stamina of the moment: one point per whole hour since its time stamp, at most 3.
    int currentColosseumStamina();
};
