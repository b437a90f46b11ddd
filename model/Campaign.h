#pragma once
// The campaigns running now (m_campaign with m_campaign_quest and m_quest_area): kinds 1 and 2
// apply to unit strengthening, 3 to 9 to quests.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class Campaign : public StorageModel {
    VOSK_MODEL_ACCESSOR(Campaign)

public:
    Campaign();
    ~Campaign() override;

    // Strengthening campaigns valid now for this device.
    engine::Array* getCampaignInfoMix();
    // Quest campaigns valid now on the areas of the world (one row per campaign and area).
    engine::Array* getCampaignListWorld(const std::string& worldId);
    engine::Array* getCampaignAreaId(const std::string& areaId);
    // Quest campaigns valid now on the event; mana campaigns (kind 9) never apply to events.
    engine::Array* getCampaignEventId(const std::string& eventId);
};
