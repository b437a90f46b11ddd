/*
 * Keeps the player's values as properties of a stored model and works out further figures from
 * them on request. Setters change the properties first and then save; setUserBase and setStamina
 * end with registStaminaNotification, which reads the new values back from the properties, so that
 * order matters. Level figures come from UserLevelMaster, taken with getInstance and given back
 * with destroyInstance in each method that uses it. Recovered stamina is computed from the clock
 * and not written back.
 */
#include "model/User.h"

#include <algorithm>
#include <cstdio>

#include "app/NativeCodeLauncher.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/RowValue.h"
#include "model/UserLevelMaster.h"
#include "services/DataManager.h"

using engine::Dictionary;

namespace {

// Widened to 64 bits so that the sums and products of times further down are not worked out as
// int.
long long prop(Dictionary* base, const char* key) { return RowValue::intOf(base, key); }

}  // namespace

User::User() { load("user", "", ""); }

User::~User() = default;

void User::setUserBase(Dictionary* userBase) {
    if (!userBase) return;
    setProperties(userBase);
    save();
    registStaminaNotification();
}

Dictionary* User::getUserBase() { return getProperties(); }

void User::setUserProperty(std::string key, engine::Object* value) {
    if (!value) return;
    setProperty(key, value);
    save();
}

engine::Object* User::getUserProperty(std::string key) { return getProperty(key); }

void User::setStamina(engine::Object* stamina, engine::Object* time) {
    // A null argument leaves its property as it was, so either value can be set alone.
    if (stamina) setProperty("stamina", engine::String::create(RowValue::textOf(stamina)));
    if (time) setProperty("stamina_all_recovery_time", engine::String::create(RowValue::textOf(time)));
    save();
    registStaminaNotification();
}

void User::registStaminaNotification() {
    Dictionary* base = getProperties();
    long long minutes = prop(base, "stamina_plus_time");
    long long maxStamina = prop(base, "max_stamina");
    // Whatever the key suggests, this is used as the moment the stored stamina was counted, from
    // which recovery runs.
    long long stampedAt = prop(base, "stamina_all_recovery_time");
    long long stamina = prop(base, "stamina");
    // Without a recovery rate the stamina never fills up by itself: nothing to announce.
    if (minutes <= 0) {
        NativeCodeLauncher::cancelLocalNotification(kStaminaNotificationId);
        return;
    }
    long long period = minutes * 60;
    long long now = static_cast<long long>(engine::Clock::now());
    // Only whole periods count. With 5 minutes a point, 17 of 20 stamina and a stamp 200 seconds
    // old, current is 17 + 200 / 300 = 17.
    long long current = stamina + (now - stampedAt) / period;
    if (current >= maxStamina) {
        NativeCodeLauncher::cancelLocalNotification(kStaminaNotificationId);
        return;
    }
    if (engine::UserDefault::getInstance()->getIntegerForKey("pSr", 1) == 0) return;
    // In the same example the 3 missing points take 900 seconds from the stamp, 200 of which have
    // passed, so the delay is 700. The upper limit keeps the value within int for the cast below.
    long long delay = stampedAt + (maxStamina - stamina) * period - now;
    delay = std::max(0LL, std::min(delay, 2147483647LL));
    NativeCodeLauncher::localNotification("スタミナが全回復したよ", kStaminaNotificationId, static_cast<int>(delay));
}

Dictionary* User::getCurrentExp() {
    Dictionary* base = getProperties();
    if (!RowValue::has(base, "exp") || !RowValue::has(base, "level")) return nullptr;
    int level = RowValue::intOf(base, "level");

    UserLevelMaster* levels = UserLevelMaster::getInstance();
    Dictionary* current = levels->levelRow(std::to_string(level));
    Dictionary* next = levels->levelRow(std::to_string(level + 1));
    // The top level has no next row; using its own row instead makes next_exp 0.
    if (!next) next = current;
    long long baseExp = RowValue::intOf(current, "exp");
    long long top = RowValue::intOf(next, "exp");
    UserLevelMaster::destroyInstance();

    long long total = RowValue::intOf(base, "exp");
    Dictionary* result = Dictionary::create();
    // With thresholds 100 and 250 and a total of 180, current_exp is 80 and next_exp 150: the full
    // width of the level, not what is still missing.
    result->setObject(engine::String::create(std::to_string(total - baseExp)), "current_exp");
    result->setObject(engine::String::create(std::to_string(top == 0 ? 0 : top - baseExp)), "next_exp");
    return result;
}

Dictionary* User::getUserBaseEnergy() {
    Dictionary* result = Dictionary::create();
    UserLevelMaster* levels = UserLevelMaster::getInstance();
    Dictionary* row = levels->levelRow(RowValue::text(getProperties(), "level"));
    UserLevelMaster::destroyInstance();
    if (!row) return result;
    float rate = RowValue::floatOf(row, "battle_cost_rate");

    const struct {
        const char* sql;
        const char* key;
    } steps[] = {{"SELECT MIN(capacity) AS min FROM m_battle_cost_lv", "min"},
                 {"SELECT MAX(capacity) AS max FROM m_battle_cost_lv", "max"}};
    // The minimum comes first and a failure there ends the loop, so max is never present without
    // min.
    for (const auto& step : steps) {
        Dictionary* found = RowValue::first(DataManager::getInstance()->select_ar(step.sql));
        // An empty table gives one row holding NULL: nothing to work with from here on.
        if (!found || RowValue::text(found, step.key).empty()) break;
        // A capacity of 100 at a rate of 1.5 is stored as "150.000000".
        float value = RowValue::floatOf(found, step.key) * rate;
        char text[64];
        snprintf(text, sizeof text, "%f", value);
        result->setObject(engine::String::create(text), step.key);
    }
    return result;
}

Dictionary* User::getUserLvUpParam(std::string before, std::string after) {
    Dictionary* result = Dictionary::create();
    UserLevelMaster* levels = UserLevelMaster::getInstance();
    if (Dictionary* row = levels->levelRow(before)) result->setObject(row, "before");
    if (Dictionary* row = levels->levelRow(after)) result->setObject(row, "after");
    UserLevelMaster::destroyInstance();
    return result;
}

int User::currentColosseumStamina() {
    Dictionary* base = getProperties();
    long long stamina = prop(base, "colosseum_stamina");
    // Without a time stamp there is nothing to recover from.
    long long elapsed = 0;
    if (!RowValue::text(base, "colosseum_stamina_updated_at").empty())
        elapsed = static_cast<long long>(engine::Clock::now()) - prop(base, "colosseum_stamina_updated_at");
    // A clock behind the stamp recovers nothing rather than taking stored points away.
    long long value = stamina + std::max(elapsed, 0LL) / 3600;
    // A stored 1 with a stamp 7500 seconds old gives 1 + 2 = 3; the remaining 300 seconds do not
    // count. A stored value above 3 is cut to 3 as well.
    return static_cast<int>(std::min(value, 3LL));
}
