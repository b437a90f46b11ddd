/*
 * Runs a unit evolution from material check to stored result. getMaterialDetailInfo works out
 * which owned units can be spent, requestEvolve sends the selection kept in the Mix model, and
 * onCompleted writes the reply into the money, the unit box, the accessories and, when asked, the
 * decks. The listener is told after the models have changed. Failures go to the error handling
 * instead and leave these models alone.
 */
#include "controller/EvolutionController.h"

#include <cstdlib>

#include "UI/BaseScene.h"
#include "UI/Unit/BaseSelect.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/Mix.h"
#include "model/ModelContainer.h"
#include "model/QuestStage.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

}  // namespace

// Six shared models are obtained here and the destructor gives back the same six; a model added to
// one list must be added to the other.
EvolutionController::EvolutionController() {
    m_unitBox = UnitBox::getInstance();
    m_collection = Collection::getInstance();
    m_mix = Mix::getInstance();
    m_deck = Deck::getInstance();
    m_user = User::getInstance();
    m_accessory = Accessory::getInstance();
}

EvolutionController::~EvolutionController() {
    UnitBox::destroyInstance();
    Collection::destroyInstance();
    Mix::destroyInstance();
    Deck::destroyInstance();
    User::destroyInstance();
    Accessory::destroyInstance();
    engine::safeRelease(m_unlockStageIds);
}

// The selection lives in the Mix model, not in this controller, so whatever else reads Mix sees
// the same item.
void EvolutionController::setSelectedItem(engine::Object* item) { m_mix->setSelectedItem(item); }

engine::Object* EvolutionController::getSelectedItem() { return m_mix->getSelectedItem(); }

engine::Array* EvolutionController::getunlockStageIds() const { return m_unlockStageIds; }

void EvolutionController::setunlockStageIds(engine::Array* ids) { m_unlockStageIds = ids; }

Mix* EvolutionController::getMix() { return m_mix; }

// Flattens the chosen materials into one list of unit uids. Each entry contributes its first
// need_num owned units: need_num 2 with uids 7, 8 and 9 sends 7 and 8. If fewer are present, all
// of them go. Without a selection the material list is empty, but the request is still sent.
bool EvolutionController::requestEvolve(engine::Object* target, engine::SEL_CallFuncO selector) {
    auto* selection = dynamic_cast<engine::Dictionary*>(getSelectedItem());
    engine::Array* uids = engine::Array::create();
    auto* entries = selection ? dynamic_cast<engine::Array*>(selection->objectForKey("materials")) : nullptr;
    if (entries)
        for (engine::Object* o : *entries) {
            auto* entry = dynamic_cast<engine::Dictionary*>(o);
            auto* owned = entry ? dynamic_cast<engine::Array*>(entry->objectForKey("unit_uids")) : nullptr;
            const int need = std::atoi(textOf(entry, "need_num").c_str());
            for (int i = 0; owned && i < need && i < static_cast<int>(owned->count()); ++i)
                uids->addObject(str(textOf(owned->objectAtIndex(static_cast<unsigned int>(i)))));
        }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(textOf(selection, "base")), "base");
    params->setObject(uids, "materials");
    return sendRequest(target, selector, 0, kNotification, kTagPrefix, "evolve/evolve", params,
                       callfuncO_selector(EvolutionController::onCompleted));
}

