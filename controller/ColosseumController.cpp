#include "controller/ColosseumController.h"

#include "controller/StartupRequest.h"
#include "engine/base/String.h"
#include "services/HttpManager.h"

namespace {
const char* const kNotification = "ColosseumNotification";
}

bool ColosseumController::result(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* win) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(win ? win : engine::String::create(""), "win");
    setRequest(target, selector, 3, kNotification, callfuncO_selector(ColosseumController::onCompleted),
               "ColosseumComplete_3", StartupRequest::make("colosseum/result", false, params));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool ColosseumController::retry(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params) {
    setRequest(target, selector, 4, kNotification, callfuncO_selector(ColosseumController::onCompleted),
               "ColosseumComplete_4", StartupRequest::make("colosseum/canretrybattle", false, params));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void ColosseumController::onCompleted(engine::Object* answer) {
    releaseRequest();
    const int kind = StartupRequest::kindOf(answer);
    engine::Dictionary* out =
        StartupRequest::result(answer, "dictionary", kind == 3 ? "colosseum_result" : "battle_retry");
    out->removeObjectForKey("result");
    postNotification(kNotification, out);
}
