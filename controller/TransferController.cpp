/*
 * Sends the prepare and migrate requests and routes their answers to a notification, a title
 * dialog or an error path. Both requests pass through send, which puts the kind into the tag and
 * the request state that onCompleted and sendErrDlgScene later read. A migrate has to pass two
 * checks, the answer's own status and then the "result" inside its data, before local state is
 * touched. What a failure looks like depends on the requester: the title scene gets a dialog,
 * other targets a notification or a layer callback.
 */
#include "controller/TransferController.h"

#include <cstring>
#include <typeinfo>

#include "UI/BaseScene.h"
#include "UI/LoaderInfo.h"
#include "UI/NetworkLayer.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "controller/ControllerReply.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "model/ItemModel.h"
#include "model/UnitItemModel.h"
#include "services/AppCacheData.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

namespace {

// A file that does not exist is passed over, so the wipe can run on a device that never wrote it.
void removeWritableFile(const char* name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    if (files->isFileExist(path)) files->removeFile(path);
}

// Matches the exact class only; a class derived from StartScene does not count. The null test
// comes first because typeid on a dereferenced null pointer throws.
bool isStartScene(engine::Object* target) { return target && typeid(*target) == typeid(N_UI::StartScene); }

}  // namespace

// Holds both models for the controller's lifetime without keeping the pointers; the destructor
// releases them in reverse order.
TransferController::TransferController() {
    UnitItemModel::getInstance();
    ItemModel::getInstance();
}

TransferController::~TransferController() {
    ItemModel::destroyInstance();
    UnitItemModel::destroyInstance();
}

bool TransferController::send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* name,
                              const char* func, engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(ControllerReply::text(func), "func");
    // A request without params has no "params" key at all, as with the prepare request.
    if (params) request->setObject(params, "params");
    // The tag is the notification name, "_" and the kind, such as "TransferExecuteNotification_1";
    // onCompleted relies on this layout to find the kind again.
    const std::string tag = std::string(name) + "_" + std::to_string(kind);
    setRequest(target, callback, kind, name, callfuncO_selector(TransferController::onCompleted), tag, request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool TransferController::transferPrepare(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kPrepare, kPrepareNotification, "transfer/prepare", nullptr);
}

bool TransferController::migrate(engine::Object* target, engine::SEL_CallFuncO callback,
                                 engine::Dictionary* entered) {
    // Only "code" and "pass" are taken from the entered data, into a new dictionary, so the
    // caller's own one is not changed.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(ControllerReply::textOf(entered, "code"), "code");
    params->setObject(ControllerReply::textOf(entered, "pass"), "pass");
    params->setObject(ControllerReply::text(NativeCodeLauncher::getUUID()), "uuid");
    params->setObject(ControllerReply::text("Android"), "type");
    params->setObject(ControllerReply::text(NativeCodeLauncher::getVersion()), "version");
    return send(target, callback, kMigrate, kExecuteNotification, "migrate", params);
}

void TransferController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    // The null test must stay first, since isOK is handed the response. The qualified call runs
    // the base class's handling directly, not the override in this class.
    if (!response || !ControllerReply::isOK(response)) {
        ControllerBase::errorProc(response);
        return;
    }
    // Skips the name and its "_". "TransferPrepareNotification_0" has a name of 27 characters, so
    // the kind is read from index 28.
    const int kind = ControllerReply::kindFromTag(response->getTag(), m_notificationName.size() + 1);
    engine::Dictionary* data = ControllerReply::dataDictionary(ControllerReply::namedData(response));
    engine::Dictionary* result = engine::Dictionary::create();
    if (kind == kPrepare) {
        engine::Dictionary* inner = engine::Dictionary::create();
        inner->setObject(ControllerReply::text("prepare_transfer"), "request");
        // A reply without a "result" is handed on as "ERROR", and one without a password as an
        // empty text.
        inner->setObject(ControllerReply::textOf(data, "result", "ERROR"), "result");
        // The tag lies inside the data here, while the migrate result carries its tag on the outer
        // dictionary.
        inner->setObject(engine::Integer::create(0), "tag");
        // The password goes to the screen only, never to the log.
        inner->setObject(ControllerReply::textOf(data, "password", ""), "password");
        result->setObject(ControllerReply::text("dictionary"), "data-type");
        result->setObject(inner, "data");
        postNotification(kPrepareNotification, result);
        return;
    }
    if (kind == kMigrate) {
        // The answer as a whole was already OK; this is the server's verdict on the transfer
        // itself, and a missing one counts as refused.
        const std::string accepted = ControllerReply::stringOf(data, "result", "ERROR");
        if (accepted != "OK") {
            // The server refused the transfer: nothing is wiped and the session stays, as for a
            // refused entry. An accepted one needs no user ID: the next login names the account.
            engine::log("TransferController: migrate not accepted");
            toTitleDialog(4, ControllerReply::stringOf(data, "code", "500"));
            return;
        }
        engine::Dictionary* inner = engine::Dictionary::create();
        inner->setObject(ControllerReply::text("execute_transfer"), "request");
        inner->setObject(ControllerReply::text(accepted), "result");
        inner->setObject(ControllerReply::textOf(data, "code", "500"), "code");
        inner->setObject(ControllerReply::textOf(data, "user_id", ""), "user_id");
        result->setObject(ControllerReply::text("dictionary"), "data-type");
        result->setObject(inner, "data");
        result->setObject(engine::Integer::create(1), "tag");
        // The reply's values were copied into inner beforehand, and the wipe and the cookie reset
        // come before the notification, so a listener that reacts at once already finds the old
        // account's state gone.
        cleanUserDefault();
        HttpManager::getInstance()->setCookie("");
        postNotification(kExecuteNotification, result);
        return;
    }
    // A tag of neither kind is answered under the name of the current request, with "ERROR" and no
    // data.
    result->setObject(ControllerReply::text("ERROR"), "result");
    postNotification(m_notificationName.c_str(), result);
}

