#include "controller/CollectionController.h"

#include "model/Collection.h"

CollectionController::CollectionController() { Collection::getInstance(); }

CollectionController::~CollectionController() { Collection::destroyInstance(); }
