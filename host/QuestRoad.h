#pragma once
// A returning player's quest, with taps only: from the title and the home screen to the quest map,
// the world page's area, the stage, a helper, the departure, the battle on its HUD (the cards in
// turn, a skill flicked once it is ready; when lost, the continue declined), each result screen
// with the figures it shows, and back to the map. Everything is found in the node tree by what it
// shows: the class of a screen's part, the names its layout gave, texts and button titles.
#include <string>
#include <vector>

#include "ScreenRoad.h"

class QuestRoad : public ScreenRoad {
public:
    struct Plan {
        std::string area;   // the area's name on the map
        std::string stage;  // the stage's name in the area
    };

    QuestRoad(Tap tap, Drag drag, Note note, Plan plan);

    // Back on the quest map after the results, no dialog over it, nothing under way.
    bool arrived() const override;
    // The battle began.
    bool departed() const { return m_departed; }
    // The battle's outcome as the battle left it: 1 won, -1 lost (the continue declined), 0 not
    // decided yet.
    int outcome() const { return m_outcome; }
    // The result screens shown after the battle, in order.
    const std::vector<std::string>& results() const { return m_results; }

private:
    void screenChanged(const std::string& left, const std::string& entered) override;

    // A dialog over the host scene takes its first button; true while one is up.
    bool dialog();
    // A leg's own touch on its screen (one for each screen object).
    void legTap(engine::Node* node, const std::string& what);
    void home(engine::Node* screen);
    void map(engine::Node* screen);
    void area(engine::Node* screen);
    void helpers(engine::Node* screen);
    void departure(engine::Node* screen);
    void battle(engine::Node* screen);
    void continueOffer(engine::Node* offer);
    // A result screen: its figures once it takes touches, then touches until it moves on.
    void result(engine::Node* screen, const std::vector<std::string>& figures,
                const std::vector<std::string>& counted = {});
    void unitDetail(engine::Node* screen);
    void friendRequest(engine::Node* screen);
    // One line of the labels below screen that its layout named so, in that order, and of the
    // number of shown parts named each counted stem and a number.
    void noteFigures(engine::Node* screen, const std::vector<std::string>& members,
                     const std::vector<std::string>& counted);

    Plan m_plan;
    bool m_tapped = false;  // the current screen's leg has made its touch
    int m_dialogTaps = 0;   // touches on dialogs over the current screen
    int m_resultTaps = 0;   // touches on the current result screen
    bool m_departed = false;
    int m_outcome = 0;
    std::vector<std::string> m_results;
};
