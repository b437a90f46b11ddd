#pragma once
// What the village tour asks of its host: wait for the player's action, and spotlight a building.
#include "UI/Village/VillageView.h"

namespace N_UI {

class VillageTutorialPartsDelegate {
public:
    virtual ~VillageTutorialPartsDelegate() = default;
    // The current step waits for the player's action on the host, which then advances the tour.
    virtual void waitTutorialParts() = 0;
    // kNone clears the highlights.
    virtual void showTutorialSpotlight(VillageView::ePressedType type) = 0;
};

}  // namespace N_UI
