#include "controller/MypageController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

bool MypageController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getHeaderParam(target, selector);
}

bool MypageController::getHeaderParam(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "mcMypageNotification_0", callfuncO_selector(MypageController::onCompleted), "mcMypageCompleteTag_0",
               StartupRequest::make("mypage/get_header", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void MypageController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "dictionary", "0"));
}
