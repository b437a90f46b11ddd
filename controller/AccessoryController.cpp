#include "controller/AccessoryController.h"

#include <cstdlib>

#include "UI/BaseScene.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Material.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

}  // namespace

AccessoryController::AccessoryController() {
    m_accessory = Accessory::getInstance();
    m_material = Material::getInstance();
    m_user = User::getInstance();
    m_unitBox = UnitBox::getInstance();
    m_unitMaster = UnitMaster::getInstance();
}

AccessoryController::~AccessoryController() {
    Accessory::destroyInstance();
    Material::destroyInstance();
    User::destroyInstance();
    UnitBox::destroyInstance();
    UnitMaster::destroyInstance();
}

bool AccessoryController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    ControllerBase::reset();
    return getAccessoryList(target, selector);
}

bool AccessoryController::getAccessoryList(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kList, kNotification, kTagPrefix, "accessory/index", listParams(),
                       callfuncO_selector(AccessoryController::onCompleted));
}

bool AccessoryController::sellAccessory(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(m_accessoryUid), "accessory_uid");
    return sendRequest(target, selector, kSell, kNotification, kTagPrefix, "accessory/sell", params,
                       callfuncO_selector(AccessoryController::onCompleted));
}

bool AccessoryController::equipAccessory(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_equipFlag = 1;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str("1"), "equip_flg");
    return sendEquipAccessory(target, selector, params);
}

bool AccessoryController::unEquipAccessory(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_equipFlag = 0;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str("0"), "equip_flg");
    return sendEquipAccessory(target, selector, params);
}

bool AccessoryController::sendEquipAccessory(engine::Object* target, engine::SEL_CallFuncO selector,
                                             engine::Dictionary* params) {
    if (!params) params = engine::Dictionary::create();
    params->setObject(str(m_unitUid), "unit_uid");
    params->setObject(str(m_accessoryUid), "accessory_uid");
    return sendRequest(target, selector, kEquip, kNotification, kTagPrefix, "accessory/equip", params,
                       callfuncO_selector(AccessoryController::onCompleted));
}

std::string AccessoryController::getSelectedUnitId() const { return m_unitId; }
void AccessoryController::setSelectedUnitId(std::string id) { m_unitId = std::move(id); }
std::string AccessoryController::getSelectedUnitUid() const { return m_unitUid; }
void AccessoryController::setSelectedUnitUid(std::string uid) { m_unitUid = std::move(uid); }
std::string AccessoryController::getSelectedAccessoryId() const { return m_accessoryId; }
void AccessoryController::setSelectedAccessoryId(std::string id) { m_accessoryId = std::move(id); }
std::string AccessoryController::getSelectedAccessoryUid() const { return m_accessoryUid; }
void AccessoryController::setSelectedAccessoryUid(std::string uid) { m_accessoryUid = std::move(uid); }
std::string AccessoryController::getSelectedAccessoryName() const { return m_accessoryName; }
void AccessoryController::setSelectedAccessoryName(std::string name) { m_accessoryName = std::move(name); }

void AccessoryController::clearSelectedItems() {
    m_unitId.clear();
    m_unitUid.clear();
    m_accessoryId.clear();
    m_accessoryUid.clear();
    m_accessoryName.clear();
}

engine::Dictionary* AccessoryController::keyedBy(engine::Array* rows, const char* key) {
    engine::Dictionary* out = engine::Dictionary::create();
    if (!rows) return out;
    for (engine::Object* o : *rows)
        if (auto* row = dynamic_cast<engine::Dictionary*>(o)) out->setObject(row, textOf(row, key));
    return out;
}

engine::Dictionary* AccessoryController::makeTargetAccessoryMaster(engine::Dictionary* ids) {
    if (!ids || ids->count() == 0) return engine::Dictionary::create();
    return keyedBy(m_accessory->getAccessoryInfo(ids->allKeys()), "accessory_id");
}

