/*
 * Turns the chosen base and material units into one "enhance" request, writes the answer back into
 * the local models, and works out a preview of the result without the server. The selections live
 * in the unit box and the reinforcement model, so screens set them there before requestReinforce
 * reads them. The uids sent are kept in m_sentMaterials until the answer arrives, when onCompleted
 * saves the units, then the money, then posts the result to the listener. The preview path,
 * calculate and checkLvUpForExp, reads the tables and changes no player data.
 */
#include "controller/ReinforcementController.h"

#include <cmath>

#include "UI/BaseScene.h"
#include "UI/Unit/BaseSelect.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/ModelContainer.h"
#include "model/QuestStage.h"
#include "model/Reinforcement.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

int intOf(engine::Dictionary* d, const char* key) { return std::atoi(RequestController::textOf(d, key).c_str()); }

// Gives null for a null array, an empty one, or a first element that is not a dictionary; textOf
// accepts that null and falls back to its default, so callers chain the two without a check.
engine::Dictionary* firstRow(engine::Array* rows) {
    return rows && rows->count() ? dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0)) : nullptr;
}

std::string decimal(long long v) { return std::to_string(v); }

}  // namespace

ReinforcementController::ReinforcementController() {
    m_user = User::getInstance();
    m_unitBox = UnitBox::getInstance();
    m_reinforcement = Reinforcement::getInstance();
    m_campaign = Campaign::getInstance();
    m_accessory = Accessory::getInstance();
}

// Each destroyInstance here pairs with one getInstance in the constructor, so a model added there
// needs its line here too.
ReinforcementController::~ReinforcementController() {
    UnitBox::destroyInstance();
    User::destroyInstance();
    Reinforcement::destroyInstance();
    Campaign::destroyInstance();
    Accessory::destroyInstance();
}

bool ReinforcementController::requestReinforce(engine::Object* target, engine::SEL_CallFuncO selector) {
    const auto completion = callfuncO_selector(ReinforcementController::onCompleted);
    engine::Dictionary* base = getSelectedBaseItem();
    engine::Array* materials = getSelectedMaterialItem();
    // Even when nothing is sent the listener is recorded, so the target, callback and notification
    // name are those of this call and not of an earlier one.
    if (!base || base->count() == 0 || !materials || materials->count() == 0) {
        keepListener(target, selector, 0, kNotification, completion);
        return false;
    }
    std::string joined;
    // The list is rebuilt for each request, because _saveUnit removes exactly these units when the
    // answer comes.
    m_sentMaterials.clear();
    for (engine::Object* o : *materials) {
        const std::string uid = textOf(dynamic_cast<engine::Dictionary*>(o), "unit_uid");
        m_sentMaterials.push_back(uid);
        // The separator goes in front of each uid but the first: uids 12, 15 and 20 are sent as
        // "12,15,20".
        joined += (joined.empty() ? "" : ",") + uid;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(textOf(base, "unit_uid")), "base");
    params->setObject(str(joined), "materials");
    return sendRequest(target, selector, 0, kNotification, kTagPrefix, "enhance", params, completion);
}

void ReinforcementController::setSelectedBaseItem(engine::Dictionary* base) { m_unitBox->setSelectedItem(base); }

engine::Dictionary* ReinforcementController::getSelectedBaseItem() {
    return dynamic_cast<engine::Dictionary*>(m_unitBox->getSelectedItem());
}

void ReinforcementController::setSelectedMaterialItem(engine::Array* materials) {
    m_reinforcement->setSelectedItem(materials);
}

// The model holds a plain object, so the cast gives null when nothing, or something other than an
// array, is selected.
engine::Array* ReinforcementController::getSelectedMaterialItem() {
    return dynamic_cast<engine::Array*>(m_reinforcement->getSelectedItem());
}

