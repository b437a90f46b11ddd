#pragma once
// Progress of the partial tutorials (u_parts_tutorial): one row per tutorial with its checkpoint.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

class PartsTutorial : public StorageModel {
    VOSK_MODEL_ACCESSOR(PartsTutorial)

public:
    PartsTutorial();
    ~PartsTutorial() override;
};
