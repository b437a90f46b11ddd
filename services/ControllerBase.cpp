/*
 * Sends a controller's request through HttpManager and turns a failed answer into a dialog, a
 * scene change or an error state on AssetDownLoader. sendKind() builds the request and
 * setRequest() stores it with its target, completion and tag, so that a retry can repeat the same
 * send. A failure enters at receiveControllerError(); onControllerError() then tests the HTTP
 * status, the code in the JSON body and the retry count, in that order, before errorProc(). The
 * dialogs' buttons come back to the callback methods, which resend, clear stored data or change
 * the scene. A shared list of live controllers lets forgetTarget() detach a requester that is
 * going away.
 */
#include "services/ControllerBase.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/Maintenance.h"
#include "UI/MyPage/MyPage.h"
#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/Model.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "webview/PageView.h"

namespace {

// Shared by all controllers. Only resetData() writes it, so once true it stays true until the
// process ends.
bool s_reset = false;

// The live controllers, so that a requester that goes can be forgotten by each (main thread).
std::vector<ControllerBase*>& liveControllers() {
    // Built on first use, so a controller constructed during static initialisation finds it ready.
    // The constructor's push_back also completes it before a static controller is finished, so it
    // outlives that controller's destructor.
    static std::vector<ControllerBase*> live;
    return live;
}

const char* const kErrorTitle = "エラーが発生しました";
const char* const kRestartText =
    "アプリを再起動してから再度お試し下さい。\n\n解消されない場合、お問い合わせをお願いします。";
const char* const kRetryTitle = "通信エラーが発生しました";
const char* const kRetryText = "通信エラーが発生しました。\nリトライします";
const char* const kRetryButton = "はい";
const char* const kNoUserTitle = "ユーザ情報が取得できません";
const char* const kNoUserText = "トップより再度ログインして下さい。";
const char* const kTimeoutTitle = "タイムアウト";
const char* const kTimeoutText = "接続がタイムアウトしました。\nトップより再度ログインして下さい。";
const char* const kUpdateTitle = "アプリバージョンアップ";
const char* const kUpdateText = "新しいバージョンがあります\nアップデートして下さい";
const char* const kUpdateButton = "Google Play へ";
const char* const kDataTitle = "データ更新";
const char* const kDataText = "新しいデータがあります\nダウンロードして下さい";
const char* const kDateTitleFormat = "日付が変わりました(%d)";
const char* const kDateToHomeText = "日付が変わりました。\nマイページへ移動します";
const char* const kDateToTopText = "日付が変わりました。\nトップへ移動します";
const char* const kSystemErrorText =
    "しばらく時間を置いてから再度お試し下さい。\n\nお問い合わせの際はコードをご連絡くださいますようお願い致します";

const char* const kHashListFile = "voskdhd.dat";
const char* const kSavedBattleFile = "savbatdat.dat";

// The format must hold exactly one %d. Text beyond 127 bytes is cut off. With kDateTitleFormat and
// 100004 the title ends in "(100004)".
std::string titleWithNumber(const char* format, int number) {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), format, number);
    return buffer;
}

std::string errorTitle(int number) { return std::string(kErrorTitle) + "(" + std::to_string(number) + ")"; }

// The name is joined to the writable path without a separator, so that path has to end in one.
void removeWritableFile(const char* name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(files->getWritablePath() + name);
}

}  // namespace

ControllerBase::ControllerBase() { liveControllers().push_back(this); }

// Leaves the live list first, so that forgetTarget() can no longer reach this object. The model
// last given to setModel() gets deleteInstance() here and must therefore still exist at this
// point.
ControllerBase::~ControllerBase() {
    std::vector<ControllerBase*>& live = liveControllers();
    for (auto it = live.begin(); it != live.end(); ++it) {
        if (*it == this) {
            live.erase(it);
            // erase() invalidates the iterator, so the loop must not go on after it.
            break;
        }
    }
    if (m_model) m_model->deleteInstance();
    releaseRequest();
    m_completion = nullptr;
}

// ---- virtual defaults --------------------------------------------------------------------------

bool ControllerBase::load(engine::Object* /*target*/, engine::SEL_CallFuncO /*callback*/) { return true; }

void ControllerBase::save() {}

void ControllerBase::reset() {
    if (m_model) m_model->removeAll();
}

