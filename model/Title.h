#pragma once
// m_colosseum_title: the arena title held from a point total on (colosseum_point), the next one
// and the names. Point totals are decimal texts.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Dictionary;
}

class Title : public StorageModel {
    VOSK_MODEL_ACCESSOR(Title)
public:
    Title();
    ~Title() override;

    // The name of the title held with the total; "" below every threshold.
    std::string titleWithPoint(std::string point);
    // Its title_id; 0 below every threshold.
    int titleIdWithPoint(std::string point);
    // Its row; null below every threshold.
    engine::Dictionary* titleDicWithPoint(std::string point);
    // The row of the next title above the total; null at the highest.
    engine::Dictionary* nextTitle(std::string point);
    // The name of the title with that id; "" when none.
    std::string getTitleName(std::string titleId);
    // The greatest threshold; 0 for an empty table.
    int maxPoint();
};
