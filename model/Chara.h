#pragma once
// m_chara: per character-art values the battle needs when it places a unit.
#include "engine/base/Geometry.h"
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Dictionary;
}

class Chara : public StorageModel {
    VOSK_MODEL_ACCESSOR(Chara)
public:
    Chara();
    ~Chara() override;

    // Null when the table is empty or the id has no row.
    engine::Dictionary* getItemWithId(int charaId);
    // 1 when the row exists and its full_image_reversal is non-zero, else 0.
    int getFillImageReversal(int charaId);
    // (0, overhead_height); the zero point when the row or the value is missing.
    engine::Point getOverheadPosition(int charaId);
};