// A material that is not in the selection changes nothing. Otherwise the selected array itself is
// edited and then set again, so anyone holding that array sees the removal as well.
void ReinforcementController::removeSelectedMaterialItem(engine::Object* material) {
    engine::Array* materials = getSelectedMaterialItem();
    if (!materials || materials->count() == 0 || !materials->containsObject(material)) return;
    materials->removeObject(material);
    setSelectedMaterialItem(materials);
}

// Leaves an empty array instead of null, which requestReinforce treats the same way as no
// selection.
void ReinforcementController::removeSelectedMaterialALL() { setSelectedMaterialItem(engine::Array::create()); }

Model* ReinforcementController::getModel() { return m_unitBox; }

engine::Array* ReinforcementController::getOngoingCampaignInfo() { return m_campaign->getCampaignInfoMix(); }

void ReinforcementController::showErrorModalDlg(const char* title, const char* message) {
    showModal(title, message, callfuncI_selector(ControllerBase::systemErrorCallback));
}

// ---- preview -----------------------------------------------------------------------------------

int ReinforcementController::checkLvUpForExp(engine::Dictionary* unit, const std::string& addedExp) {
    // 0 means there is no unit to look up, so callers should not take it for a real level.
    if (!unit || unit->count() == 0) return 0;
    // The growth table is searched by total experience, not by the gain: a unit with 1200 that
    // gains 300 is looked up with 1500.
    const long long total = std::atoll(textOf(unit, "exp").c_str()) + std::atoll(addedExp.c_str());
    engine::Dictionary* row =
        firstRow(m_reinforcement->getUnitGrowthLvPattern(textOf(unit, "growth_pattern_id"), decimal(total)));
    return intOf(row, "level");
}

int ReinforcementController::checkLvUpForExp(const std::string& unitUid, const std::string& addedExp) {
    if (!m_unitBox->getList() || m_unitBox->getList()->count() == 0) return 0;
    engine::Dictionary* unit = m_unitBox->getUnitItem(unitUid, true);
    return unit ? checkLvUpForExp(unit, addedExp) : 0;
}

ReinforcementController::LevelExpMap ReinforcementController::getNextLevelupInfo(const std::string& patternId,
                                                                                   const std::string& level,
                                                                                   const std::string& limit) {
    LevelExpMap out;
    engine::Array* rows = m_reinforcement->getUnitNextExpRange(patternId, level, limit);
    if (rows)
        for (engine::Object* o : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(o);
            // Keys sort by LevelOrder, so "9" comes before "10", which plain text order would
            // reverse. If a level appears twice, the later row's experience stays.
            if (row) out[textOf(row, "level")] = textOf(row, "exp");
        }
    return out;
}

