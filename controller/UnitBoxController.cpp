#include "controller/UnitBoxController.h"

#include <cstdlib>

#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Shop/Shop.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "model/Accessory.h"
#include "model/UnitBox.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

UnitBoxController::UnitBoxController() {
    UnitBox::getInstance();
    Accessory::getInstance();
}

UnitBoxController::~UnitBoxController() {
    Accessory::destroyInstance();
    UnitBox::destroyInstance();
}

bool UnitBoxController::extendsUnitBox(engine::Object* target, engine::SEL_CallFuncO callback) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create("unit/extends_unitbox"), "func");
    setRequest(target, callback, 5, "ubGetUnitBoxNotification", callfuncO_selector(UnitBoxController::onCompleted),
               "ubGetUnitBoxCompleteTag_5", request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void UnitBoxController::onCompleted(engine::Object* object) {
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    releaseRequest();
    engine::Dictionary* body = answer ? answer->getDictionary() : nullptr;
    auto* data = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("data")) : nullptr;
    postNotification(m_notificationName.c_str(), data ? data : engine::Dictionary::create());
}

void UnitBoxController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    const int code = std::atoi(json ? json->memberString("code", "-1") : "-1");
    const char* text = code == 180201   ? "これ以上モンスターBOXを拡張することは出来ません"
                       : code == 180202 ? "必要な魔石の数が足りません"
                                        : nullptr;
    if (!text || m_hiddenDialogFlg) {
        ControllerBase::errorProc(answer);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show("", text, callfuncI_selector(UnitBoxController::warnDlgCallback), this, nullptr,
                                nullptr, false);
    director->setContentScaleFactor(previous);
}

void UnitBoxController::warnDlgCallback(int) {
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
    if (auto* shop = dynamic_cast<N_UI::Shop*>(m_target)) shop->closeDialog(0);
}
