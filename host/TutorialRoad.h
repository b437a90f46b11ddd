#pragma once
// The opening tutorial walked as a new player would, with taps only (and the name typed on the
// keyboard), from the title to the home screen.
#include <string>

#include "ScreenRoad.h"

class TutorialRoad : public ScreenRoad {
public:
    TutorialRoad(Tap tap, Drag drag, Note note, std::string playerName);

    // On the home screen with the tutorial finished.
    bool arrived() const override;

private:
    void screenChanged(const std::string& left, const std::string& entered) override;

    // The legs, one per screen, in the order the road meets them.
    void terms(engine::Node* screen);
    void nameEntry(engine::Node* screen);
    void story(engine::Node* screen);
    void battle(engine::Node* screen);
    // The battle tutorial's awaited HUD action: a summon, a skill flick or the level-up.
    void battleAction(engine::Node* battle, int tutorialId, int chapter);
    void drawPresentation(engine::Node* screen);
    void unitMenu(engine::Node* screen);
    void baseSelect(engine::Node* screen);
    void reinforce(engine::Node* screen);
    void materialSelect(engine::Node* screen);
    void questArea(engine::Node* screen);
    void helperChoice(engine::Node* screen);
    void departure(engine::Node* screen);
    void playerResult(engine::Node* screen);
    void unitResult(engine::Node* screen);
    void clearReward(engine::Node* screen);
    void drawList(engine::Node* screen);
    void rareDraw(engine::Node* screen);
    void team(engine::Node* screen);
    void teamOrganisation(engine::Node* screen);

    std::string m_name;
    int m_chapter = 0;  // the battle script's chapter last noted
};
