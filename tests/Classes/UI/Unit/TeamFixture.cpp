/*
 * Fills six unit kinds, six owned units and the six pages of deck 1 before the server and the host
 * scene start, then drives the team screen by touch. Tests open the team first, then swipe it or
 * open a slot's screen.
 */
#include "Classes/UI/Unit/TeamFixture.h"

#include "UI/Unit/Team/TeamUnit.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Deck.h"

namespace unittest {

void TeamFixture::SetUp() {
    UnitFixture::SetUp();
    for (int k = 0; k < 6; ++k) kind(10 + k, "Kind" + std::to_string(k), 1 + k % 5, 1 + k % 5, 1);
    // Unit n is of kind 9 + n, so units 1 to 6 use the kinds 10 to 15 once each.
    for (int uid = 1; uid <= 6; ++uid) unit(uid, 9 + uid, uid, 0, uid <= 3);
    decks(1, {{1, 2, 3}, {4}, {5}, {6}, {1}, {2}});
    startServer();
    host = enter(2, 0);
}

N_UI::Team* TeamFixture::openTeam(int page) {
    auto* team = dynamic_cast<N_UI::Team*>(N_UI::loadCCB2(N_UI::Team::kLoaderInfo));
    EXPECT_NE(team, nullptr);
    if (!team) return nullptr;
    // A negative page skips initialize(), leaving the screen on the page it picks itself.
    if (page >= 0) team->initialize(page);
    host->pushLayer(team, true, true);
    waitFor([this, team] { return !host->getIsTransition() && host->_topLayer() == team; });
    settleHost();
    return team;
}

void TeamFixture::swipe(float dx) {
    engine::Point p(200, 150);
    press(p);
    const float step = dx < 0 ? -10.0f : 10.0f;
    float done = 0;
    // Moves ten points at a time with a shorter last step: 25 goes 10, 20, 25. The small tolerance
    // keeps a rounding remainder from prolonging the loop.
    while (std::abs(dx - done) > 0.001f) {
        float s = std::abs(dx - done) < 10.0f ? dx - done : step;
        done += s;
        move(engine::Point(p.x + done, p.y));
    }
    release(engine::Point(p.x + dx, p.y));
}

N_UI::TeamOrg2* TeamFixture::openOrg(N_UI::Team* team, int slot) {
    N_UI::TeamInfo* panel = team->panel(team->shownPage());
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    tap(centre(panel->slot(slot)));
    waitFor([this] { return !host->getIsTransition() && dynamic_cast<N_UI::TeamOrg2*>(host->_topLayer()); });
    settleHost();
    return dynamic_cast<N_UI::TeamOrg2*>(host->_topLayer());
}

std::string TeamFixture::deckValue(int deckId, const char* key) {
    Deck* deck = Deck::getInstance();
    engine::Dictionary* row = deck->getDeck(static_cast<unsigned int>(deckId));
    // Copied before the instance is given back, as the row belongs to the model.
    std::string value = row && row->valueForKey(key) ? row->valueForKey(key)->str() : "";
    Deck::destroyInstance();
    return value;
}

}  // namespace unittest
