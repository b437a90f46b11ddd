#pragma once
// Village points, mirrored in the user property "village_point".
#include "model/ModelAccessor.h"
#include "model/UserPointModel.h"

class PointVillage : public UserPointModel {
    VOSK_MODEL_ACCESSOR(PointVillage)
public:
    PointVillage() : UserPointModel(nullptr, "village_point") {}
    ~PointVillage() override = default;
};