void ControllerBase::setSelectedItem(engine::Object* /*item*/) {}

void ControllerBase::setSelectedItem(engine::Object* /*item*/, std::string /*key*/) {}

engine::Object* ControllerBase::getSelectedItem() { return nullptr; }

engine::Object* ControllerBase::getSelectedItem(std::string /*key*/) { return nullptr; }

void ControllerBase::checkNetworkCondition() {}

Model* ControllerBase::getModel() { return m_model; }

void ControllerBase::setModel(Model* model) { m_model = model; }

bool ControllerBase::getDownloadCheckSkipFlg() const { return m_downloadCheckSkipFlg; }

void ControllerBase::setDownloadCheckSkipFlg(bool flag) { m_downloadCheckSkipFlg = flag; }

// Default for a message from the page: the message is ignored and the view is destroyed.
void ControllerBase::callbackFromJS(webview::PageView* view, engine::String* /*message*/) {
    if (view) view->destroy();
}

// Every call restarts the count, even when the flag keeps its value.
void ControllerBase::setRetryFlg(bool flag) {
    m_retryFlg = flag;
    m_retryCount = 0;
}

bool ControllerBase::isReset() { return s_reset; }

void ControllerBase::resetData() { s_reset = true; }

// To be called before a requester dies, because controllers hold it without a reference. With both
// fields null, postNotification() returns early. The stored request stays, and the loop runs to
// the end since several controllers may share one target.
void ControllerBase::forgetTarget(engine::Object* target) {
    if (!target) return;
    for (ControllerBase* controller : liveControllers()) {
        if (controller->m_target != target) continue;
        controller->m_target = nullptr;
        controller->m_targetCallback = nullptr;
    }
}

// ---- request bookkeeping -----------------------------------------------------------------------

void ControllerBase::setRequest(engine::Object* target, engine::SEL_CallFuncO callback, int kind,
                                const std::string& name, engine::SEL_CallFuncO completion, const std::string& tag,
                                engine::Dictionary* request) {
    m_target = target;
    m_targetCallback = callback;
    m_requestKind = kind;
    m_notificationName = name;
    m_completion = completion;
    m_tag = tag;
    // Unlike the target, the request is held with a reference: dialogRetryCallback() may need it
    // long after the call that built it has returned.
    engine::assignRetained(m_request, request);
}

void ControllerBase::releaseRequest() { engine::safeRelease(m_request); }

