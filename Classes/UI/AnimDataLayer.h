#pragma once
// A screen whose transitions are its layout's own timelines "Enter" and "Exit" instead of the
// slides; a layout without one of them finishes that transition at once. The back screen and
// back gradient (bound by the screens from "bgScreen" and "bgGradie") are hidden meanwhile.
#include "UI/DataLayer.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"

namespace engine {
class LayoutAnimationManager;
}

namespace N_UI {

class AnimDataLayer : public DataLayer, public engine::LayoutAnimationManagerDelegate {
public:
    AnimDataLayer() = default;
    ~AnimDataLayer() override;

    // True right after a transition timeline ended, false after any other.
    static bool sIsTrans;
    static bool isTransAnim() { return sIsTrans; }

    // The layout root's timeline manager, taken when the layer enters the stage.
    engine::LayoutAnimationManager* animMgr() const { return m_animMgr; }

    void enterTransStarted() override;
    void enterTransFinished() override;
    void exitTransStarted() override;
    void exitTransFinished() override;
    // The timeline-end callback. A screen with timelines of its own calls this first and then
    // handles the name itself only while isTransAnim() is false.
    void completedAnimationSequenceNamed(const char* name) override;

    void onEnter() override;
    void onExit() override;

protected:
    // Retained; set by the screens' member binding.
    engine::Node* m_bgScreen = nullptr;
    engine::Node* m_bgGradie = nullptr;
    engine::Node* m_viewTitle = nullptr;
    engine::Node* m_prevBtn = nullptr;

private:
    void setBackVisible(bool visible);
    // Runs the timeline unless it runs already; false when the layout has none to run.
    bool playTransition(const char* name);

    engine::LayoutAnimationManager* m_animMgr = nullptr;
};

}  // namespace N_UI
