#pragma once
// A road through the app driven by taps only: each frame it looks at the screen shown and lets
// that screen's leg act once the screen is ready for a touch. A screen without a leg stops the
// road there. The legs are the roads' own; what they share (finding what to touch in the node
// tree, the pacing of touches, the battle's cards) lives here.
#include <functional>
#include <map>
#include <string>

namespace engine {
class ControlButton;
class Node;
struct Point;
}  // namespace engine

namespace voskbattle {
class BattleMain;
}

class ScreenRoad {
public:
    typedef std::function<void(const engine::Point&)> Tap;
    // A finger moved from one point to another and lifted (a card's skill flick).
    typedef std::function<void(const engine::Point&, const engine::Point&)> Drag;
    typedef std::function<void(const std::string&)> Note;

    ScreenRoad(Tap tap, Drag drag, Note note);
    virtual ~ScreenRoad() = default;

    // The visible screen: the running scene's first layer, or the host scene's top screen; the
    // name is "Class" or "BaseScene / Class" ("" while a transition runs).
    static engine::Node* visibleScreen(std::string& name);
    // The first button below node with that title, or null.
    static engine::ControlButton* buttonTitled(engine::Node* node, const std::string& title);
    // The same among the buttons shown (the node and each of its parents visible) and enabled.
    static engine::ControlButton* shownButtonTitled(engine::Node* node, const std::string& title);
    // The first button below node that is shown below it and enabled, with that title when one is
    // given; null when none is.
    static engine::ControlButton* shownButtonBelow(engine::Node* node, const std::string* title = nullptr);
    // The first node below root of that class (without its namespace) that is shown, or null.
    static engine::Node* shownNodeOf(engine::Node* root, const std::string& cls);
    // The text of the shown label below root that its layout named so ("" when none).
    static std::string labelNamed(engine::Node* root, const std::string& member);
    static engine::Point centreOf(engine::Node* node);
    // Shown, and a layer among it takes touches.
    static bool touchable(engine::Node* node);
    // Nothing on the wire, no scene on its way, and the host neither changing screens nor loading.
    static bool atRest();

    // One frame's look at the screen shown.
    void step();
    // The screen the road last looked at ("" before the first look).
    const std::string& screen() const { return m_screen; }
    // Whether a leg serves the screen the road last looked at.
    bool served() const { return m_served; }
    // Frames the current screen has shown without any leg acting on it.
    int idleFrames() const { return m_idle; }
    // At the road's end.
    virtual bool arrived() const = 0;

protected:
    // Frames between two touches: the screens' own animations of a touch end well within it.
    static constexpr int kPause = 20;
    // Frames between two touches on the battle's cards.
    static constexpr int kCardPause = 12;

    typedef std::function<void(engine::Node* screen)> Leg;
    // The leg of the screens of that class (without its namespace).
    void addLeg(const std::string& screen, Leg leg);
    // A new screen object is shown (entered, its class), the old one (left, its name) has gone.
    virtual void screenChanged(const std::string& /*left*/, const std::string& /*entered*/) {}

    // No transition, no request under way, no loading animation, and the pause after the last
    // touch over.
    bool ready() const;
    void tapOn(engine::Node* node, const std::string& what);
    void tapScreen(const std::string& what);
    // The first button below node, or null.
    static engine::Node* firstButton(engine::Node* node);

    // The shared legs: the title (tapped once it takes touches) and a screen that goes on by itself.
    void title(engine::Node* screen);
    void wait(engine::Node*) {}
    // A drawn or given unit's reveal: touches until it moves on.
    void unitReveal(engine::Node* screen);

    // The battle's cards, each in turn; one the energy cannot pay yet, or a script keeps locked,
    // ignores the touch.
    void touchNextCard(voskbattle::BattleMain* battle);
    // A flick up on the first shown card whose skill is ready; false when none is.
    bool flickReadySkill(voskbattle::BattleMain* battle);
    // The battle's card node that takes a touch.
    static engine::Node* cardPicture(engine::Node* card);
    // The outcome of the battle just left, with its touches and clear time.
    void reportBattle();

    Tap m_tap;
    Drag m_drag;
    Note m_note;
    int m_wait = 0;     // frames before the next touch
    int m_touches = 0;  // touches made on the current screen object
    int m_scriptSteps = 0;  // the battle script's waits served by a touch
    int m_skills = 0;       // skill flicks in the current battle

private:
    std::map<std::string, Leg> m_legs;
    std::string m_screen;
    engine::Node* m_current = nullptr;  // the screen object the legs' counts belong to
    bool m_served = false;
    bool m_inBattle = false;  // the current screen is a battle
    int m_idle = 0;
    unsigned int m_card = 0;  // the battle card touched next, from the first in each battle
};
