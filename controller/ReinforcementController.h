#pragma once
// The reinforcement controller. Least form: the running strengthening campaigns the unit menu
// shows; the strengthening issue completes it.
#include "services/ControllerBase.h"

namespace engine {
class Array;
}

class ReinforcementController : public ControllerBase {
public:
    ReinforcementController();
    ~ReinforcementController() override;

    // The campaigns of kinds 1 and 2 running now for this device, or null when none runs.
    engine::Array* getOngoingCampaignInfo();
};
