/*
 * Looks up a named member of a JSON object and turns it into a number, a text or a list of ids.
 * The read functions all go through member(), so a null node, a node that is not an object and a
 * missing name end alike, in the default or an empty list.
 */
#include "battle/BattleJson.h"

#include <cstdlib>

#include "battle/BattleMath.h"
#include "engine/device/JsonReader.h"

namespace voskbattle {

using engine::JsonNode;

namespace {

// Gives null instead of failing on a null or non-object node, so a caller can pass in the result
// of an earlier lookup unchecked.
const JsonNode* member(const JsonNode* object, const char* name) {
    return object && object->kind() == JsonNode::kObject ? object->member(name) : nullptr;
}

}  // namespace

long long BattleJson::readInt64(const JsonNode* object, const char* name, long long def) {
    const JsonNode* m = member(object, name);
    if (!m) return def;
    // The number 0 falls past both tests to def, while 0.5 passes this one and is cut to 0.
    if (m->kind() == JsonNode::kNumber && m->numberValue() != 0)
        return battlemath::saturate<long long>(m->numberValue());
    // Text that does not start with a number reads as 0, not as def.
    if (m->kind() == JsonNode::kString) return std::atoll(m->text().c_str());
    return def;
}

int BattleJson::readInt(const JsonNode* object, const char* name, int def) {
    const JsonNode* m = member(object, name);
    if (!m) return def;
    if (m->kind() == JsonNode::kNumber && m->numberValue() != 0) return battlemath::saturate<int>(m->numberValue());
    if (m->kind() == JsonNode::kString) return std::atoi(m->text().c_str());
    return def;
}

float BattleJson::readFloat(const JsonNode* object, const char* name, float def) {
    const JsonNode* m = member(object, name);
    if (!m) return def;
    if (m->kind() == JsonNode::kNumber && m->numberValue() != 0) return static_cast<float>(m->numberValue());
    if (m->kind() == JsonNode::kString) return static_cast<float>(std::strtod(m->text().c_str(), nullptr));
    return def;
}

std::string BattleJson::readText(const JsonNode* object, const char* name, const std::string& def, bool* present) {
    const JsonNode* m = member(object, name);
    // Set before the early return, so a missing member reports false too.
    if (present) *present = m && m->kind() == JsonNode::kString;
    if (!m) return def;
    return m->kind() == JsonNode::kString ? m->text() : std::string();
}

std::vector<int> BattleJson::readIdList(const JsonNode* object, const char* name) {
    std::vector<int> ids;
    const JsonNode* m = member(object, name);
    if (!m || m->kind() != JsonNode::kArray) return ids;
    for (const JsonNode* e = m->firstChild(); e; e = e->next()) {
        if (e->kind() != JsonNode::kString) continue;
        // Text that is no number becomes 0 and is dropped with the zeros: "7", "0", "x", "12"
        // gives 7 and 12.
        const int v = std::atoi(e->text().c_str());
        if (v != 0) ids.push_back(v);
    }
    return ids;
}

bool BattleJson::hasMembers(const JsonNode* node) {
    return node && node->kind() == JsonNode::kObject && node->firstChild() != nullptr;
}

int BattleJson::arraySize(const JsonNode* node) {
    return node && node->kind() == JsonNode::kArray ? node->arraySize() : 0;
}

}  // namespace voskbattle
