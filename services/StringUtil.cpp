/*
 * Walks UTF-8 text by lead bytes to count and cut it, and converts between moments, local date
 * texts and display times. Date parsing rests on split and the clamping number readers, and the
 * past check, the countdown and the month/day text all go through timeFormat. No state is held
 * here; the current moment is read from Clock, so results that depend on it can differ between two
 * calls.
 */
#include "services/StringUtil.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Clock.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

// Needs at least three bytes before it reads them. The casts matter because plain char may be
// signed, and 0xEF would then compare as a negative number.
bool startsWithBom(const char* text, size_t len) {
    return len > 2 && static_cast<unsigned char>(text[0]) == 0xEF &&
           static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF;
}

// Bytes of the character starting with lead: the two lowest bits are ignored, so 110xxxxx
// spans 2, 1110xxxx 3, ... up to 6; a stray continuation byte spans 1.
size_t sequenceLength(unsigned char lead) {
    // For 0xE3 the masked byte is 11100000, and three shifts empty its top bit, giving 3. A byte
    // from 0x80 up has its top bit set, so the result is at least 1 and callers keep moving
    // forward.
    if (lead < 0x80) return 1;
    unsigned int b = lead & 0xFCu;
    size_t n = 0;
    while (b & 0x80u) {
        ++n;
        b = (b << 1) & 0xFFu;
    }
    return n;
}

// Steps over one character without passing the end of the text.
size_t nextPosition(const char* text, size_t pos, size_t len) {
    // Needs pos below len, which also keeps len - pos from wrapping. A three-byte character with
    // only two bytes left ends at len and still counts as one character.
    size_t n = sequenceLength(static_cast<unsigned char>(text[pos]));
    return len - pos < n ? len : pos + n;
}

// Leading blanks, optional sign, leading digits; clamped rather than overflowing.
long long leadingInteger(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Below LLONG_MAX / 10 one more digit fits whatever it is. From there on further digits
        // are dropped, so the value stays huge without overflowing, and leadingInt still turns it
        // into an int limit.
        if (v < LLONG_MAX / 10) v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

// Text without leading digits reads as 0. The range is checked in long long, before the narrowing
// cast.
int leadingInt(const std::string& s) {
    long long v = leadingInteger(s);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string dateText(const struct tm& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return buf;
}

std::string dateTimeText(const struct tm& t) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

}  // namespace

// "日本" is six bytes and counts 2. Counting ends at the first zero byte, as the length comes from
// strlen.
int StringUtil::wlen(const char* text) {
    if (!text) return 0;
    size_t len = std::strlen(text);
    size_t pos = startsWithBom(text, len) ? 3 : 0;
    int count = 0;
    while (pos < len) {
        pos = nextPosition(text, pos, len);
        ++count;
    }
    return count;
}

// "aあ" gives 1 + 2 = 3.
int StringUtil::wlenByteEn2(const char* text) {
    if (!text) return 0;
    size_t len = std::strlen(text);
    int ascii = 0, wide = 0;
    size_t pos = 0;
    while (pos < len) {
        auto b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            ++ascii;
            ++pos;
            continue;
        }
        size_t n = 0;
        // Counts the leading one bits of the unmasked byte, so unlike sequenceLength it can reach
        // 7 or 8 for 0xFE and 0xFF; the step below is held to the end of the text.
        for (unsigned int x = b; x & 0x80u; x = (x << 1) & 0xFFu) ++n;
        if (n < 1) n = 1;
        pos = len - pos < n ? len : pos + n;
        ++wide;
    }
    return 2 * wide + ascii;
}

void StringUtil::cutStr(std::string& text, int n) {
    const char* p = text.c_str();
    size_t len = text.size();
    size_t pos = startsWithBom(p, len) ? 3 : 0;
    int count = 0;
    while (pos < len) {
        pos = nextPosition(p, pos, len);
        // Tested after the step, so the cut falls on a character boundary: "あいう" with n = 2 is
        // resized to 6 bytes. A text with fewer than n characters is left as it is. Resizing could
        // make p stale, hence the immediate return.
        if (++count >= n) {
            text.resize(pos);
            return;
        }
    }
}

std::vector<std::string> StringUtil::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(delimiter, start);
        // The remainder is pushed even when empty, so "a," gives "a" and "", and "a,,b" gives
        // three pieces.
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string StringUtil::getStringDateAddDay(int days) {
    // A day is a fixed 86400 seconds. The cast comes before the multiplication because an int
    // product would overflow beyond 24855 days.
    return dateText(Clock::toLocal(Clock::now() + static_cast<time_t>(days) * 86400));
}

std::string StringUtil::getStringDateAddSecond(int seconds) {
    return dateTimeText(Clock::toLocal(Clock::now() + static_cast<time_t>(seconds)));
}

std::string StringUtil::getNowDate() { return dateText(Clock::localNow()); }

std::string StringUtil::getNowMonth() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", Clock::localNow().tm_mon + 1);
    return buf;
}

std::string StringUtil::getNowYear() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", Clock::localNow().tm_year + 1900);
    return buf;
}

