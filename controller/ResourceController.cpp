/*
 * Sends the clean-up request and carries out the reply: load() names onCompleted() as the
 * completion, which runs the listed entries through deleteEntry() and then tells the requester.
 * The notification goes out after the deletions and says "OK" however many entries were skipped;
 * that count appears only in the log.
 */
#include "controller/ResourceController.h"

#include "controller/ControllerReply.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "services/GameUtil.h"
#include "services/HttpManagerResponse.h"

bool ResourceController::load(engine::Object* target, engine::SEL_CallFuncO callback) {
    return sendKind(target, callback, kDeleteList, kNotificationName,
                    callfuncO_selector(ResourceController::onCompleted), kTagPrefix, kFunc, nullptr);
}

bool ResourceController::deleteEntry(engine::Dictionary* entry) {
    const std::string type = ControllerReply::stringOf(entry, "file_type");
    // A kind left out must not turn a file order into the removal of its whole folder.
    if (!entry || (type != "0" && type != "1")) {
        engine::log("ResourceController: clean-up entry without a file type 0 or 1 skipped");
        return false;
    }
    GameUtil::resourceDelete(ControllerReply::stringOf(entry, "path"), ControllerReply::stringOf(entry, "filename"),
                             type == "1" ? 1 : 0);
    // True means the order was handed on, not that a file was found and removed.
    return true;
}

void ResourceController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    engine::Dictionary* named = ControllerReply::namedData(response);
    auto* list = dynamic_cast<engine::Array*>(named->objectForKey("data"));
    // A missing or non-array "data" becomes an empty list, so the loop does nothing and the
    // requester still gets an array.
    if (!list) list = engine::Array::create();
    unsigned int done = 0;
    // An element that is not a dictionary casts to null, which deleteEntry() refuses, so it is not
    // counted.
    for (engine::Object* o : *list)
        if (deleteEntry(dynamic_cast<engine::Dictionary*>(o))) ++done;
    engine::log("ResourceController: %u of %u clean-up entries carried out", done, list->count());

    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(ControllerReply::text("OK"), "result");
    result->setObject(ControllerReply::text("resource-delete"), "request");
    result->setObject(ControllerReply::text("array"), "data-type");
    result->setObject(list, "data");
    postNotification(kNotificationName, result);
}
