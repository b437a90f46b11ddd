#include "controller/ReinforcementController.h"

#include "engine/base/Array.h"
#include "model/Campaign.h"

ReinforcementController::ReinforcementController() { Campaign::getInstance(); }

ReinforcementController::~ReinforcementController() { Campaign::destroyInstance(); }

engine::Array* ReinforcementController::getOngoingCampaignInfo() {
    Campaign* campaign = Campaign::getInstance();
    engine::Array* rows = campaign->getCampaignInfoMix();
    Campaign::destroyInstance();
    return rows && rows->count() > 0 ? rows : nullptr;
}
