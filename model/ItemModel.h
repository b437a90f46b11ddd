#pragma once
// An in-memory list the trade and transfer controllers keep and clear.
#include "model/Model.h"
#include "model/ModelAccessor.h"

class ItemModel : public Model {
    VOSK_MODEL_ACCESSOR(ItemModel)
public:
    ItemModel() = default;
    ~ItemModel() override = default;
};