time_t StringUtil::timeFormat(const std::string& text) {
    // Starting from the current local time is what fills the fields that the text omits: a date
    // alone becomes that day at the present time of day, and an empty text becomes now.
    struct tm t = Clock::localNow();
    for (const std::string& piece : split(text, ' ')) {
        // A colon marks a piece as a time, and everything else is read as a date, so the two may
        // come in either order. A doubled space yields an empty piece, for which split returns no
        // fields and nothing changes.
        if (piece.find(':') != std::string::npos) {
            std::vector<std::string> f = split(piece, ':');
            if (f.size() > 0) t.tm_hour = leadingInt(f[0]);
            if (f.size() > 1) t.tm_min = leadingInt(f[1]);
            if (f.size() > 2) t.tm_sec = leadingInt(f[2]);
        } else {
            std::vector<std::string> f = split(piece, '-');
            if (f.size() > 0) {
                int year = leadingInt(f[0]);
                t.tm_year = (year > 2037 ? 2037 : year) - 1900;
            }
            if (f.size() > 1) t.tm_mon = leadingInt(f[1]) - 1;
            if (f.size() > 2) t.tm_mday = leadingInt(f[2]);
        }
    }
    // mktime carries fields that are out of range into the next unit, so month 13 becomes January
    // of the following year.
    return mktime(&t);
}

bool StringUtil::checkAfterDate(const std::string& text) {
    if (text.empty()) return false;
    // Strictly greater, so a moment equal to now is not yet past.
    return difftime(Clock::now(), timeFormat(text)) > 0;
}

int StringUtil::getAfterMinutes(const std::string& text) {
    if (text.empty()) return 0;
    double d = difftime(timeFormat(text), Clock::now());
    // The limits are tested on the double because converting an out-of-range double to int is
    // undefined.
    if (d > INT_MAX) return INT_MAX;
    if (d < INT_MIN) return INT_MIN;
    return static_cast<int>(d);
}

std::string StringUtil::formatMmss(const std::string& milliseconds) {
    long long ms = leadingInteger(milliseconds);
    long long minutes = ms / 60000;
    // "65000" gives 1 minute and 65 - 60 = 5 seconds, shown as " 1: 5", padded with blanks rather
    // than zeros.
    long long seconds = ms / 1000 - minutes * 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%2lld:%2lld", minutes, seconds);
    return buf;
}

std::string StringUtil::formatMmss(float seconds) {
    double f = std::floor(static_cast<double>(seconds));
    // NaN is tested first, since it fails both range comparisons and would reach the cast. 65.9 is
    // floored to 65 and shown as "01:05".
    int s = std::isnan(f) ? 0 : f >= INT_MAX ? INT_MAX : f <= INT_MIN ? INT_MIN : static_cast<int>(f);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
    return buf;
}

std::string StringUtil::formatMinuteSecond(int seconds) {
    char buf[64];
    // From an hour on the seconds are dropped: 3725 gives 1 hour and 125 / 60 = 2 minutes.
    int h = seconds / 3600;
    if (h < 1)
        std::snprintf(buf, sizeof buf, "%d分%d秒", seconds / 60, seconds % 60);
    else
        std::snprintf(buf, sizeof buf, "%d時間%d分", h, (seconds % 3600) / 60);
    return buf;
}

std::string StringUtil::dateFormatStringMD(const std::string& text) {
    struct tm t = Clock::toLocal(timeFormat(text));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", t.tm_mon + 1, t.tm_mday);
    return buf;
}

std::string StringUtil::replace(const std::string& text, const std::string& from, const std::string& to) {
    // An empty from would be found at the same position forever, so it has to leave before the
    // loop.
    if (text.empty() || from.empty() || to.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // The search runs on the source and resumes after each match: "aaa" with "aa" to "b" gives
    // "ba".
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out += to;
    }
    out.append(text, start, std::string::npos);
    return out;
}

std::string StringUtil::replaceSql(const std::string& text) { return replace(text, "'", "''"); }

std::string StringUtil::restoreSql(const std::string& text) { return replace(text, "''", "'"); }

std::map<std::string, std::string> StringUtil::convDtoM(Dictionary* dictionary) {
    std::map<std::string, std::string> map;
    if (!dictionary) return map;
    for (const Dictionary::Entry& e : *dictionary)
        if (auto* s = dynamic_cast<String*>(e.second)) map[e.first] = s->str();
    return map;
}

Dictionary* StringUtil::convMtoD(const std::map<std::string, std::string>& map) {
    Dictionary* d = Dictionary::create();
    for (const auto& kv : map) d->setObject(String::create(kv.second), kv.first);
    return d;
}

bool StringUtil::containsFileName(const char* text, const char* name) {
    if (!text || !name) return true;
    return std::strstr(text, name) == nullptr;
}

bool StringUtil::isExistNgword(const std::string& text) {
    return text.find_first_of("\"\n\t\\\b\r'") != std::string::npos;
}

// Accepts every text: codes and passwords may hold signs and kana; what entry screens refuse is
// isExistNgword's.
bool StringUtil::isAllHankakuAlphanumeric(const std::string&) { return true; }
