#pragma once
// The opened quest worlds (u_quest_world) joined with their masters, and the world page the
// quest map shows (in memory only).
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class QuestWorld : public StorageModel {
    VOSK_MODEL_ACCESSOR(QuestWorld)

public:
    QuestWorld();
    ~QuestWorld() override;

    void mergeSql(const std::string& prefix, std::string& sql) override;
    virtual int getCurrentWorldId() const;
    virtual void setCurrentWorldId(int worldId);

    // Adds a row (world_clear "0") for each newly opened world id.
    void unlockWorld(engine::Array* ids);

private:
    int m_currentWorldId = 0;
};
