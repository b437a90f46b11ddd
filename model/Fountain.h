#pragma once
// The fountain masters (m_fountain) with their per-level texts (m_fountain_level).
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Fountain : public StorageModel {
    VOSK_MODEL_ACCESSOR(Fountain)

public:
    Fountain();
    ~Fountain() override;

    engine::Array* getAllList();
    engine::Dictionary* getRecord(const std::string& fountainId);
    // The first fountain of that kind in table order.
    engine::Dictionary* getRecordType(const std::string& fountainType);
    // The fountain joined with its row for the level; null when it has none.
    engine::Dictionary* getLevelUpInfo(const std::string& fountainId, const std::string& level);
};
