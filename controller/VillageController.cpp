#include "controller/VillageController.h"

#include <cstdlib>

#include "UI/BaseScene.h"
#include "UI/Village/VillageScene.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/CostRecoverySpeed.h"
#include "model/Fountain.h"
#include "model/MaxCost.h"
#include "model/Player.h"
#include "model/PointVillage.h"
#include "model/Title.h"
#include "model/TowerHp.h"
#include "model/Upgrade.h"
#include "model/User.h"
#include "model/Village.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

const char* const kRankOpen = " 以上で開放";

}  // namespace

VillageController::VillageController() {
    m_village = Village::getInstance();
    m_fountain = Fountain::getInstance();
    m_pointVillage = PointVillage::getInstance();
    m_upgrade = Upgrade::getInstance();
    m_title = Title::getInstance();
    m_maxCost = MaxCost::getInstance();
    m_costRecoverySpeed = CostRecoverySpeed::getInstance();
    m_towerHp = TowerHp::getInstance();
}

VillageController::~VillageController() {
    Village::destroyInstance();
    Fountain::destroyInstance();
    PointVillage::destroyInstance();
    Upgrade::destroyInstance();
    Title::destroyInstance();
    MaxCost::destroyInstance();
    CostRecoverySpeed::destroyInstance();
    TowerHp::destroyInstance();
}

std::string VillageController::getTargetVillageTypeId() const { return m_targetTypeId; }
void VillageController::setTargetVillageTypeId(std::string id) { m_targetTypeId = std::move(id); }
std::string VillageController::getTargetVillageType() const { return m_targetType; }
void VillageController::setTargetVillageType(std::string type) { m_targetType = std::move(type); }

bool VillageController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    ControllerBase::reset();
    return info(target, selector);
}

bool VillageController::info(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kInfo, kNotification, kTagPrefix, "village", listParams(),
                       callfuncO_selector(VillageController::onCompleted));
}

engine::Dictionary* VillageController::targetParams() const {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(m_targetType), "village_type");
    params->setObject(str(m_targetTypeId), "village_type_id");
    return params;
}

bool VillageController::conditionCheck(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kConditionCheck, kNotification, kTagPrefix, "village/condition_check",
                       targetParams(), callfuncO_selector(VillageController::onCompleted));
}

bool VillageController::levelup(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kLevelup, kNotification, kTagPrefix, "village/levelup", targetParams(),
                       callfuncO_selector(VillageController::onCompleted));
}

void VillageController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    finishRequest(tag);
    if (!response || !response->getJson()) return;
    const int kind = kindOfTag(tag, kTagPrefix);
    auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
    engine::Dictionary* result = engine::Dictionary::create();
    if (data) result->setObject(data, "data");
    result->setObject(str("array"), "data-type");
    result->setObject(str("OK"), "result");
    result->setObject(engine::String::createWithFormat("%d", kind), "tag");

    switch (kind) {
    case kInfo: {
        auto* facilities = data ? dynamic_cast<engine::Array*>(data->objectForKey("info_list")) : nullptr;
        keepColumns("u_village", facilities);
        m_village->setList(facilities);
        m_village->save();
        break;
    }
    case kLevelup: {
        engine::Dictionary* building = engine::Dictionary::create();
        building->setObject(str(m_targetType), "village_type");
        building->setObject(str(m_targetTypeId), "village_type_id");
        building->setObject(str(textOf(data, "grade")), "level");
        m_village->levelup(building);
        User* user = User::getInstance();
        if (engine::Dictionary* base = user->getUserBase()) {
            base->setObject(str(textOf(data, "village_point")), "village_point");
            user->setUserBase(base);
            user->save();
        }
        User::destroyInstance();
        if (Player* player = Player::get()) player->setParams();
        if (m_targetType == "2") {
            engine::UserDefault::getInstance()->setBoolForKey("village_firsttime", true);
            engine::UserDefault::getInstance()->flush();
        }
        break;
    }
    default:
        break;
    }
    deliver(result);
}

