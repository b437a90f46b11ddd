/*
 * Copies the navigator comment rows from the local model into a new array for the caller.
 */
#include "controller/NaviCommentController.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/ModelContainer.h"
#include "model/NaviComment.h"

// Holds the model until the destructor gives it back; getProperties takes and returns an instance
// of its own.
NaviCommentController::NaviCommentController() { NaviComment::getInstance(); }

NaviCommentController::~NaviCommentController() { NaviComment::destroyInstance(); }

// Without a list the array is empty, not null.
engine::Array* NaviCommentController::getProperties() {
    engine::Array* rows = engine::Array::create();
    NaviComment* model = NaviComment::getInstance();
    if (ModelContainer* list = model->getList()) {
        unsigned int n = list->count();
        for (unsigned int i = 0; i < n; ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i, false));
            if (!row) break;
            rows->addObject(row);
        }
    }
    NaviComment::destroyInstance();
    return rows;
}
