#pragma once
// The unit book's controller; its requests come with the unit book. Holds the collection model.
#include "services/ControllerBase.h"

class CollectionController : public ControllerBase {
public:
    CollectionController();
    ~CollectionController() override;
};
