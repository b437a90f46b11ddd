#pragma once
// The lottery master m_gacha and the featured-unit pictures a lottery shows now (m_gacha_image).
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class Gacha : public StorageModel {
    VOSK_MODEL_ACCESSOR(Gacha)
public:
    Gacha();
    ~Gacha() override;

    // The lottery's pictures current now (end date included), by gacha_image_id, at most limit.
    engine::Array* getGachaImageInfo(std::string gachaId, std::string limit);
};
