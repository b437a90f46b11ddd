/*
 * Asks for the waiting presents or receives them, and turns each reply into one notification. Both
 * requests pass through send(), and onCompleted() recovers the kind from the reply's tag. A
 * receive reply is first given to ItemController, so the local model already holds the items when
 * the screen is told. Known failure codes get their own dialog in errorProc().
 */
#include "controller/PresentBoxController.h"

#include <cstring>
#include <string>

#include "controller/ControllerReply.h"
#include "controller/ErrorDialog.h"
#include "controller/ItemController.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

bool PresentBoxController::send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
                                engine::Dictionary* params) {
    return sendKind(target, callback, kind, kNotificationName, callfuncO_selector(PresentBoxController::onCompleted),
                    kTagPrefix, func, params);
}

bool PresentBoxController::getPresentList(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kList, "presentbox/list", nullptr);
}

bool PresentBoxController::receivePresent(engine::Object* target, engine::SEL_CallFuncO callback,
                                          engine::String* presentUid) {
    engine::Dictionary* params = nullptr;
    if (presentUid) {
        params = engine::Dictionary::create();
        params->setObject(presentUid, "present_uid");
    }
    return send(target, callback, kReceive, "presentbox/receive", params);
}

void PresentBoxController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    // A reply of another type and one that is not OK both post an error form, and the items stay
    // as they were.
    if (!response || !ControllerReply::isOK(response)) {
        postNotification(kNotificationName, ControllerReply::errorForm(response));
        return;
    }
    // The kind follows the prefix and one separator character; the prefix has 15 letters, so the
    // number starts at index 16.
    const int kind = ControllerReply::kindFromTag(response->getTag(), std::strlen(kTagPrefix) + 1);
    engine::Dictionary* result = ControllerReply::namedData(response);
    if (kind == kList) {
        result->setObject(ControllerReply::text("array"), "data-type");
        result->setObject(ControllerReply::text("OK"), "result");
        result->setObject(ControllerReply::text("0"), "tag");
    } else if (kind == kReceive) {
        result->setObject(ControllerReply::text("array"), "data-type");
        result->setObject(ControllerReply::text("OK"), "result");
        engine::Dictionary* d = ControllerReply::dataDictionary(result);
        // The shape of the reply decides here, not the uid that was sent: an array under "receive"
        // is treated as all presents, even with a single entry, and gives tag "2".
        auto* received = d ? dynamic_cast<engine::Array*>(d->objectForKey("receive")) : nullptr;
        if (received) {
            ItemController::addItems(received);
            result->setObject(ControllerReply::text("2"), "tag");
        } else {
            // A single present is the data dictionary itself. It is wrapped in an array so that
            // both cases use the same addItems(); without data the array stays empty and the tag
            // is still "1".
            engine::Array* one = engine::Array::create();
            if (d) one->addObject(d);
            ItemController::addItems(one);
            result->setObject(ControllerReply::text("1"), "tag");
        }
    } else {
        result->setObject(ControllerReply::text("ERROR"), "result");
    }
    postNotification(kNotificationName, result);
}

void PresentBoxController::errorProc(HttpManagerResponse* answer) {
    // Each listed code returns after its own dialog, so the base class does not handle the same
    // failure again.
    switch (ControllerReply::codeOf(answer)) {
    case 1130201: showErrorModalDlg("期限切れ", "プレゼントの受け取り期限が切れています。"); return;
    case 1130202:
        showErrorModalDlg("モンスターBOXがいっぱいです。", "モンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください");
        return;
    case 1130203: showErrorModalDlg("アクセサリーBOXがいっぱいです。", "アクセサリーを売却してください"); return;
    default: ControllerBase::errorProc(answer); return;
    }
}

void PresentBoxController::showErrorModalDlg(const char* title, const char* text) {
    ErrorDialog::show(title, text, callfuncI_selector(ControllerBase::systemErrorCallback), this);
}

void PresentBoxController::sendErrDlgScene(int tag) { sendErrDlgSceneMypage(tag); }
