#pragma once
// Friend points, mirrored in the user property "friend_point".
#include "model/ModelAccessor.h"
#include "model/UserPointModel.h"

class PointFriend : public UserPointModel {
    VOSK_MODEL_ACCESSOR(PointFriend)
public:
    PointFriend() : UserPointModel("PointFriend", "friend_point") {}
    ~PointFriend() override = default;
};