// Works in two passes: it first merges the evolution's material ids into entries with a needed
// count, then checks each entry against the unit box. Returns null when the box has no list, and
// an empty array when evolution is null.
engine::Array* EvolutionController::getMaterialDetailInfo(engine::Dictionary* evolution) {
    if (!m_unitBox->getList()) return nullptr;
    engine::Array* result = engine::Array::create();
    if (evolution)
        for (const auto& e : *evolution) {
            // Any column not named here is taken as a material's unit id, so a new column that
            // holds something else must be added to this test.
            if (e.first == "evo_unit_id" || e.first == "hp" || e.first == "cost" || e.first == "atk") continue;
            const std::string id = textOf(e.second);
            const int value = std::atoi(id.c_str());
            // A column whose value is 0, empty or not a number names no material and is skipped.
            if (value == 0) continue;
            engine::Dictionary* same = nullptr;
            for (engine::Object* o : *result) {
                auto* entry = static_cast<engine::Dictionary*>(o);
                if (std::atoi(textOf(entry, "unit_id").c_str()) == value) same = entry;
            }
            // Repeated ids are counted on one entry: values 12, 12 and 30 give 12 with need_num
            // "2" and 30 with need_num "1".
            if (same) {
                same->setObject(engine::String::createWithFormat("%d", std::atoi(textOf(same, "need_num").c_str()) + 1),
                                "need_num");
                continue;
            }
            engine::Dictionary* entry = engine::Dictionary::create();
            entry->setObject(str(id), "unit_id");
            entry->setObject(str("1"), "need_num");
            result->addObject(entry);
        }
    for (engine::Object* o : *result) {
        auto* entry = static_cast<engine::Dictionary*>(o);
        engine::Array* usable = engine::Array::create();
        int total = 0;
        bool inDeck = false, favourite = false;
        engine::Array* owned = m_unitBox->getUnitWithId(textOf(entry, "unit_id"));
        if (owned)
            for (engine::Object* u : *owned) {
                auto* unit = dynamic_cast<engine::Dictionary*>(u);
                if (!unit) continue;
                ++total;
                // Being in use is tested first, so a favourite unit that is also in use counts as
                // in use only. Both sorts add to total but are kept out of usable.
                if (std::atoi(textOf(unit, "is_using").c_str()) > 0) inDeck = true;
                else if (textOf(unit, "favorite_flg") == "1") favourite = true;
                else usable->addObject(str(textOf(unit, "unit_uid")));
            }
        const int need = std::atoi(textOf(entry, "need_num").c_str());
        // With 2 needed and 3 owned, one in use and one favourite, usable is 1: is_enough is "0"
        // and the reasons are "3" and "4". Reason "2" is absent because total, 3, covers the need.
        if (static_cast<int>(usable->count()) < need) {
            entry->setObject(str("0"), "is_enough");
            engine::Array* reasons = engine::Array::create();
            if (total < need) reasons->addObject(str("2"));
            if (inDeck) reasons->addObject(str("3"));
            if (favourite) reasons->addObject(str("4"));
            entry->setObject(reasons, "reasons");
        } else {
            entry->setObject(str("1"), "is_enough");
        }
        entry->setObject(engine::String::createWithFormat("%d", total), "total_cnt");
        // Holds all usable uids, possibly more than needed; requestEvolve reads the same keys and
        // cuts the list to need_num.
        entry->setObject(usable, "unit_uids");
    }
    return result;
}

// Every other column of a deck row is treated as a unit position. A new column that holds no unit
// uid must be excluded here, or a matching value would be overwritten by replaceDeckUid.
bool EvolutionController::isSlot(const std::string& key) {
    return key != "user_id" && key != "deck_id" && key != "active" && key != "leader_pos";
}

bool EvolutionController::isExist(const std::string& uid, engine::Dictionary* deck) {
    if (!deck) return false;
    for (const auto& e : *deck)
        if (isSlot(e.first) && textOf(e.second) == uid) return true;
    return false;
}

void EvolutionController::replaceDeckUid(const std::string& oldUid, const std::string& newUid,
                                         engine::Dictionary* deck) {
    if (!deck) return;
    // Walks the keys rather than the entries because setObject writes to the deck inside the loop.
    // All matching slots are changed, not just the first.
    for (const std::string& key : deck->keys())
        if (isSlot(key) && textOf(deck->objectForKey(key)) == oldUid) deck->setObject(str(newUid), key);
}

void EvolutionController::showErrorModalDlg(const char* title, const char* message) {
    showModal(title, message, callfuncI_selector(ControllerBase::systemErrorCallback));
}

void EvolutionController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    // The request is finished before anything is checked, so failed and unreadable answers end it
    // too.
    finishRequest(response ? response->getTag() : nullptr);
    if (!response) return ControllerBase::errorProc(nullptr);
    const std::string status = textOf(response->getJson(), "result", "ERROR");
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(str(status), "result");
    if (status != "OK") return ControllerBase::errorProc(response);
    auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
    // requestEvolve sends kind 0; for another kind no model is touched and nothing is delivered.
    if (m_requestKind != 0) return;
    // Without a data dictionary there is no evolved unit to store: the box, the collection, the
    // decks and the money stay as they are, and the listener hears the bare "OK".
    if (data) {
        _saveUser(data);
        _saveUnit(data, result);
        // Decks are rewritten only when the reply says "1"; a missing "changeDeck" counts as "0".
        if (textOf(data, "changeDeck", "0") == "1") _saveDeck(data);
    }
    deliver(result);
}

// An answer without "after_money" says nothing of the money: the player's stays.
void EvolutionController::_saveUser(engine::Dictionary* data) {
    if (!data->objectForKey("after_money")) return;
    m_user->setUserProperty("money", str(textOf(data, "after_money")));
}

