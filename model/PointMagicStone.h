#pragma once
// Magic stones, mirrored in the user property "magic_stone_num".
#include "model/ModelAccessor.h"
#include "model/UserPointModel.h"

class PointMagicStone : public UserPointModel {
    VOSK_MODEL_ACCESSOR(PointMagicStone)
public:
    PointMagicStone() : UserPointModel("", "magic_stone_num") {}
    ~PointMagicStone() override = default;
};
