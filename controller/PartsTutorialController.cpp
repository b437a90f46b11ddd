/*
 * Loads the parts tutorial progress from the server, answers questions about it from the local
 * model, and reports new checkpoints. load and info end in onCompleted, which posts the converted
 * reply; update ends in onUpdateCompleted, which first stores the returned row in the model and
 * then posts. Both requests share the base class's request members, so m_notificationName is that
 * of the latest request. update sends m_targetId and m_targetCheckPoint, which must be set before
 * it is called.
 */
#include "controller/PartsTutorialController.h"

#include "controller/RequestController.h"
#include "controller/StartupRequest.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/PartsTutorial.h"
#include "model/RowValue.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

PartsTutorialController::PartsTutorialController() { PartsTutorial::getInstance(); }

PartsTutorialController::~PartsTutorialController() { PartsTutorial::destroyInstance(); }

bool PartsTutorialController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return info(target, selector);
}

bool PartsTutorialController::info(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "PartsTutorialNotification", callfuncO_selector(PartsTutorialController::onCompleted), "PartsTutorialComplete_0",
               StartupRequest::make("partstutorial", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void PartsTutorialController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}

// True only for an exact match, not for a checkpoint already passed: with 3 stored, asking for 3
// gives true and asking for 2 gives false. A tutorial without a row gives false even for 0.
bool PartsTutorialController::checkTutorial(std::string parts_tutorial_id, int checkpoint) {
    engine::Dictionary* row = PartsTutorial::getInstance()->getItem("parts_tutorial_id", parts_tutorial_id);
    // The row is evaluated before destroyInstance, so nothing is read from the model after it is
    // given back.
    const bool same = row && RowValue::intOf(row, "checkpoint") == checkpoint;
    PartsTutorial::destroyInstance();
    return same;
}

int PartsTutorialController::getCheckPoint(std::string parts_tutorial_id) {
    engine::Dictionary* row = PartsTutorial::getInstance()->getItem("parts_tutorial_id", parts_tutorial_id);
    // A tutorial without a row counts as checkpoint 0, so the result does not tell a missing row
    // from a stored 0.
    const int checkpoint = row ? RowValue::intOf(row, "checkpoint") : 0;
    PartsTutorial::destroyInstance();
    return checkpoint;
}

bool PartsTutorialController::update(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_targetId), "parts_tutorial_id");
    params->setObject(engine::String::create(m_targetCheckPoint), "checkpoint");
    return sendKind(target, selector, 1, kNotification, callfuncO_selector(PartsTutorialController::onUpdateCompleted),
                    kTagPrefix, "partstutorial/update", params);
}

void PartsTutorialController::onUpdateCompleted(engine::Object* answer) {
    releaseRequest();
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    // Without a JSON body there is nothing to convert, so the method ends here and posts nothing.
    if (!response || !response->getJson()) return;
    engine::Object* data = RequestController::convertMember(response->getJson(), "data");
    if (auto* d = dynamic_cast<engine::Dictionary*>(data)) {
        if (auto* row = dynamic_cast<engine::Dictionary*>(d->objectForKey("part_tutorial"))) {
            // The row is cut to the table's columns before it enters the model, because save
            // follows directly.
            RequestController::keepColumns("u_parts_tutorial", row);
            PartsTutorial* model = PartsTutorial::getInstance();
            model->addItem(row);
            model->save();
            PartsTutorial::destroyInstance();
        }
    }
    engine::Dictionary* result = engine::Dictionary::create();
    // "data" is the whole converted member, holding the same row object that keepColumns has
    // already cut, so listeners see the row as it was given to the model.
    if (data) result->setObject(data, "data");
    result->setObject(engine::String::create("array"), "data-type");
    result->setObject(engine::String::create("OK"), "result");
    result->setObject(engine::String::create("1"), "tag");
    postNotification(m_notificationName.c_str(), result);
}
