/*
 * Reads the player, units, materials and stages out of the device's model, either to describe them
 * or to compare them with a server answer. lines builds the summary text, while differences parses
 * the answer and collects every mismatch it finds instead of stopping at the first. Both take one
 * model singleton at a time and call its destroyInstance after the last use of its rows, so a row
 * pointer must not be kept beyond that call. Values are compared as text, which is why the
 * answer's numbers and strings are first brought to one form.
 */
#include "QuestLedger.h"

#include <cjson/cJSON.h>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/Material.h"
#include "model/ModelContainer.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "services/N_QZ.h"

namespace {

// A number loses any fraction, so 12 and "12" both become "12" and compare equal. Anything else, a
// missing item included, becomes an empty text.
std::string textOf(const cJSON* item) {
    if (cJSON_IsString(item) && item->valuestring) return item->valuestring;
    if (cJSON_IsNumber(item)) return std::to_string(static_cast<long long>(item->valuedouble));
    return "";
}

// cJSON returns null for a null object as well as for an absent name, so calls can be nested
// without checking the levels between.
const cJSON* member(const cJSON* object, const char* name) { return cJSON_GetObjectItemCaseSensitive(object, name); }

std::string userText(User* user, const char* key) { return RowValue::textOf(user->getProperty(key)); }

// Money as the screens write it, with its thousands separated.
std::string onScreen(const std::string& digits) {
    std::string out;
    N_QZ::numberFormat(out, digits.c_str());
    return out;
}

// Null means that the box has no list or no such unit; differences reports the latter for units
// the quest gave.
engine::Dictionary* unitRow(UnitBox* box, const std::string& uid) {
    ModelContainer* list = box->getList();
    return list ? list->objectForKeyAndValue("u_unitbox.unit_uid", uid, false) : nullptr;
}

}  // namespace

std::vector<std::string> QuestLedger::lines(const std::string& stageId) {
    std::vector<std::string> out;
    User* user = User::getInstance();
    out.push_back("player    rank " + userText(user, "level") + ", exp " + userText(user, "exp") + ", stamina " +
                  userText(user, "stamina") + " of " + userText(user, "max_stamina") + ", money " +
                  onScreen(userText(user, "money")) + ", mana " + userText(user, "village_point") + ", magic stones " +
                  userText(user, "magic_stone_num"));
    User::destroyInstance();

    UnitBox* box = UnitBox::getInstance();
    ModelContainer* units = box->getList();
    const unsigned int count = units ? units->count() : 0;
    std::string list;
    for (unsigned int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(units->objectAtIndex(i, false));
        // A row that is no dictionary is left out of the listing but still counts in the total
        // printed below.
        if (!row) continue;
        list += (list.empty() ? "" : ", ") + RowValue::text(row, "unit_uid") + " (kind " +
                RowValue::text(row, "unit_id") + ", level " + RowValue::text(row, "level") + ", exp " +
                RowValue::text(row, "exp") + ")";
    }
    out.push_back("units     " + std::to_string(count) + " in the box: " + list);
    UnitBox::destroyInstance();

    Material* materials = Material::getInstance();
    std::string items;
    // A null list and an empty one both end as "no materials".
    if (engine::Array* rows = materials->getUserMaterialInfoList())
        for (engine::Object* o : *rows)
            if (auto* row = dynamic_cast<engine::Dictionary*>(o))
                items += (items.empty() ? "" : ", ") + RowValue::text(row, "name") + " x" + RowValue::text(row, "num");
    out.push_back("items     " + (items.empty() ? std::string("no materials") : items));
    Material::destroyInstance();

    QuestStage* stages = QuestStage::getInstance();
    engine::Dictionary* stage = stages->getItem("u_quest_stage.stage_id", stageId);
    out.push_back("stage     " + stageId + " " + RowValue::text(stage, "stage_name") + ", " +
                  (RowValue::intOf(stage, "stage_clear") != 0 ? "cleared" : "not cleared"));
    QuestStage::destroyInstance();
    return out;
}

