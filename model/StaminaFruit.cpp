/*
 * Works out how many stamina fruits the player can still use from the model's num and
 * expire_datetime properties. getAvailableFruit reads both, and parseLocal turns the expiry text
 * into a time that is compared with the engine clock.
 */
#include "model/StaminaFruit.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"

namespace {

// The local moment of a "YYYY-MM-DD[ hh:mm[:ss]]" text; false when it is not one.
bool parseLocal(const std::string& text, time_t& out) {
    // Fields the text lacks stay 0, so a date alone means midnight at the start of that day.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int fields = sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    // sscanf returns how many fields it filled: 3 for a date, 5 or 6 with a time. 4 would be an
    // hour without minutes and is rejected.
    if (fields != 3 && fields < 5) return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 60)
        return false;
    struct tm t {};
    // struct tm counts years from 1900 and months from 0, so 2024-03-05 is stored as 124, 2 and 5.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime decide whether daylight saving time applies.
    t.tm_isdst = -1;
    out = mktime(&t);
    return out != static_cast<time_t>(-1);
}

}  // namespace

StaminaFruit::StaminaFruit() { load("stamina_fruit", "id", "id"); }

StaminaFruit::~StaminaFruit() = default;

int StaminaFruit::getAvailableFruit() {
    engine::Dictionary* props = getProperties();
    int held = RowValue::intOf(props, "num");
    if (held <= 0) return 0;
    std::string expiry = RowValue::text(props, "expire_datetime");
    if (expiry.empty()) return held;
    time_t expiresAt = 0;
    if (!parseLocal(expiry, expiresAt)) return 0;
    return engine::Clock::now() < expiresAt ? held : 0;
}
