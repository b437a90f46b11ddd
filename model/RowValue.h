#pragma once
// Reads typed values out of row dictionaries and property dictionaries. Rows hold engine texts;
// properties that came straight from a server answer may hold numbers or booleans instead, so
// every reader accepts those too. A missing key or a null dictionary reads as "" / 0 / false.
#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}

class RowValue {
public:
    static bool has(const engine::Dictionary* row, const std::string& key);
    // The value as text: engine texts as they are, integers "%d", doubles and floats as
    // engine::NumberText writes them (whole numbers as their digits), booleans "1" / "0"; "" for
    // anything else.
    static std::string text(const engine::Dictionary* row, const std::string& key);
    static std::string textOf(const engine::Object* value);
    // atoi rules on texts (leading digits, 0 without any).
    static int intOf(const engine::Dictionary* row, const std::string& key);
    static int intOf(const engine::Object* value);
    // The same over 64 bits, for identifiers (unit uids) that outgrow an int.
    static long long int64Of(const engine::Dictionary* row, const std::string& key);
    static long long int64Of(const engine::Object* value);
    static float floatOf(const engine::Dictionary* row, const std::string& key);
    static double doubleOf(const engine::Dictionary* row, const std::string& key);
    // False for "", "0" and "false"; true for any other text.
    static bool boolOf(const engine::Dictionary* row, const std::string& key);

    // The first element of a list of rows when it is a dictionary, else null.
    static engine::Dictionary* first(engine::Array* rows);
    // A new autoreleased engine text.
    static engine::Object* textObject(const std::string& text);
};
