#pragma once
// The opening tutorial walked as a new player would, with taps only (and the name typed on the
// keyboard): each frame the road looks at the screen shown and lets that screen's leg act once
// the screen is ready for a touch. A screen without a leg stops the road there.
#include <functional>
#include <string>

namespace engine {
class ControlButton;
class Node;
struct Point;
}  // namespace engine

class TutorialRoad {
public:
    // The first button below node with that title, or null.
    static engine::ControlButton* buttonTitled(engine::Node* node, const std::string& title);
    typedef std::function<void(const engine::Point&)> Tap;
    // A finger moved from one point to another and lifted (a card's skill flick).
    typedef std::function<void(const engine::Point&, const engine::Point&)> Drag;
    typedef std::function<void(const std::string&)> Note;

    TutorialRoad(Tap tap, Drag drag, Note note, std::string playerName);

    // The visible screen: the running scene's first layer, or the host scene's top screen; the
    // name is "Class" or "BaseScene / Class" ("" while a transition runs).
    static engine::Node* visibleScreen(std::string& name);

    // One frame's look at the screen shown.
    void step();
    // The screen the road last looked at ("" before the first look).
    const std::string& screen() const { return m_screen; }
    // Whether a leg serves the screen the road last looked at.
    bool served() const { return m_served; }
    // On the home screen with the tutorial finished.
    bool arrived() const;
    // Frames the current screen has shown without any leg acting on it.
    int idleFrames() const { return m_idle; }

private:
    typedef void (TutorialRoad::*Leg)(engine::Node* screen);
    struct Entry {
        const char* screen;  // the screen's class without its namespace
        Leg leg;
    };
    static const Entry kLegs[];

    // The legs, one per screen, in the order the road meets them.
    void title(engine::Node* screen);
    void terms(engine::Node* screen);
    void nameEntry(engine::Node* screen);
    void story(engine::Node* screen);
    void battle(engine::Node* screen);
    void battleExit(engine::Node* screen);
    void reportBattle();
    // The battle tutorial's awaited HUD action: a summon, a skill flick or the level-up.
    void battleAction(engine::Node* battle, int tutorialId, int chapter);
    void drawPresentation(engine::Node* screen);
    void unitReveal(engine::Node* screen);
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
    void home(engine::Node* screen);
    // A screen that goes on by itself (the splash, the downloads).
    void wait(engine::Node* screen);

    // No transition, no request under way, no loading animation, and the pause after the last
    // touch over.
    bool ready() const;
    void tapOn(engine::Node* node, const std::string& what);
    void tapScreen(const std::string& what);
    // The first button below node, or null.
    static engine::Node* firstButton(engine::Node* node);

    Tap m_tap;
    Drag m_drag;
    Note m_note;
    std::string m_name;
    std::string m_screen;
    engine::Node* m_current = nullptr;  // the screen object the legs' counts belong to
    bool m_served = false;
    bool m_inBattle = false;  // the current screen is a battle
    int m_wait = 0;     // frames before the next touch
    int m_touches = 0;  // touches made on the current screen object
    int m_idle = 0;
    unsigned int m_card = 0;  // the battle card touched next
    int m_scriptSteps = 0;    // the battle script's waits served by a touch
    int m_chapter = 0;        // the battle script's chapter last noted
};
