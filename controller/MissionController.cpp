/*
 * Sends a mission report and passes the outcome on as a notification. reportMission names
 * onCompleted as the completion, which posts either an error form or the reply's named data with
 * extra fields under the same notification name, so listeners tell the two apart by content.
 * errorProc gives three server codes their own dialog and leaves the others to the base class.
 */
#include "controller/MissionController.h"

#include <cstring>
#include <string>

#include "controller/ControllerReply.h"
#include "controller/ErrorDialog.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

bool MissionController::reportMission(engine::Object* target, engine::SEL_CallFuncO callback,
                                      engine::Dictionary* params) {
    return sendKind(target, callback, kReport, kNotificationName, callfuncO_selector(MissionController::onCompleted),
                    kTagPrefix, "mission/report", params);
}

void MissionController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    // Released before the checks, so a failed reply gives up the request as well.
    releaseRequest();
    if (!response || !ControllerReply::isOK(response)) {
        postNotification(kNotificationName, ControllerReply::errorForm(response));
        return;
    }
    // The kind is read behind the prefix and one separator: "MissionComplete" has 15 characters,
    // so reading starts at offset 16.
    const int kind = ControllerReply::kindFromTag(response->getTag(), std::strlen(kTagPrefix) + 1);
    engine::Dictionary* result = ControllerReply::namedData(response);
    if (kind == kReport) {
        result->setObject(ControllerReply::text("array"), "data-type");
        result->setObject(ControllerReply::text("OK"), "result");
        result->setObject(ControllerReply::text("2"), "tag");
    } else {
        // An answer of another kind is still posted, but without "data-type" and "tag".
        result->setObject(ControllerReply::text("ERROR"), "result");
    }
    postNotification(kNotificationName, result);
}

void MissionController::errorProc(HttpManagerResponse* answer) {
    // Each case returns after its own dialog, so the base handling runs only for codes not listed
    // here.
    switch (ControllerReply::codeOf(answer)) {
    case 1160301: showErrorModalDlg("期限切れ", "このミッションは現在実施しておりません"); return;
    case 1160302: showErrorModalDlg("ミッション報告済み", "このミッションは既に完了しています。"); return;
    case 1160304: showErrorModalDlg("条件未達", "このミッションの達成条件を満たしておりません"); return;
    default: ControllerBase::errorProc(answer); return;
    }
}

void MissionController::showErrorModalDlg(const char* title, const char* text) {
    ErrorDialog::show(title, text, callfuncI_selector(ControllerBase::systemErrorCallback), this);
}

void MissionController::sendErrDlgScene(int tag) { sendErrDlgSceneMypage(tag); }
