#pragma once
// Base of all actions: something a node runs over time through the action manager.
#include "engine/base/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static const int kInvalidTag = -1;

    // An autoreleased copy that has not started.
    virtual Action* clone() const = 0;
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target) { m_originalTarget = m_target = target; }
    // Called by the manager when the action is done; the target link is dropped.
    virtual void stop() { m_target = nullptr; }
    // dt in seconds since the last step.
    virtual void step(float /*dt*/) {}
    // t from 0 to 1.
    virtual void update(float /*t*/) {}

    // True once the action the manager is stepping has been stopped from inside its own step
    // (a callback stopped it or removed its node): composites then run nothing more.
    static bool isStepAborted() { return s_stepAborted; }

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    friend class ActionManager;
    static bool s_stepAborted;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

}  // namespace engine
