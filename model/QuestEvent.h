#pragma once
// The event quests the player can enter (u_quest_event) joined with the event masters, and the
// end of an event's current opening.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class QuestEvent : public StorageModel {
    VOSK_MODEL_ACCESSOR(QuestEvent)

public:
    QuestEvent();
    ~QuestEvent() override;

    void mergeSql(const std::string& prefix, std::string& sql) override;

    // end_datetime of the event's first opening that holds now; empty when none does.
    std::string endDatetime(const std::string& eventId);
    // Runs a SELECT text of the caller's own (fixed text only); autoreleased rows.
    engine::Array* selfQuery(const std::string& sql);
};