// Adds up what each material gives, asks the growth pattern which level that total reaches, then
// derives attack and HP for that level. Neither the base nor the materials are modified, so it can
// be called again whenever the selection changes. The results are decimal texts.
std::map<std::string, std::string> ReinforcementController::calculate(engine::Dictionary* base,
                                                                      engine::Array* materials) {
    UnitMaster* masters = UnitMaster::getInstance();
    engine::Dictionary* master = masters->getItem("unit_id", textOf(base, "unit_id"));
    const std::string baseRace = textOf(base, "race_id");
    const long long baseExp = std::atoll(textOf(base, "exp").c_str());
    const int baseLevel = intOf(base, "level");
    long long total = baseExp;
    const unsigned int count = materials ? materials->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* m = dynamic_cast<engine::Dictionary*>(materials->objectAtIndex(i));
        if (!m) continue;
        // A unit listed as a special material gives its own fixed experience; others give the
        // amount set for their rarity.
        engine::Dictionary* special = firstRow(m_reinforcement->getUnitSpecialMaterial(textOf(m, "unit_id")));
        long long g = special && special->count()
                          ? std::atoll(textOf(special, "exp").c_str())
                          : std::atoll(textOf(firstRow(m_reinforcement->getUnitMixMaterialBase(textOf(m, "rarity"))),
                                              "exp")
                                           .c_str());
        // A material above level 1 also passes on a fifth of its own experience. With 500 from the
        // table and 1000 of its own, it gives 500 + 200 = 700.
        if (intOf(m, "level") > 1) g = static_cast<long long>(static_cast<double>(g) + 0.2 * std::atoll(textOf(m, "exp").c_str()));
        // The race bonus comes after the level share and so multiplies both parts: 700 becomes
        // 1050. Swapping the two steps would give 950. Fractions are cut off at each step.
        if (textOf(m, "race_id") == baseRace) g = static_cast<long long>(static_cast<double>(g) * 1.5);
        total += g;
    }
    // The price depends on the base's level before the enhancement: level 10 with 3 materials
    // costs 10 * 3 * 100 = 3000.
    const long long needMoney = static_cast<long long>(baseLevel) * count * 100;
    const long long gained = total - baseExp;
    // checkLvUpForExp adds the unit's own experience itself, so it gets the gain; passing the
    // total would count the base's experience twice.
    const int level = checkLvUpForExp(base, decimal(gained));
    long long afterAtk, afterHp;
    int afterLevel = level;
    if (baseLevel < level) {
        const int maxLevel = intOf(master, "max_level");
        const double atk = std::atof(textOf(master, "atk").c_str()), atkMax = std::atof(textOf(master, "atk_max").c_str());
        const double hp = std::atof(textOf(master, "hp").c_str()), hpMax = std::atof(textOf(master, "hp_max").c_str());
        // At or beyond the cap the level is held at max_level and the master's maximum stats are
        // used directly, with no growth row needed. The experience sums are not capped.
        if (maxLevel <= level) {
            afterLevel = maxLevel;
            afterAtk = static_cast<long long>(atkMax);
            afterHp = static_cast<long long>(hpMax);
        } else {
            engine::Dictionary* growth = firstRow(m_reinforcement->getUnitGrowthType(
                std::to_string(level), textOf(base, "growth_type_id"), textOf(base, "rarity")));
            const float r = static_cast<float>(std::atof(textOf(growth, "growth_rate").c_str()));
            // growth_rate is a percentage of the way from the initial to the maximum value: attack
            // 100 with maximum 300 at rate 50 gives 100 + 200 / 100 * 50 = 200, rounded to the
            // nearest whole number.
            afterAtk = std::llround(atk + (atkMax - atk) / 100.0 * static_cast<double>(r));
            afterHp = std::llround(hp + (hpMax - hp) / 100.0 * static_cast<double>(r));
        }
    } else {
        // Without a level gain the unit's present stats are shown as they are, not recomputed from
        // the master.
        afterAtk = intOf(base, "atk");
        afterHp = intOf(base, "hp");
    }
    // Comes after the last read of the master row, which was obtained through this instance.
    UnitMaster::destroyInstance();
    return {{"needMoney", decimal(needMoney)}, {"sumExp", decimal(total)},          {"getExp", decimal(gained)},
            {"afterLevel", decimal(afterLevel)}, {"afterAtk", decimal(afterAtk)}, {"afterHp", decimal(afterHp)}};
}

// ---- the reply ---------------------------------------------------------------------------------

void ReinforcementController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    // Runs before the answer is judged, so the pending entry for this tag is dropped on failure as
    // well as on success.
    finishRequest(response ? response->getTag() : nullptr);
    if (!response) return ControllerBase::errorProc(nullptr);
    const std::string status = textOf(response->getJson(), "result", "ERROR");
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(str(status), "result");
    if (status != "OK") return ControllerBase::errorProc(response);
    auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
    if (m_requestKind != 0) return;
    // An OK answer without data continues with an empty dictionary, so the listener still receives
    // a "data" entry.
    if (!data) data = engine::Dictionary::create();
    _saveUnit(data);
    _saveUser(data);
    _parseResponse(data, result);
    deliver(result);
}