engine::Dictionary* VillageController::getVillageData() {
    engine::Array* fountains = engine::Array::create();
    engine::Array* upgrades = engine::Array::create();
    engine::Dictionary* recipe = engine::Dictionary::create();
    engine::Dictionary* material = engine::Dictionary::create();
    engine::Array* all = m_village->getAllList();
    if (all)
        for (engine::Object* o : *all) {
            auto* row = dynamic_cast<engine::Dictionary*>(o);
            if (!row) continue;
            const std::string type = textOf(row, "village_type");
            switch (std::atoi(type.c_str())) {
            case 1: {
                engine::Dictionary* master = m_fountain->getRecord(textOf(row, "village_type_id"));
                engine::Dictionary* f = engine::Dictionary::create();
                f->setObject(str(type), "village_type");
                f->setObject(str(textOf(row, "village_type_id")), "fountain_id");
                for (const char* key : {"fountain_type", "name", "recovery_time", "remarks"})
                    f->setObject(str(textOf(master, key)), key);
                f->setObject(str(textOf(row, "level")), "level");
                f->setObject(str(textOf(row, "value")), "harvest_time");
                fountains->addObject(f);
                break;
            }
            case 2:
                recipe->setObject(str(type), "village_type");
                recipe->setObject(str(textOf(row, "level")), "level");
                recipe->setObject(str("錬金所"), "name");
                break;
            case 3: {
                engine::Dictionary* master = m_upgrade->getRecord(textOf(row, "village_type_id"));
                engine::Dictionary* u = engine::Dictionary::create();
                u->setObject(str(type), "village_type");
                for (const char* key : {"upgrade_type", "name", "remarks"}) u->setObject(str(textOf(master, key)), key);
                u->setObject(str(textOf(row, "level")), "level");
                upgrades->addObject(u);
                break;
            }
            case 4:
                material->setObject(str(type), "village_type");
                material->setObject(str(textOf(row, "level")), "level");
                material->setObject(str(textOf(row, "value")), "max_count");
                material->setObject(str("倉庫"), "name");
                break;
            default:
                break;
            }
        }
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(fountains, "fountain_list");
    result->setObject(upgrades, "upgrade_list");
    result->setObject(material, "material");
    result->setObject(recipe, "recipe");
    return result;
}

engine::Dictionary* VillageController::getVillageCoditionData(const std::string& villageType,
                                                              const std::string& villageTypeId,
                                                              engine::Dictionary* data) {
    auto* status = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("check_status")) : nullptr;
    const std::string userGrade = textOf(data, "user_grade");
    const std::string targetGrade = textOf(data, "target_grade");
    const std::string canLevelUp = textOf(status, "can_level_up");
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(str(villageType), "village_type");
    result->setObject(str(villageTypeId), "village_type_id");
    result->setObject(str(userGrade), "level");
    result->setObject(str(targetGrade), "next_level");
    result->setObject(str(canLevelUp), "is_condition_ok");
    result->setObject(str(textOf(status, "need_point")), "need_mana");
    if (std::atoi(canLevelUp.c_str()) != 0) {
        result->setObject(str("0"), "is_max_level");
        return result;
    }
    std::string message;
    auto append = [&message](const std::string& part) {
        if (!message.empty()) message += "\n";
        message += part;
    };
    auto* bad = status ? dynamic_cast<engine::Array*>(status->objectForKey("bad_condition")) : nullptr;
    if (bad)
        for (engine::Object* o : *bad) {
            switch (std::atoi(textOf(o).c_str())) {
            case 1:
                result->setObject(str(userGrade), "next_level");
                result->setObject(str("1"), "is_max_level");
                result->setObject(str(""), "discription");
                return result;
            case 2:
                append("マナが不足しています");
                break;
            case 3:
                append(makeRankErrorMessage(villageType, villageTypeId, targetGrade));
                break;
            case 4:
                append(makeTitleErrorMessage(villageType, villageTypeId, targetGrade));
                break;
            default:
                break;
            }
        }
    result->setObject(str(message), "condition_name");
    result->setObject(str("0"), "is_max_level");
    return result;
}

UpgradeGradeModel* VillageController::gradeModel(const std::string& villageTypeId) const {
    switch (std::atoi(villageTypeId.c_str())) {
    case 1:
        return m_maxCost;
    case 2:
        return m_costRecoverySpeed;
    case 3:
        return m_towerHp;
    default:
        return nullptr;
    }
}

