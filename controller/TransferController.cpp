#include "controller/TransferController.h"

#include <cstring>

#include "UI/StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "controller/StartupRequest.h"
#include "engine/base/Value.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* textOf(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return engine::String::create(s ? s->str() : std::string());
}

}  // namespace

bool TransferController::migrate(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params) {
    engine::Dictionary* values = engine::Dictionary::create();
    values->setObject(textOf(params, "code"), "code");
    values->setObject(textOf(params, "pass"), "pass");
    values->setObject(engine::String::create(NativeCodeLauncher::getUUID()), "uuid");
    values->setObject(engine::String::create("Android"), "type");
    values->setObject(engine::String::create(NativeCodeLauncher::getVersion()), "version");
    setRequest(target, selector, 1, "TransferExecuteNotification", callfuncO_selector(TransferController::onCompleted),
               "TransferComplete_1", StartupRequest::make("migrate", false, values));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void TransferController::onCompleted(engine::Object* answer) {
    releaseRequest();
    engine::Dictionary* result = StartupRequest::result(answer, "dictionary", "");
    result->setObject(engine::Integer::create(1), "tag");
    cleanUserDefault();
    HttpManager::getInstance()->setCookie("");
    postNotification("TransferExecuteNotification", result);
}

void TransferController::cleanUserDefault() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(files->getWritablePath() + "voskdhd.dat");
    AppCacheData::GetInstance()->cleanDownloadHash();
    files->removeFile(files->getWritablePath() + "savbatdat.dat");
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey("user_id", "");
    settings->flush();
}

void TransferController::errorProc(HttpManagerResponse* answer) {
    engine::Dictionary* body = answer ? answer->getDictionary() : nullptr;
    const std::string code = textOf(body, "code")->str();
    auto* title = dynamic_cast<N_UI::StartScene*>(m_target);
    if (title && (code == kCodeWrongInput || code == kCodeDone)) {
        title->endLoadingAnime();
        title->changeDlg(code == kCodeWrongInput ? N_UI::StartScene::kDialogFailure : N_UI::StartScene::kDialogComplete);
        return;
    }
    ControllerBase::errorProc(answer);
}
