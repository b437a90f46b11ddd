#include "controller/UnitBoxController.h"

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "UI/BaseScene.h"
#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/String.h"
#include "engine/device/JsonReader.h"
#include "model/Accessory.h"
#include "model/UnitBox.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/ValueUtil.h"

namespace {

std::string textOf(engine::Object* value) {
    if (auto* s = dynamic_cast<engine::String*>(value)) return s->str();
    if (ValueUtil::isNumber(value)) return std::to_string(ValueUtil::toInt64(value));
    return "";
}

}  // namespace

UnitBoxController::UnitBoxController() {
    m_unitBox = UnitBox::getInstance();
    m_accessory = Accessory::getInstance();
}

UnitBoxController::~UnitBoxController() {
    UnitBox::destroyInstance();
    Accessory::destroyInstance();
}

void UnitBoxController::setSelectedItem(engine::Object* item) {
    if (m_unitBox) m_unitBox->setSelectedItem(item);
}

engine::Object* UnitBoxController::getSelectedItem() { return m_unitBox ? m_unitBox->getSelectedItem() : nullptr; }

bool UnitBoxController::updateUnitNickName(engine::Object* target, engine::SEL_CallFuncO selector,
                                           engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create("unit/nickname"), "func");
    if (params) request->setObject(params, "params");
    const std::string tag = std::string(kTagPrefix) + "_" + std::to_string(kNickname);
    setRequest(target, selector, kNickname, kNotificationName, callfuncO_selector(UnitBoxController::onCompleted), tag,
               request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void UnitBoxController::onCompleted(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    engine::Dictionary* body = record ? record->getDictionary() : nullptr;
    if (!body) return;
    const std::string tag = record->getTag();
    const size_t underscore = tag.rfind('_');
    const int kind = underscore == std::string::npos ? -1 : std::atoi(tag.c_str() + underscore + 1);
    auto* data = dynamic_cast<engine::Dictionary*>(body->objectForKey("data"));
    engine::Dictionary* result = engine::Dictionary::create();
    if (kind == kNickname) {
        const std::string uid = data ? textOf(data->objectForKey("unit_uid")) : "";
        const std::string nick = data ? textOf(data->objectForKey("unit_nickname")) : "";
        if (m_unitBox && !uid.empty()) {
            if (engine::Dictionary* row = m_unitBox->getUnitItem(uid, false)) {
                row->setObject(engine::String::create(nick), "unit_nickname");
                m_unitBox->addItem(row);
            }
        }
        result->setObject(engine::String::create(nick), "unit_nickname");
    }
    postNotification(m_notificationName.c_str(), result);
}

void UnitBoxController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (!json) {
        ControllerBase::errorProc(answer);
        return;
    }
    const int code = std::atoi(json->memberString("code", "-1"));
    const char* title = nullptr;
    const char* message = nullptr;
    switch (code) {
    case 180501: title = "禁則文字", message = "その文字は使用できません\n"; break;
    case 180502: title = "", message = "文字数が\nオーバーしています"; break;
    default: ControllerBase::errorProc(answer); return;
    }
    N_UI::NetworkModalDlg::show(title, message, callfuncI_selector(UnitBoxController::warnDlgCallback), this, nullptr,
                                nullptr, false);
}

void UnitBoxController::warnDlgCallback(int) {
    auto* screen = dynamic_cast<N_UI::NetworkLayer*>(m_target);
    if (screen) screen->endLoadingAnime();
    if (m_target && typeid(*m_target) == typeid(N_UI::UnitDetail)) static_cast<N_UI::UnitDetail*>(m_target)->errDlgCallback();
}

void UnitBoxController::sendErrDlgScene(int) {
    if (auto* screen = dynamic_cast<N_UI::NetworkLayer*>(m_target)) screen->endLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return;
    if (host->isShowDialog()) host->removeModalDlg();
    N_UI::DataLayer* menu = N_UI::loadCCB2(N_UI::UnitLayer::kLoaderInfo);
    if (menu) host->replaceAllLayers(menu, true, true);
    host->changeButton(N_UI::BaseScene::kSceneUnit);
}
