#pragma once
// The stories of the areas (m_quest_story): the opening story (type 1) and the closing story
// (type 2) of each area.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class StoryMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(StoryMaster)

public:
    StoryMaster();
    ~StoryMaster() override;

    // The story number of the area for the type; 0 when there is none or more than one.
    int getStoryId(const std::string& areaId, const std::string& storyType);
    // Runs a SELECT text of the caller's own (fixed text only); the caller releases the array.
    engine::Array* selfQuery(const std::string& sql);
};
