#pragma once
// The reading rules of the battle input's JSON documents. A member that is the JSON number 0
// counts as absent (the field's default); a zero that must arrive as zero comes as the text "0".
#include <string>
#include <vector>

namespace engine {
class JsonNode;
}

namespace voskbattle {

class BattleJson {
public:
    // A non-zero number truncated toward zero (clamped to int); a string read as atoi; else def.
    static int readInt(const engine::JsonNode* object, const char* name, int def);
    static long long readInt64(const engine::JsonNode* object, const char* name, long long def);
    // A non-zero number as is; a string read as strtod, narrowed; else def.
    static float readFloat(const engine::JsonNode* object, const char* name, float def);
    // The member's string; def when the member is missing; empty when it is not a string.
    // present tells whether the member was a string.
    static std::string readText(const engine::JsonNode* object, const char* name, const std::string& def,
                                bool* present = nullptr);
    // Array elements that are strings, read as integers, zeros dropped; anything else gives none.
    static std::vector<int> readIdList(const engine::JsonNode* object, const char* name);
    // True when the node is an object with at least one member.
    static bool hasMembers(const engine::JsonNode* node);
    static int arraySize(const engine::JsonNode* node);
};

}  // namespace voskbattle
