#pragma once
// The master of mission orders (m_mission_order); the mission list takes its row count.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

class Mission : public StorageModel {
    VOSK_MODEL_ACCESSOR(Mission)
public:
    Mission() { bindMasterTable("m_mission_order", "order_id"); }
    ~Mission() override = default;
};
