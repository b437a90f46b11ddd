#pragma once
// The upgrade building masters (m_upgrade): energy cap, energy recovery and gate hit points.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Upgrade : public StorageModel {
    VOSK_MODEL_ACCESSOR(Upgrade)

public:
    Upgrade();
    ~Upgrade() override;

    engine::Array* getAllList();
    engine::Dictionary* getRecord(const std::string& upgradeId);
};