// Swaps the base unit and its materials for the evolved unit, and puts the new ids and unlocked
// stages into result for the listener. The new unit is added before the old ones are removed.
void EvolutionController::_saveUnit(engine::Dictionary* data, engine::Dictionary* result) {
    const std::string base = textOf(data, "base");
    const std::string last = textOf(data, "last_unit_uid");
    result->setObject(str(last), "last_unit_id");
    result->setObject(str(textOf(data, "evo_unit_id")), "evo_unit_id");
    auto* stages = dynamic_cast<engine::Array*>(data->objectForKey("unlock_stage_ids"));
    // An empty array stands in for a missing list, so both the listener and unlockStages get an
    // array.
    if (!stages) stages = engine::Array::create();
    result->setObject(stages, "unlock_stage_ids");
    QuestStage* quest = QuestStage::getInstance();
    quest->unlockStages(stages);
    QuestStage::destroyInstance();

    auto* init = dynamic_cast<engine::Dictionary*>(data->objectForKey("initUnit"));
    engine::Dictionary* unit = engine::Dictionary::create();
    unit->setObject(str(last), "unit_uid");
    // The evolved unit is marked as in use by the same "changeDeck" value that makes onCompleted
    // put it in the base's deck slots.
    unit->setObject(str(textOf(data, "changeDeck")), "is_using");
    // Each column comes with the value used when "initUnit" lacks it: level "1", the others "0".
    static const std::pair<const char*, const char*> kInit[] = {
        {"unit_id", "0"}, {"level", "1"},        {"exp", "0"},           {"atk", "0"},       {"hp", "0"},
        {"unit_skill_level", "0"}, {"favorite_flg", "0"}, {"accessory_uid", "0"}, {"friendship", "0"}};
    for (const auto& k : kInit) unit->setObject(str(textOf(init, k.first, k.second)), k.first);
    unit->setObject(str("1"), "is_new");
    m_unitBox->addItem(unit);
    m_accessory->changeEquipAccessory(textOf(unit, "accessory_uid"), last, textOf(unit, "unit_id"));

    ModelContainer* list = m_unitBox->getList();
    // addItem has already run by now, so a null list skips the removals but not the new unit.
    if (list) list->removeObjectForKeyAndValue("unit_uid", base);
    auto* materials = dynamic_cast<engine::Array*>(data->objectForKey("materials"));
    if (materials && list)
        for (engine::Object* o : *materials) {
            const std::string uid = textOf(o);
            if (uid.empty()) continue;
            // A material missing from the box is just logged; the removal and the unequip still
            // follow.
            if (!list->objectForKeyAndValue("unit_uid", uid, false))
                engine::log("EvolutionController: material %s is not in the box", uid.c_str());
            list->removeObjectForKeyAndValue("unit_uid", uid);
            m_accessory->unEquipAccessory(uid);
        }
}

void EvolutionController::_saveDeck(engine::Dictionary* data) {
    const std::string base = textOf(data, "base");
    const std::string last = textOf(data, "last_unit_uid");
    ModelContainer* decks = m_deck->getList();
    if (!decks) return;
    // The count is read once, before rows are written back with addObject, so the loop's end does
    // not depend on what that call does to the list.
    const unsigned int n = decks->count();
    for (unsigned int i = 0; i < n; ++i) {
        auto* deck = dynamic_cast<engine::Dictionary*>(decks->objectAtIndex(i, true));
        if (!deck) break;
        // Decks without the base unit are neither changed nor written back. With base 100 and new
        // uid 250, a slot holding 100 becomes 250 and the other slots stay.
        if (!isExist(base, deck)) continue;
        replaceDeckUid(base, last, deck);
        keepColumns("u_deck", deck);
        decks->addObject(deck);
    }
}

void EvolutionController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (!json) return ControllerBase::errorProc(answer);
    // Three codes get their own message: too few materials, level not at maximum, and not enough
    // gold. A reply without a code reads as -1 and, like unknown codes, goes to the base handling.
    switch (std::atoi(textOf(json, "code", "-1").c_str())) {
    case 130103:
        return showErrorModalDlg("！進化できません！", "必要なモンスターが足りません");
    case 130104:
        return showErrorModalDlg("！進化できません！", "LvMAXでないと進化することができません");
    case 130105:
        return showErrorModalDlg("！進化できません！", "進化に必要なゴールドが足りません");
    default:
        return ControllerBase::errorProc(answer);
    }
}

// The tag is ignored, so the way back to the unit scene is the same whichever dialog led here.
void EvolutionController::sendErrDlgScene(int /*tag*/) {
    returnToScreen(N_UI::BaseSelect::kLoaderInfo, false, true, true, N_UI::BaseScene::kSceneUnit, 1);
}
