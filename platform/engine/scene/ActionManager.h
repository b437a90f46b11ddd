#pragma once
// Runs the actions of every target once per frame. The director registers it with the scheduler
// ahead of every other update, so actions advance by the scaled frame time.
#include <cstddef>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/PointerMap.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Object {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // The target is retained while it has actions, so a node removed without clean-up stays
    // valid for its running actions.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Object* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Object* target);
    Action* getActionByTag(int tag, Object* target) const;
    unsigned int numberOfRunningActionsInTarget(Object* target) const;
    // A node adds its actions paused while it is off stage; pausing a target without actions does nothing.
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;
    // Total of running actions (tests, benchmarks).
    unsigned int numberOfRunningActions() const;

    void update(float dt) override;

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null slots are removed actions waiting for compaction
        unsigned int live = 0;
        bool paused = false;
        bool holes = false;  // a null slot waits in actions
    };
    Element* find(Object* target) const;
    void removeSlot(Element* e, size_t index);
    void compact();

    std::vector<Element*> m_elements;
    PointerMap<Element*> m_index;
    bool m_updating = false;
    bool m_dirty = false;
};

}  // namespace engine
