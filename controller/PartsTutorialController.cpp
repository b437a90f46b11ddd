#include "controller/PartsTutorialController.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/PartsTutorial.h"
#include "model/RowValue.h"
#include "services/HttpManagerResponse.h"

PartsTutorialController::PartsTutorialController() { PartsTutorial::getInstance(); }

PartsTutorialController::~PartsTutorialController() { PartsTutorial::destroyInstance(); }

bool PartsTutorialController::checkTutorial(std::string parts_tutorial_id, int checkpoint) {
    engine::Dictionary* row = PartsTutorial::getInstance()->getItem("parts_tutorial_id", parts_tutorial_id);
    const bool same = row && RowValue::intOf(row, "checkpoint") == checkpoint;
    PartsTutorial::destroyInstance();
    return same;
}

int PartsTutorialController::getCheckPoint(std::string parts_tutorial_id) {
    engine::Dictionary* row = PartsTutorial::getInstance()->getItem("parts_tutorial_id", parts_tutorial_id);
    const int checkpoint = row ? RowValue::intOf(row, "checkpoint") : 0;
    PartsTutorial::destroyInstance();
    return checkpoint;
}

bool PartsTutorialController::update(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_targetId), "parts_tutorial_id");
    params->setObject(engine::String::create(m_targetCheckPoint), "checkpoint");
    return sendRequest(target, selector, 1, kNotification, kTagPrefix, "partstutorial/update", params,
                       callfuncO_selector(PartsTutorialController::onCompleted));
}

void PartsTutorialController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    finishRequest(tag);
    if (!response || !response->getJson()) return;
    engine::Object* data = replyData(response);
    if (auto* d = dynamic_cast<engine::Dictionary*>(data)) {
        if (auto* row = dynamic_cast<engine::Dictionary*>(d->objectForKey("part_tutorial"))) {
            PartsTutorial* model = PartsTutorial::getInstance();
            keepColumns("u_parts_tutorial", row);
            model->addItem(row);
            model->save();
            PartsTutorial::destroyInstance();
        }
    }
    engine::Dictionary* result = engine::Dictionary::create();
    if (data) result->setObject(data, "data");
    result->setObject(engine::String::create("array"), "data-type");
    result->setObject(engine::String::create("OK"), "result");
    result->setObject(engine::String::create("1"), "tag");
    deliver(result);
}
