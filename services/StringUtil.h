#pragma once
// Game-wide text and date helpers: UTF-8 length and cutting, splitting, local-time date texts
// and their parsing, the time formats shown to the player, statement quoting and the checks on
// entered texts. Dates are local times; "now" is engine::Clock.
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"

class StringUtil {
public:
    // UTF-8 characters in the text (a leading byte-order mark is not counted); 0 for null.
    static int wlen(const char* text);
    // Display width: 1 per ASCII byte, 2 per multi-byte character.
    static int wlenByteEn2(const char* text);
    // Keeps the first n characters (and a leading byte-order mark); n <= 0 keeps one.
    static void cutStr(std::string& text, int n);
    // Pieces between delimiters, empty ones included; none for an empty text.
    static std::vector<std::string> split(const std::string& text, char delimiter);

    // "YYYY-MM-DD" of now plus days.
    static std::string getStringDateAddDay(int days);
    // "YYYY-MM-DD hh:mm:ss" of now plus seconds.
    static std::string getStringDateAddSecond(int seconds);
    static std::string getNowDate();
    static std::string getNowMonth();
    static std::string getNowYear();
    // The moment a "YYYY-MM-DD hh:mm:ss" text names. Fields the text leaves out keep the values
    // of now; years above 2037 become 2037.
    static time_t timeFormat(const std::string& text);
    // True when the named moment lies in the past; false for an empty text.
    static bool checkAfterDate(const std::string& text);
    // Seconds (not minutes) from now until the named moment; negative when past, 0 for "".
    static int getAfterMinutes(const std::string& text);
    // Milliseconds as text -> "%2d:%2d" minutes and seconds.
    static std::string formatMmss(const std::string& milliseconds);
    // Seconds -> "%02d:%02d".
    static std::string formatMmss(float seconds);
    // "%d分%d秒" below an hour, "%d時間%d分" from an hour on.
    static std::string formatMinuteSecond(int seconds);
    // "M/D" of the named moment.
    static std::string dateFormatStringMD(const std::string& text);

    // Every occurrence, left to right, never searching inserted text; any empty argument
    // leaves the text unchanged.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    // Doubles single quotes for a quoted statement literal, and back.
    static std::string replaceSql(const std::string& text);
    static std::string restoreSql(const std::string& text);

    // Key to text of each value; entries whose value is not an engine text are left out.
    static std::map<std::string, std::string> convDtoM(engine::Dictionary* dictionary);
    // Autoreleased dictionary of engine texts.
    static engine::Dictionary* convMtoD(const std::map<std::string, std::string>& map);

    // True when name does NOT occur in text.
    static bool containsFileName(const char* text, const char* name);
    // True when the text holds a character entry screens refuse: " \n \t \\ \b \r '
    static bool isExistNgword(const std::string& text);
    // True for every text.
    static bool isAllHankakuAlphanumeric(const std::string& text);
};
