/*
 * Claims a campaign reward with two stored settings and tells the requester when it is over.
 * getOxalReward builds the request, empties the settings and sends; onCompleted then either posts
 * an error at once or shows the server's message, whose button leads to dialogCallback. The
 * notification carries a dictionary after a failure and no object after a success, which is how
 * listeners tell them apart.
 */
#include "controller/OxalController.h"

#include <string>

#include "UI/NetworkModalDlg.h"
#include "controller/ControllerReply.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

bool OxalController::getOxalReward(engine::Object* target, engine::SEL_CallFuncO callback) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Both values are copied into local strings, so emptying the settings below does not touch
    // what is sent.
    const std::string cid = settings->getStringForKey(kCidKey, "");
    const std::string serial = settings->getStringForKey(kSerialKey, "");
    if (cid.empty() || serial.empty()) return false;

    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(ControllerReply::text(cid), "cid");
    params->setObject(ControllerReply::text(serial), "serial");
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(ControllerReply::text("oxal/campaign"), "func");
    request->setObject(params, "params");
    const std::string tag = std::string(kTagPrefix) + "_" + std::to_string(kClaim);
    setRequest(target, callback, kClaim, kNotificationName, callfuncO_selector(OxalController::onCompleted), tag,
               request);
    // Claimed at most once, whatever the reply: the retry dialog re-sends the kept request.
    settings->setStringForKey(kCidKey, "");
    settings->setStringForKey(kSerialKey, "");
    // Flushed before the transfer, so the emptied settings are written out before the claim can
    // reach the server. If the transfer does not start, a later call finds them empty and returns
    // false.
    settings->flush();
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void OxalController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    if (!response || !ControllerReply::isOK(response)) {
        engine::Dictionary* error = engine::Dictionary::create();
        error->setObject(ControllerReply::text("ERROR"), "result");
        retain();
        autorelease();
        postNotification(kNotificationName, error);
        return;
    }
    engine::Dictionary* data = ControllerReply::dataDictionary(ControllerReply::namedData(response));
    const std::string message = ControllerReply::stringOf(data, "message");
    if (message.empty()) {
        // With no message there is no dialog to wait for, so the callback is called directly; its
        // button argument is not used.
        dialogCallback(0);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    // The factor is 2 only while the dialog is being built. The earlier value is read first and
    // put back right after show, since the director is shared and other content would otherwise be
    // laid out at the wrong scale.
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show(message.c_str(), callfuncI_selector(OxalController::dialogCallback), this, "はい",
                                nullptr, false);
    director->setContentScaleFactor(previous);
}

void OxalController::dialogCallback(int /*button*/) {
    // The requester gives this controller up inside the delivery: it lives until the frame ends.
    retain();
    autorelease();
    postNotification(kNotificationName, nullptr);
}
