#include "battle/BattleEnter.h"

#include <string>

#include "battle/BattleDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/JsonReader.h"

namespace voskbattle {

int BattleEnter::sEnterCalls = 0;

namespace {

std::string textOf(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : std::string();
}

bool nonZero(engine::JsonNode* object, const char* name) {
    engine::JsonNode* n = object ? object->member(name) : nullptr;
    if (!n) return false;
    if (n->kind() == engine::JsonNode::kNumber) return n->numberValue() != 0;
    if (n->kind() == engine::JsonNode::kString) return std::atoi(n->text().c_str()) != 0;
    return false;
}

// The battle uid of a stage object that names a stage and a background; empty otherwise.
std::string uidOf(engine::JsonNode* object, bool arena) {
    if (!object || object->kind() != engine::JsonNode::kObject) return "";
    const char* uid = object->memberString("battle_uid", nullptr);
    if (!uid || !nonZero(object, "bg_no") || (!arena && !nonZero(object, "stage_id"))) return "";
    return uid;
}

}  // namespace

int BattleEnter::setBattleData(engine::Dictionary* dictionary) {
    const bool arena = !textOf(dictionary, "opponent").empty();
    // A quest's stage text holds the contents of an array.
    const std::string text = arena ? textOf(dictionary, "battle_data") : "[" + textOf(dictionary, "stage_data") + "]";
    engine::JsonNode* root = engine::JsonReader::parse(text);
    std::string uid;
    if (root && arena) {
        uid = uidOf(root, true);
    } else if (root && root->kind() == engine::JsonNode::kArray) {
        for (int i = 0; i < root->arraySize() && uid.empty(); ++i) uid = uidOf(root->arrayItem(i), false);
    }
    engine::JsonReader::dispose(root);
    if (uid.empty()) return 1;
    BattleDataManager::getInstance()->setBattleUid(uid);
    return 0;
}

void BattleEnter::doEnterBattleScene() { ++sEnterCalls; }

}  // namespace voskbattle
