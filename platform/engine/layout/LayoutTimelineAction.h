#pragma once
// Steps a layout's timeline manager with the frames of the root it runs on, for as long as a
// sequence plays; being an action of the root, it pauses with the root and stops at its clean-up.
#include "engine/actions/Action.h"

namespace engine {

class LayoutAnimationManager;

class LayoutTimelineAction : public Action {
public:
    static const int kTag = 0x4C617954;

    // The manager is retained.
    static LayoutTimelineAction* create(LayoutAnimationManager* manager);
    ~LayoutTimelineAction() override;

    Action* clone() const override { return create(m_manager); }
    bool isDone() const override;
    void step(float dt) override;

private:
    explicit LayoutTimelineAction(LayoutAnimationManager* manager);
    LayoutAnimationManager* m_manager;
};

}  // namespace engine