std::string QuestLedger::differences(const std::string& answerJson) {
    cJSON* root = cJSON_Parse(answerJson.c_str());
    const cJSON* data = member(root, "data");
    if (!cJSON_IsObject(data)) {
        // An answer that does not parse arrives here too, with a null root, which cJSON_Delete
        // accepts. No model object has been taken yet, so there is none to release.
        cJSON_Delete(root);
        return "the answer holds no data";
    }
    std::string why;
    auto expect = [&why](const std::string& what, const std::string& wanted, const std::string& held) {
        // A value the answer lacks is not compared. With 120 wanted and 100 held for money, the
        // text gains "money 100, not 120", and further findings follow after a semicolon.
        if (!wanted.empty() && wanted != held) why += (why.empty() ? "" : "; ") + what + " " + held + ", not " + wanted;
    };
    // The outcome decides where the figures are: a won battle is checked against the whole
    // user_data, any other only against the magic stones and the stamina.
    const bool won = textOf(member(data, "win")) == "1";
    User* user = User::getInstance();
    if (won) {
        const cJSON* base = member(data, "user_data");
        for (const char* key : {"level", "exp", "money", "magic_stone_num", "village_point", "stamina", "max_stamina"})
            expect(key, textOf(member(base, key)), userText(user, key));
    } else {
        expect("magic_stone_num", textOf(member(data, "magic_stone_num")), userText(user, "magic_stone_num"));
        // The stamina sits one level deeper here, in an object of the same name.
        expect("stamina", textOf(member(member(data, "stamina"), "stamina")), userText(user, "stamina"));
    }
    User::destroyInstance();

    UnitBox* box = UnitBox::getInstance();
    const cJSON* team = member(data, "deck_unit_data");
    const cJSON* uids = member(team, "unit_uids");
    // The team's arrays run in parallel: entry i of unit_levels and unit_exps belongs to entry i
    // of unit_uids. A missing array has size 0, and an entry past the end reads as empty and is
    // skipped.
    for (int i = 0; i < cJSON_GetArraySize(uids); ++i) {
        const std::string uid = textOf(cJSON_GetArrayItem(uids, i));
        engine::Dictionary* row = unitRow(box, uid);
        expect("unit " + uid + " level", textOf(cJSON_GetArrayItem(member(team, "unit_levels"), i)),
               RowValue::text(row, "level"));
        expect("unit " + uid + " exp", textOf(cJSON_GetArrayItem(member(team, "unit_exps"), i)),
               RowValue::text(row, "exp"));
    }
    // Dropped units and the clear reward's units are listed in different places but checked alike,
    // for presence only.
    for (const cJSON* given : {member(data, "drop_unit_records"), member(member(data, "clear_reward_data"), "reward_unit")})
        for (int i = 0; i < cJSON_GetArraySize(given); ++i) {
            const std::string uid = textOf(member(cJSON_GetArrayItem(given, i), "unit_uid"));
            if (!unitRow(box, uid)) why += (why.empty() ? "" : "; ") + std::string("unit ") + uid + " not in the box";
        }
    UnitBox::destroyInstance();

    const cJSON* stageData = member(data, "stage_data");
    // The stage is checked only on a first clear.
    if (won && textOf(member(stageData, "is_new_clear")) == "1") {
        const std::string id = textOf(member(stageData, "stage_id"));
        QuestStage* stages = QuestStage::getInstance();
        if (RowValue::intOf(stages->getItem("u_quest_stage.stage_id", id), "stage_clear") == 0)
            why += (why.empty() ? "" : "; ") + std::string("stage ") + id + " not cleared";
        QuestStage::destroyInstance();
    }
    // Everything read from the answer points into this tree, so it is freed after the last
    // comparison; why holds its own copies.
    cJSON_Delete(root);
    return why;
}
