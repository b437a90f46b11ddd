#pragma once
// Team-screen tests: six units of six kinds, six decks, the stand-in server, and the team pages
// pushed over the unit menu.
#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/Team/TeamOrg2.h"

namespace unittest {

class TeamFixture : public UnitFixture {
protected:
    void SetUp() override;
    // The team pages pushed over the unit menu (page: initialize's argument, -1 for none).
    N_UI::Team* openTeam(int page = -1);
    // A swipe on the pages' body by dx points (steps of at most 10 points).
    void swipe(float dx);
    // The organisation screen opened by a tap on slot `slot` of the shown panel.
    N_UI::TeamOrg2* openOrg(N_UI::Team* team, int slot = 0);
    // The deck row of the model.
    std::string deckValue(int deckId, const char* key);
    N_UI::BaseScene* host = nullptr;
};

}  // namespace unittest
