/*
 * Loads the collection list with one request, "collection", and passes the answer to whoever
 * listens for "uGetCollectionNotification". The constructor obtains the Collection model and the
 * destructor gives it back, so the two calls must stay paired.
 */
#include "controller/CollectionController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

#include "model/Collection.h"

CollectionController::CollectionController() { Collection::getInstance(); }

CollectionController::~CollectionController() { Collection::destroyInstance(); }

bool CollectionController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getCollectionList(target, selector);
}

bool CollectionController::getCollectionList(engine::Object* target, engine::SEL_CallFuncO selector) {
    // setRequest comes first because normalTransfer is then handed the completion, tag and request
    // held in members.
    setRequest(target, selector, 0, "uGetCollectionNotification", callfuncO_selector(CollectionController::onCompleted), "uGetCollectionNotification_0",
               StartupRequest::make("collection", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void CollectionController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}