// Applies the answer in order: stages, the base's row in the box, the selected base, then the
// consumed materials. The stages are unlocked even if the base is not in the box.
void ReinforcementController::_saveUnit(engine::Dictionary* data) {
    const std::string uid = textOf(data, "unit_uid");
    ModelContainer* list = m_unitBox->getList();
    engine::Dictionary* row = list ? list->objectForKeyAndValue("unit_uid", uid, false) : nullptr;
    // Pairs of our column and the answer's key, used for both the box row and the selected base; a
    // new stat added here reaches both.
    static const std::pair<const char*, const char*> kAfter[] = {
        {"exp", "after_exp"}, {"level", "after_level"}, {"atk", "after_atk"}, {"hp", "after_hp"},
        {"unit_skill_level", "after_unit_skill_level"}};
    auto* stages = dynamic_cast<engine::Array*>(data->objectForKey("unlock_stage_ids"));
    if (!stages) stages = engine::Array::create();
    QuestStage* quest = QuestStage::getInstance();
    quest->unlockStages(stages);
    QuestStage::destroyInstance();
    if (row) {
        for (const auto& a : kAfter) row->setObject(str(textOf(data, a.second)), a.first);
        row->setObject(str(textOf(data, "friendship")), "friendship");
        m_unitBox->addItem(row);
    } else {
        engine::log("ReinforcementController: base unit %s is not in the box", uid.c_str());
    }
    // With no units loaded there is nothing to remove or save, and both selections stay as they
    // were.
    if (!list || list->count() == 0) return;
    if (engine::Dictionary* base = getSelectedBaseItem()) {
        // The selected base is updated besides the box row, so a screen reading the selection
        // finds the new values, and the newly unlocked stages with them.
        for (const auto& a : kAfter) base->setObject(str(textOf(data, a.second)), a.first);
        base->setObject(stages, "unlock_stage_ids");
        setSelectedBaseItem(base);
    }
    // The materials the request sent, whatever the selection has become since.
    for (const std::string& material : m_sentMaterials) {
        m_unitBox->removeUnit(material.c_str());
        // Accessories are taken off a consumed material by its uid, so they do not stay bound to a
        // unit that has been removed.
        m_accessory->unEquipAccessory(material);
    }
    m_unitBox->save();
    // The selected materials have been used up; clearing them keeps the next request from sending
    // them again.
    removeSelectedMaterialALL();
}

// An answer without "after_money" says nothing of the money: the player's stays.
void ReinforcementController::_saveUser(engine::Dictionary* data) {
    if (!data->objectForKey("after_money")) return;
    if (engine::Dictionary* base = m_user->getUserBase()) {
        base->setObject(str(textOf(data, "after_money")), "money");
        m_user->setUserBase(base);
    }
}

// Hands the answer's data over whole, under "data", beside the "result" text that onCompleted has
// already set.
void ReinforcementController::_parseResponse(engine::Dictionary* data, engine::Dictionary* result) {
    result->setObject(data, "data");
}

// Three server codes get their own message: the material is the current base (140103), it is in a
// deck (140106), or there is not enough gold (140105). Other codes go to the base class, as do
// answers without a code, which read as -1.
void ReinforcementController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (!json) return ControllerBase::errorProc(answer);
    switch (std::atoi(textOf(json, "code", "-1").c_str())) {
    case 140103:
        return showErrorModalDlg("！強化できません！", "ベースに設定されているモンスターです");
    case 140106:
        return showErrorModalDlg("！強化できません！", "デッキに入っているモンスターです");
    case 140105:
        return showErrorModalDlg("！強化できません！", "強化に必要なゴールドが足りません");
    default:
        return ControllerBase::errorProc(answer);
    }
}

// Returns to the unit selection by replacing a single layer, with header and footer requested, the
// layer set to type 2 and the unit button made current.
void ReinforcementController::sendErrDlgScene(int /*tag*/) {
    returnToScreen(N_UI::BaseSelect::kLoaderInfo, false, true, true, N_UI::BaseScene::kSceneUnit, 2);
}
