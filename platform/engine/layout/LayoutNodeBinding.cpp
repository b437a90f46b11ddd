/*
 * Connects a layout's animation manager to scene nodes: it moves values between LayoutValue slots
 * and node setters, calls the callback handlers and gets the timeline going. When a sequence
 * starts, a root already on stage gets its LayoutTimelineAction at once. Otherwise a StageWatch
 * polls every frame until the root runs, attaches the action and then removes itself. The manager
 * and the callback targets are held as plain pointers, so they must stay alive while the binding
 * can use them.
 */
#include "engine/layout/LayoutNodeBinding.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/base/Scheduler.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutNode.h"
#include "engine/layout/LayoutTimelineAction.h"

namespace engine {

// The per-frame check while a root that is not on stage has a sequence to play. An update
// target, so not retained by the scheduler: the binding unschedules it before it goes.
class LayoutNodeBinding::StageWatch : public Object {
public:
    explicit StageWatch(LayoutNodeBinding* binding) : m_binding(binding) {}
    void update(float dt) override { m_binding->watchStage(dt); }

private:
    LayoutNodeBinding* m_binding;
};

namespace {

// Clamps before narrowing, since a plain cast would wrap: 300 would become 44 and -5 would become
// 251.
unsigned char channel(int v) { return static_cast<unsigned char>(std::min(255, std::max(0, v))); }

}  // namespace

LayoutNodeBinding::LayoutNodeBinding(LayoutAnimationManager* manager, const Size& containerSize)
    : m_manager(manager), m_containerSize(containerSize) {}

// A watch still waiting points back at this binding, so it must leave the scheduler first. Both
// pointers are set together in sequenceStarted and dropped together in watchStage, so testing one
// is enough.
LayoutNodeBinding::~LayoutNodeBinding() {
    if (m_watch) {
        m_watchScheduler->unscheduleUpdateForTarget(m_watch);
        m_watch->release();
        m_watchScheduler->release();
    }
}

// A second call for the same target type and name replaces the handler. A null target also stores
// a null selector, which makes hasCallback false and callback do nothing.
void LayoutNodeBinding::setCallback(int targetType, const std::string& name, Object* target, SEL_CallFuncN selector) {
    m_callbacks[{targetType, name}] = {target, target ? selector : nullptr};
}

bool LayoutNodeBinding::hasCallback(int targetType, const std::string& name) const {
    auto it = m_callbacks.find({targetType, name});
    return it != m_callbacks.end() && it->second.second;
}

// Type and name must both match; any other pair gives a default value. The slots are those
// setAnimatedValue reads, so a value taken here can be set back, and a new property has to be
// added to both.
LayoutValue LayoutNodeBinding::animatedValue(Object* object, const std::string& name, LayoutProperty::Type type) {
    LayoutValue v;
    Node* node = dynamic_cast<Node*>(object);
    if (!node) return v;
    RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(node);
    if (type == LayoutProperty::kPosition && name == "position") {
        v.floats[0] = node->getPositionX();
        v.floats[1] = node->getPositionY();
    } else if (type == LayoutProperty::kScaleLock && name == "scale") {
        v.floats[0] = node->getScaleX();
        v.floats[1] = node->getScaleY();
    } else if (type == LayoutProperty::kDegrees && name == "rotation") {
        v.floats[0] = node->getRotation();
    } else if (type == LayoutProperty::kByte && name == "opacity" && rgba) {
        v.ints[0] = rgba->getOpacity();
    } else if (type == LayoutProperty::kColor3 && name == "color" && rgba) {
        const Color3B& c = rgba->getColor();
        v.ints[0] = c.r;
        v.ints[1] = c.g;
        v.ints[2] = c.b;
    } else if (type == LayoutProperty::kCheck && name == "visible") {
        v.ints[0] = node->isVisible() ? 1 : 0;
    }
    // A displayed frame has no name to give back: an empty one, which setting ignores.
    return v;
}

void LayoutNodeBinding::setAnimatedValue(Object* object, const std::string& name, LayoutProperty::Type type,
                                         const LayoutValue& v) {
    Node* node = dynamic_cast<Node*>(object);
    if (!node) return;
    RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(node);
    if (type == LayoutProperty::kPosition && name == "position") {
        node->setPosition(Point(v.floats[0], v.floats[1]));
    } else if (type == LayoutProperty::kScaleLock && name == "scale") {
        node->setScaleX(v.floats[0]);
        node->setScaleY(v.floats[1]);
    } else if (type == LayoutProperty::kDegrees && name == "rotation") {
        node->setRotation(v.floats[0]);
    } else if (type == LayoutProperty::kByte && name == "opacity" && rgba) {
        rgba->setOpacity(channel(v.ints[0]));
    } else if (type == LayoutProperty::kColor3 && name == "color" && rgba) {
        rgba->setColor(Color3B(channel(v.ints[0]), channel(v.ints[1]), channel(v.ints[2])));
    } else if (type == LayoutProperty::kCheck && name == "visible") {
        node->setVisible(v.ints[0] != 0);
    } else if (type == LayoutProperty::kSpriteFrame && name == "displayFrame") {
        Sprite* sprite = dynamic_cast<Sprite*>(node);
        // A node that is not a sprite, or a frame that is not found, leaves the display as it was.
        SpriteFrame* frame = sprite ? m_resources.spriteFrame(v.strings[0], v.strings[1]) : nullptr;
        if (frame) sprite->setDisplayFrame(frame);
    }
}

// For the root the parent is not asked, even when it has one: the size given at construction
// counts.
Size LayoutNodeBinding::parentSize(Object* object) {
    Node* node = dynamic_cast<Node*>(object);
    if (!node || node == m_manager->getRootNode() || !node->getParent()) return m_containerSize;
    return node->getParent()->getContentSize();
}

// The handler receives the root node, or null when the manager's root is not a Node.
void LayoutNodeBinding::callback(const LayoutCallbackKeyframe& keyframe) {
    auto it = m_callbacks.find({keyframe.target, keyframe.name});
    if (it == m_callbacks.end() || !it->second.first || !it->second.second) return;
    Object* target = it->second.first;
    SEL_CallFuncN selector = it->second.second;
    (target->*selector)(dynamic_cast<Node*>(m_manager->getRootNode()));
}

void LayoutNodeBinding::sequenceStarted() {
    Node* root = dynamic_cast<Node*>(m_manager->getRootNode());
    if (!root) return;
    if (root->isRunning()) {
        drive();
        return;
    }
    // One watch is enough: a sequence started while another waits is picked up by the same watch.
    if (m_watch) return;
    m_watchScheduler = Director::getInstance()->getScheduler();
    if (!m_watchScheduler) return;
    // Keeps the scheduler alive until the watch has been unscheduled from it.
    m_watchScheduler->retain();
    m_watch = new StageWatch(this);
    m_watchScheduler->scheduleUpdateForTarget(m_watch, 0, false);
}

// The tag check allows one timeline action per root; a second would step the same manager twice a
// frame.
void LayoutNodeBinding::drive() {
    Node* root = dynamic_cast<Node*>(m_manager->getRootNode());
    if (root && !root->getActionByTag(LayoutTimelineAction::kTag)) root->runAction(LayoutTimelineAction::create(m_manager));
}

void LayoutNodeBinding::watchStage(float dt) {
    Node* root = dynamic_cast<Node*>(m_manager->getRootNode());
    if (root && !root->isRunning()) return;
    // The manager owns this binding, and a handler called during update may drop the last other
    // reference to it. This reference keeps both alive until the end.
    m_manager->retain();
    // If the sequence stopped while waiting, no action is attached, but the watch still ends.
    if (root && m_manager->getRunningSequenceName() && !root->getActionByTag(LayoutTimelineAction::kTag)) {
        // The action steps from the next frame; this frame, on stage already, counts too.
        drive();
        m_manager->update(dt);
    }
    // Done waiting. The watch is inside its own update, which touches nothing after this call.
    m_watchScheduler->unscheduleUpdateForTarget(m_watch);
    safeRelease(m_watch);
    safeRelease(m_watchScheduler);
    // May destroy the manager and this binding with it, so no member may be used after this.
    m_manager->release();
}

}  // namespace engine
