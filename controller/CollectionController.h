#pragma once
// The unit book's controller; its requests come with the unit book. Holds the collection model.
#include "services/ControllerBase.h"

class CollectionController : public ControllerBase {
public:
    CollectionController();
    ~CollectionController() override;

    // The start-up load: getCollectionList.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "collection" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool getCollectionList(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
