#pragma once
// What the server reports of the player's stamina fruits: properties "num" (held) and
// "expire_datetime" (local "YYYY-MM-DD hh:mm:ss" at which the held fruits expire).
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

class StaminaFruit : public StorageModel {
    VOSK_MODEL_ACCESSOR(StaminaFruit)
public:
    StaminaFruit();
    ~StaminaFruit() override;

    // The fruits held while they have not expired (an empty expiry never expires); 0 once the
    // expiry has passed or when it cannot be read.
    int getAvailableFruit();
};
