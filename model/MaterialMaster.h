#pragma once
// The material masters (m_recipe_material), used to name materials by id.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

class MaterialMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(MaterialMaster)

public:
    MaterialMaster();
    ~MaterialMaster() override;
};