// Removes the two files and the download hashes first, then resets the settings one by one. The
// values are not uniform: some keys go back to 0 or false, others to 1, so a new key has to join
// the loop with its own default.
void TransferController::cleanUserDefault() {
    removeWritableFile("voskdhd.dat");
    AppCacheData::GetInstance()->cleanDownloadHash();
    removeWritableFile("savbatdat.dat");

    engine::UserDefault* s = engine::UserDefault::getInstance();
    s->setStringForKey("user_id", "");
    // These flags, the login time and the bonus date are written only when they differ from their
    // cleared value; the settings after them are written regardless.
    for (const char* key : {"fEvo", "fHelper", "fLobi", "fSale", "fSQuest", "fColosseum", "fColosseumLose",
                            "fColosseumStart"})
        if (s->getBoolForKey(key, false)) s->setBoolForKey(key, false);
    if (s->getIntegerForKey("lastPostLoginTime", 0) != 0) s->setIntegerForKey("lastPostLoginTime", 0);
    if (!s->getStringForKey("nextBonusDate", "").empty()) s->setStringForKey("nextBonusDate", "");
    for (const char* key : {"sortCriterionHelperList", "sUnitList", "sFriendList"}) s->setIntegerForKey(key, 0);
    // These keys restart at 1, not 0.
    for (const char* key : {"qAttr", "qEffC", "qDispH", "qHighThr", "pSr", "pInfo"}) s->setIntegerForKey(key, 1);
    s->setBoolForKey("area_firsttime", false);
    s->setBoolForKey("village_firsttime", false);
    s->setIntegerForKey("rdid", 0);
    s->setFloatForKey("battle_default_time_scale", 1.0f);
    for (const char* key : {"bUpgrade1", "bUpgrade2", "bUpgrade3"}) s->setBoolForKey(key, false);
    // Covers the numbered keys from "bFountain1" and "uLvFountain1" up to "bFountain5" and
    // "uLvFountain5".
    for (int i = 1; i <= 5; ++i) {
        s->setBoolForKey("bFountain" + std::to_string(i), false);
        s->setIntegerForKey("uLvFountain" + std::to_string(i), 0);
    }
    s->setIntegerForKey("uLvRecipeKettle", 0);
    s->setBoolForKey("bRecipeKettle", false);
    // One flush after the last change covers the whole reset.
    s->flush();
}

// The title scene uses only the type and other requesters only the code, so each caller has to
// supply both.
void TransferController::toTitleDialog(int type, const std::string& code) {
    if (!isStartScene(m_target)) {
        // Another requester shows its own failure: it hears a refused transfer.
        engine::Dictionary* inner = engine::Dictionary::create();
        inner->setObject(ControllerReply::text("execute_transfer"), "request");
        inner->setObject(ControllerReply::text("ERROR"), "result");
        inner->setObject(ControllerReply::text(code), "code");
        inner->setObject(ControllerReply::text(""), "user_id");
        engine::Dictionary* result = engine::Dictionary::create();
        result->setObject(ControllerReply::text("dictionary"), "data-type");
        result->setObject(inner, "data");
        result->setObject(engine::Integer::create(1), "tag");
        postNotification(kExecuteNotification, result);
        return;
    }
    // The static cast holds because isStartScene has just confirmed the exact class.
    auto* title = static_cast<N_UI::StartScene*>(m_target);
    title->endLoadingAnime();
    title->changeDlg(type);
}

// Catches two server codes and leaves the rest to the base class. For the title scene, 1170101
// opens dialog 4 and 1170102 dialog 5.
void TransferController::errorProc(HttpManagerResponse* answer) {
    const int code = ControllerReply::codeOf(answer);
    if (code == 1170101 || code == 1170102) {
        // The completion dialog without the wipe: the server says the transfer was done before.
        if (isStartScene(m_target)) {
            toTitleDialog(code == 1170101 ? 4 : 5, std::to_string(code));
            return;
        }
        // Another requester gets no result and nothing changes; a screen hears a failed request
        // only, so that it does not stay under its loading animation.
        if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->onNetworkLayerError(answer);
        return;
    }
    ControllerBase::errorProc(answer);
}

// The code is ignored: each system error of this controller gets the same text, saying that data
// transfer is unavailable and to try again later.
std::string TransferController::getSystemErrorMessage(const char* /*code*/) {
    return "只今データ引き継ぎはご利用になれません\nしばらく時間をおいてからもう一度お試し下さい";
}

// A failed migrate keeps the base class's handling. Otherwise the data-transfer screen is loaded
// afresh in place of the current layer, and the tag is not used.
void TransferController::sendErrDlgScene(int tag) {
    if (m_requestKind == kMigrate) {
        ControllerBase::sendErrDlgScene(tag);
        return;
    }
    // Ends the animation before the host is looked up, so it stops even when there is no scene to
    // put the new layer in.
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) {
        engine::log("TransferController: no host scene for the data-transfer screen");
        return;
    }
    host->replaceLayer(N_UI::loadCCB2(N_UI::DataTransferIssue::kLoaderInfo), true, true);
}
