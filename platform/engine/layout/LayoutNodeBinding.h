#pragma once
// What a layout's timeline manager does to scene nodes: reads and sets their position, scale,
// rotation, opacity, colour, visibility and displayed frame, calls the resolved handlers of
// callback points, and keeps a LayoutTimelineAction on the root while a sequence plays.
// Owned by its manager (adoptBinding). Skew and the split rotations are not modelled by the
// nodes and are left alone.
#include <map>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutAnimationBinding.h"
#include "engine/layout/LayoutResources.h"

namespace engine {

class LayoutAnimationManager;
class Scheduler;

class LayoutNodeBinding : public LayoutAnimationBinding {
public:
    // `containerSize` is what positions relative to the root's parent refer to.
    LayoutNodeBinding(LayoutAnimationManager* manager, const Size& containerSize);
    ~LayoutNodeBinding() override;

    // The handler of a callback point (`targetType` a LayoutNode::Target); the target is not
    // retained. A point without a handler does nothing.
    void setCallback(int targetType, const std::string& name, Object* target, SEL_CallFuncN selector);
    bool hasCallback(int targetType, const std::string& name) const;

    LayoutValue animatedValue(Object* node, const std::string& name, LayoutProperty::Type type) override;
    void setAnimatedValue(Object* node, const std::string& name, LayoutProperty::Type type,
                          const LayoutValue& value) override;
    Size parentSize(Object* node) override;
    void callback(const LayoutCallbackKeyframe& keyframe) override;
    void sequenceStarted() override;

private:
    class StageWatch;
    void drive();
    // Called each frame while a sequence waits for its root to come on stage.
    void watchStage(float dt);

    LayoutAnimationManager* m_manager;
    Size m_containerSize;
    std::map<std::pair<int, std::string>, std::pair<Object*, SEL_CallFuncN>> m_callbacks;
    LayoutResources m_resources;
    StageWatch* m_watch = nullptr;
    Scheduler* m_watchScheduler = nullptr;
};

}  // namespace engine