std::string VillageController::makeRankErrorMessage(const std::string& villageType, const std::string& villageTypeId,
                                                    const std::string& level) {
    if (villageType == "3") {
        UpgradeGradeModel* model = gradeModel(villageTypeId);
        engine::Dictionary* row = model ? model->getRecord(level) : nullptr;
        return "RANK" + textOf(row, "need_rank") + kRankOpen;
    }
    engine::Dictionary* condition = m_village->getLevelupCondition(villageType, villageTypeId, level);
    if (!condition) return "";
    std::string message;
    engine::Array* details = m_village->getLevelupConditionDetail(textOf(condition, "condition_id"), "2");
    if (details)
        for (engine::Object* o : *details) {
            if (!message.empty()) message += "\n";
            message += "RANK" + textOf(dynamic_cast<engine::Dictionary*>(o), "condition_value") + kRankOpen;
        }
    return message;
}

std::string VillageController::makeTitleErrorMessage(const std::string& villageType,
                                                     const std::string& villageTypeId, const std::string& level) {
    if (villageType == "3") return "";
    engine::Dictionary* condition = m_village->getLevelupCondition(villageType, villageTypeId, level);
    if (!condition) return "";
    std::string message;
    engine::Array* details = m_village->getLevelupConditionDetail(textOf(condition, "condition_id"), "1");
    if (details)
        for (engine::Object* o : *details) {
            if (!message.empty()) message += "\n";
            message += "コロシアム称号\n「" +
                       m_title->getTitleName(textOf(dynamic_cast<engine::Dictionary*>(o), "condition_value")) +
                       "」獲得で開放";
        }
    return message;
}

int VillageController::requiredRank(UpgradeGradeModel* model, int level) {
    engine::Dictionary* row = model ? model->getRecord(std::to_string(level)) : nullptr;
    return row ? std::atoi(textOf(row, "need_rank").c_str()) : level;
}

int VillageController::playerRank() {
    if (Player* player = Player::get()) return player->rank();
    User* user = User::getInstance();
    int rank = std::atoi(textOf(user->getUserProperty("level"), "0").c_str());
    User::destroyInstance();
    return rank;
}

void VillageController::setBadge(const std::string& key, bool on) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(key, on);
    settings->flush();
}

void VillageController::checkCanNextLevelupMaxup(int level) {
    setBadge("bUpgrade1", playerRank() >= requiredRank(m_maxCost, level));
}

void VillageController::checkCanNextLevelupRecoverySpeed(int level) {
    setBadge("bUpgrade2", playerRank() >= requiredRank(m_costRecoverySpeed, level));
}

void VillageController::checkCanNextLevelupTowerHpUp(int level) {
    setBadge("bUpgrade3", playerRank() >= requiredRank(m_towerHp, level));
}

void VillageController::checkCanNextLevelupRecipe(int level) {
    setBadge("bRecipeKettle", engine::UserDefault::getInstance()->getIntegerForKey("uLvRecipeKettle", 0) >= level);
}

void VillageController::checkCanNextLevelupFountain(const std::string& fountainId, int level) {
    const int unlocked = engine::UserDefault::getInstance()->getIntegerForKey("uLvFountain" + fountainId, 0);
    setBadge("bFountain" + fountainId, unlocked >= level);
}

void VillageController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (json && std::atoi(textOf(json, "code", "-1").c_str()) == 1190201)
        return showErrorModalDlg("データが更新されました", "村TOPへ遷移します");
    ControllerBase::errorProc(answer);
}

void VillageController::showErrorModalDlg(const char* title, const char* message) {
    showModal(title, message, callfuncI_selector(VillageController::warnDlgCallback));
}

void VillageController::warnDlgCallback(int /*tag*/) {
    endListenerLoading();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return;
    if (N_UI::DataLayer* village = N_UI::loadCCB2(N_UI::VillageScene::kLoaderInfo))
        host->replaceAllLayers(village, false, true);
    host->changeButton(N_UI::BaseScene::kSceneVillage);
}
