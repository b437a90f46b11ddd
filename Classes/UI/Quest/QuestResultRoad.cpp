/*
 * Reads the dictionary a quest result arrives in and moves from one result screen to the next. The
 * dictionary and array lookups accept null and return null for a missing key or a value of another
 * type, so nested lookups chain without checks in between. The predicates build on them, and
 * pushNext and toQuestMap build a layer, load it and then hand it to the BaseScene. The class
 * keeps no state of its own.
 */
#include "UI/Quest/QuestResultRoad.h"

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/Quest/QuestMap.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

// A number reads as its digits, as the controllers read the same answer.
std::string QuestResultRoad::text(Dictionary* d, const char* key) { return d ? RowValue::text(d, key) : ""; }

int QuestResultRoad::integer(Dictionary* d, const char* key) { return d ? RowValue::intOf(d, key) : 0; }

Dictionary* QuestResultRoad::dict(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Dictionary*>(d->objectForKey(key)) : nullptr;
}

Array* QuestResultRoad::array(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Array*>(d->objectForKey(key)) : nullptr;
}

std::string QuestResultRoad::textAt(Array* a, int i) {
    if (!a || i < 0 || i >= static_cast<int>(a->count())) return "";
    return RowValue::textOf(a->objectAtIndex(i));
}

bool QuestResultRoad::isFriend(Dictionary* result) {
    Dictionary* helper = dict(result, "helper_data");
    return !helper || integer(helper, "is_friend") != 0;
}

bool QuestResultRoad::hasDrops(Dictionary* result) {
    Array* units = array(result, "drop_unit_records");
    Array* items = array(result, "drop_item_data");
    return (units && units->count() > 0) || (items && items->count() > 0);
}

bool QuestResultRoad::hasFirstClearRewards(Dictionary* result) {
    Array* rewards = array(dict(result, "clear_reward_data"), "reward_items");
    // Listed rewards alone are not enough: two reward_items with is_new_clear 0 give false.
    // Without clear_reward_data the array is null and the test ends before stage_data is read.
    return rewards && rewards->count() > 0 && integer(dict(result, "stage_data"), "is_new_clear") == 1;
}

DataLayer* QuestResultRoad::pushNext(const LoaderInfo& info, Dictionary* result) {
    DataLayer* layer = loadCCB2(info);
    BaseScene* host = BaseScene::get();
    if (!layer || !host) return nullptr;
    // Loaded before the push, so the layer already has the result when the host takes it over.
    layer->load(result, nullptr);
    host->pushLayer(layer, true, false);
    return layer;
}

DataLayer* QuestResultRoad::toQuestMap(Dictionary* result, bool fullScreen) {
    BaseScene* host = BaseScene::get();
    if (!host) return nullptr;
    if (!fullScreen) host->shieldTouchFooder(true);
    auto* map = dynamic_cast<QuestMap*>(loadCCB2(QuestMap::kLoaderInfo));
    if (!map) return nullptr;
    // Mode 3 is set before load runs. A missing stage_data reads as 0 and skips the call.
    if (integer(dict(result, "stage_data"), "is_area_clear") != 0) map->initialize(3);
    Dictionary* unlocks = Dictionary::create();
    // With nothing unlocked the map still gets a dictionary, an empty one, rather than null.
    if (Array* a = array(result, "unlock_stage_ids")) unlocks->setObject(a, "unlock_stage_ids");
    if (Array* a = array(result, "unlock_world_ids")) unlocks->setObject(a, "unlock_world_ids");
    map->load(unlocks, nullptr);
    if (fullScreen)
        host->replaceFullScreenAllLayersToLayer(map, false, true);
    else
        host->replaceAllLayers(map, false, true);
    // Reached once the map has been handed over; the early returns above leave the stored flag as
    // it was.
    UserDefault::getInstance()->setBoolForKey("is_lobiRec_enable", false);
    return map;
}

void QuestResultRoad::setLabel(Node* node, const std::string& value) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(value.c_str());
}

std::string QuestResultRoad::labelOf(Node* node) {
    auto* label = dynamic_cast<LabelProtocol*>(node);
    // A null getString must not reach the std::string constructor, which has undefined behaviour
    // on a null pointer.
    return label && label->getString() ? label->getString() : "";
}

void QuestResultRoad::setVisible(Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace N_UI
