#pragma once
// An in-memory list the trade and transfer controllers keep and clear.
#include "model/Model.h"
#include "model/ModelAccessor.h"

class UnitItemModel : public Model {
    VOSK_MODEL_ACCESSOR(UnitItemModel)
public:
    UnitItemModel() = default;
    ~UnitItemModel() override = default;
};