engine::Dictionary* AccessoryController::makeTargetUnitMaster(engine::Dictionary* ids) {
    if (!ids || ids->count() == 0) return engine::Dictionary::create();
    engine::Array* rows = m_unitMaster->getUnitInfoList(ids->allKeys());
    return keyedBy(rows, "unit_id");
}

engine::Dictionary* AccessoryController::getAccessoryMaster(engine::Array* ids) {
    if (!ids || ids->count() == 0) return engine::Dictionary::create();
    return keyedBy(m_accessory->getAccessoryInfo(ids), "accessory_id");
}

int AccessoryController::getAccessoryNum(std::string accessoryId) {
    return m_accessory->getAccessoryCount(std::move(accessoryId));
}

engine::Array* AccessoryController::getCacheAccessoryList() { return m_accessory->getAllList(); }

void AccessoryController::showErrorModalDlg(const char* title, const char* message) {
    showModal(title, message, callfuncI_selector(ControllerBase::systemErrorCallback));
}

void AccessoryController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    finishRequest(response ? response->getTag() : nullptr);
    if (!response || !response->getJson()) return;
    engine::Dictionary* result = engine::Dictionary::create();
    auto* d = dynamic_cast<engine::Dictionary*>(replyData(response));
    if (d) result->setObject(d, "data");
    result->setObject(str("array"), "data-type");
    result->setObject(str("OK"), "result");
    result->setObject(engine::String::createWithFormat("%d", m_requestKind), "tag");

    switch (m_requestKind) {
    case kList: {
        m_accessory->removeAll();
        auto* accessories = d ? dynamic_cast<engine::Array*>(d->objectForKey("accessories")) : nullptr;
        keepColumns("u_accessory", accessories);
        m_accessory->setList(accessories);
        m_accessory->save();
        auto* materials = d ? dynamic_cast<engine::Array*>(d->objectForKey("materials")) : nullptr;
        keepColumns("u_recipe_material", materials);
        m_material->setList(materials);
        m_material->save();
        break;
    }
    case kSell: {
        if (engine::Dictionary* base = m_user->getUserBase()) {
            base->setObject(str(textOf(d, "money_after")), "money");
            m_user->setUserBase(base);
        }
        m_accessory->removeAccessory(textOf(d, "accessory_uid").c_str());
        m_accessory->save();
        break;
    }
    case kEquip: {
        const std::string a = textOf(d, "accessory_uid");
        const std::string u = textOf(d, "unit_uid");
        const std::string p = textOf(d, "unequiped_unit_uid");
        engine::Dictionary* unit = m_unitBox->getUnitItem(u, false);
        if (unit) {
            unit->setObject(str(m_equipFlag == 1 ? a : ""), "accessory_uid");
            m_unitBox->addItem(unit);
        } else {
            engine::log("AccessoryController: unit %s is not in the box", u.c_str());
        }
        if (std::atoi(p.c_str()) > 0) {
            if (engine::Dictionary* previous = m_unitBox->getUnitItem(p, false)) {
                previous->setObject(str(""), "accessory_uid");
                m_unitBox->addItem(previous);
            } else {
                engine::log("AccessoryController: unit %s is not in the box", p.c_str());
            }
        }
        m_unitBox->save();
        m_accessory->unEquipAccessory(u);
        if (m_equipFlag == 1 && unit) m_accessory->changeEquipAccessory(a, u, textOf(unit, "unit_id"));
        m_accessory->save();
        break;
    }
    default:
        break;
    }
    deliver(result);
}

void AccessoryController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (json && std::atoi(textOf(json, "code", "-1").c_str()) == 1180101)
        return showErrorModalDlg("使用中のアクセサリー", "使用中のアクセサリーです");
    ControllerBase::errorProc(answer);
}

void AccessoryController::sendErrDlgScene(int /*tag*/) {
    returnToScreen(N_UI::UnitLayer::kLoaderInfo, true, true, true, N_UI::BaseScene::kSceneUnit);
}