// Sends {"func": func, "params": params}, without "params" when that is null. The tag is the
// prefix, an underscore and the kind, so "ITEM" and 3 give "ITEM_3". The prefix must not be null.
bool ControllerBase::sendKind(engine::Object* target, engine::SEL_CallFuncO callback, int kind,
                              const std::string& name, engine::SEL_CallFuncO completion, const char* tagPrefix,
                              const char* func, engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    if (params) request->setObject(params, "params");
    // Has to come before the transfer, which takes its completion, tag and request from the fields
    // filled here.
    setRequest(target, callback, kind, name, completion, std::string(tagPrefix) + "_" + std::to_string(kind),
               request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void ControllerBase::markFailed() { AssetDownLoader::getInstance()->setState(kDownloadControllerError); }

// Registers the target just for the length of this post. When the target has been forgotten, the
// answer is dropped silently.
void ControllerBase::postNotification(const char* name, engine::Object* object) {
    if (!m_target || !m_targetCallback || !name) return;
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    if (centre->hasObserver(m_target, name)) {
        // A delivery inside one of the same name: the centre would ignore a second registration.
        (m_target->*m_targetCallback)(object);
        return;
    }
    centre->addObserver(m_target, m_targetCallback, name, object);
    centre->postNotification(name, object);
    // If the registration stayed, the target would also hear posts of this name made by others.
    centre->removeObserver(m_target, name);
}

// ---- failures ----------------------------------------------------------------------------------

void ControllerBase::receiveControllerError(engine::Object* answer) {
    // An object of another type becomes null here, which ends in a released request and no dialog.
    onControllerError(dynamic_cast<HttpManagerResponse*>(answer));
}

void ControllerBase::onControllerError(HttpManagerResponse* answer) {
    if (!answer) {
        releaseRequest();
        return;
    }
    // Recorded ahead of the checks, so a failure handled without a dialog leaves its tag too.
    m_lastFailedTag = answer->getTag();
    // Hidden mode skips all that follows, including the file removal for 403 and the maintenance
    // scene for 503.
    if (m_hiddenDialogFlg) {
        markFailed();
        return;
    }
    // False means the status has been dealt with. A status such as 500 passes, and the body then
    // decides.
    if (!checkStatusCode(answer->getStatus())) {
        markFailed();
        return;
    }
    engine::JsonNode* json = answer->getJson();
    // Without a JSON body there is no code to show, so the title carries the HTTP status instead.
    if (!json) {
        markFailed();
        showDialog(errorTitle(answer->getStatus()).c_str(), kRestartText,
                   callfuncI_selector(ControllerBase::systemErrorCallback));
        return;
    }
    // A body without "code" yields "-1", which matches no case in checkResponseCode() and goes on
    // to the retry count.
    std::string code = json->memberString("code", "-1");
    std::string result = json->memberString("result", "Server Error");
    if (checkResponseCode(code.c_str(), result.c_str())) {
        markFailed();
        return;
    }
    // Only failures that got past both checks are counted. After setRetryFlg(true) the first three
    // go to errorProc(); the fourth and later ones offer to send the request again.
    if (m_retryFlg) {
        ++m_retryCount;
        if (m_retryCount >= 4) {
            showDialog(kRetryTitle, kRetryText, callfuncI_selector(ControllerBase::dialogRetryCallback), kRetryButton);
            return;
        }
    }
    errorProc(answer);
}

// Returns true when the caller should go on to the body, false when a dialog or scene change has
// already answered the status.
bool ControllerBase::checkStatusCode(int status) {
    switch (status) {
    case 200:
        return true;
    case -1:
        // The button resends the stored request, so it must not be released on this path.
        showDialog(kRetryTitle, kRetryText, callfuncI_selector(ControllerBase::dialogRetryCallback), kRetryButton);
        return false;
    case 503:
        engine::Director::getInstance()->replaceScene(N_UI::Maintenance::scene());
        return false;
    case 403:
        // The cleanup runs before the dialog appears and so does not depend on the button being
        // pressed.
        removeWritableFile(kHashListFile);
        removeWritableFile(kSavedBattleFile);
        AppCacheData::GetInstance()->cleanDownloadHash();
        // Only the shared object goes: the stored settings stay.
        engine::UserDefault::purgeSharedUserDefault();
        showDialog(kNoUserTitle, kNoUserText, callfuncI_selector(ControllerBase::sendStartSceneCallback));
        return false;
    case 401:
    case 404:
    case 408:
        showDialog(kTimeoutTitle, kTimeoutText, callfuncI_selector(ControllerBase::sendStartSceneCallback));
        return false;
    default:
        return true;
    }
}

// Returns true when the code is handled here. Null or text that does not start with a number
// counts as 0 and falls to the default, as does "-1".
bool ControllerBase::checkResponseCode(const char* code, const char* /*result*/) {
    int number = code ? std::atoi(code) : 0;
    switch (number) {
    case 100001:
        showDialog(kUpdateTitle, kUpdateText, callfuncI_selector(ControllerBase::updateAppCallback), kUpdateButton,
                   true);
        return true;
    case 100002:
        showDialog(kDataTitle, kDataText, callfuncI_selector(ControllerBase::sendStartSceneCallback));
        return true;
    case 100003:
        // Same text as 100002, but this button also clears the recorded package hashes before
        // going to the start scene.
        showDialog(kDataTitle, kDataText, callfuncI_selector(ControllerBase::refreshDataCallback));
        return true;
    case 100004:
        showDialog(titleWithNumber(kDateTitleFormat, number).c_str(), kDateToHomeText,
                   callfuncI_selector(ControllerBase::loginBonusCallback));
        return true;
    case 100005:
        showDialog(titleWithNumber(kDateTitleFormat, number).c_str(), kDateToTopText,
                   callfuncI_selector(ControllerBase::sendStartSceneCallback));
        return true;
    // Handled without a dialog; the caller still marks the download state as failed.
    case 100006:
        return true;
    case 100014:
        showDialog(errorTitle(number).c_str(), kRestartText, callfuncI_selector(ControllerBase::systemErrorCallback));
        return true;
    default:
        return false;
    }
}

// A null answer or one without JSON is shown as code "-1". The code goes into the title because
// the message asks the user to quote it when making contact.
void ControllerBase::errorProc(HttpManagerResponse* answer) {
    if (m_hiddenDialogFlg) {
        markFailed();
        return;
    }
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    std::string code = json ? json->memberString("code", "-1") : "-1";
    std::string title = std::string(kErrorTitle) + "(" + code + ")";
    std::string message = getSystemErrorMessage(code.c_str());
    showDialog(title.c_str(), message.c_str(), callfuncI_selector(ControllerBase::systemErrorCallback));
}

std::string ControllerBase::getSystemErrorMessage(const char* /*code*/) { return kSystemErrorText; }

void ControllerBase::errorProc() {
    showDialog(kErrorTitle, kRestartText, callfuncI_selector(ControllerBase::sendErrDlgScene));
}

// ---- dialog buttons ----------------------------------------------------------------------------

void ControllerBase::systemErrorCallback(int /*tag*/) {
    // Uses m_target, so it has to run while the requester is still in place, before the scene is
    // replaced.
    endTargetLoadingAnime();
    releaseRequest();
    // typeid matches StartScene itself, not classes derived from it. The null test comes first
    // because typeid on a dereferenced null pointer throws.
    if (m_target && typeid(*m_target) == typeid(N_UI::StartScene)) toStartScene();
    else sendErrDlgScene(0);
}

void ControllerBase::sendErrDlgScene(int /*tag*/) { toStartScene(); }

// Returns to the home screen inside the host scene by swapping its layer. An open modal dialog is
// removed first; without a host only a log line results.
void ControllerBase::sendErrDlgSceneMypage(int /*tag*/) {
    endTargetLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) {
        engine::log("ControllerBase: no host scene to return to the home screen");
        return;
    }
    if (host->isShowDialog()) host->removeModalDlg();
    host->changeButton(N_UI::BaseScene::kSceneHome);
    host->replaceLayer(N_UI::loadCCB2(N_UI::MyPage::kLoaderInfo), true, true);
}

// Repeats the stored request with its old tag and completion, leaving the bookkeeping and the
// retry count as they are. A tag with "MULTI_" anywhere in it, such as "MULTI_2", takes the
// multiple path.
void ControllerBase::dialogRetryCallback(int /*tag*/) {
    if (!m_request) {
        engine::log("ControllerBase: no request left to send again");
        return;
    }
    HttpManager* session = HttpManager::getInstance();
    // The same road as the first send: multi-requests have their own path.
    if (m_tag.find("MULTI_") != std::string::npos)
        session->multipleTransfer(this, m_completion, m_tag.c_str(), m_request);
    else
        session->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void ControllerBase::updateAppCallback(int /*tag*/) {
    NativeCodeLauncher::openURL(AppConfig::instance().storePageUrl().c_str());
}

void ControllerBase::sendStartSceneCallback(int /*tag*/) { toStartScene(); }

// Hashes are held both in the file and in AppCacheData, so both are cleared before the start scene
// opens.
void ControllerBase::refreshDataCallback(int /*tag*/) {
    releaseRequest();
    removeWritableFile(kHashListFile);
    AppCacheData::GetInstance()->cleanDownloadHash();
    toStartScene();
}

void ControllerBase::loginBonusCallback(int /*tag*/) {
    releaseRequest();
    N_UI::BaseScene::replaceScene(N_UI::BaseScene::kSceneHome, 0, true, true);
}

// ---- helpers -----------------------------------------------------------------------------------

void ControllerBase::showDialog(const char* title, const char* message, engine::SEL_CallFuncI callback,
                                const char* firstButton, bool noClose) {
    engine::Director* director = engine::Director::getInstance();
    // The dialog is built at scale factor 2, and the earlier value is put back afterwards. An
    // early return between the two would leave the rest of the game at the wrong scale.
    float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show(title, message, callback, this, firstButton, nullptr, noClose);
    director->setContentScaleFactor(previous);
}

void ControllerBase::endTargetLoadingAnime() {
    // A null target, or one that is not a NetworkLayer, gives null from the cast and nothing
    // happens.
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
}

void ControllerBase::toStartScene() { engine::Director::getInstance()->replaceScene(N_UI::StartScene::scene()); }
