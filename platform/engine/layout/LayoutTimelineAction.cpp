/*
 * Ties a layout's timeline to the action system: each step passes the frame time to the manager,
 * and the action is done once the manager names no running sequence.
 */
#include "engine/layout/LayoutTimelineAction.h"

#include "engine/layout/LayoutAnimationManager.h"

namespace engine {

LayoutTimelineAction::LayoutTimelineAction(LayoutAnimationManager* manager) : m_manager(manager) {
    // Keeps the manager alive until the destructor releases it.
    if (m_manager) m_manager->retain();
    setTag(kTag);
}

LayoutTimelineAction::~LayoutTimelineAction() { safeRelease(m_manager); }

LayoutTimelineAction* LayoutTimelineAction::create(LayoutAnimationManager* manager) {
    auto* a = new LayoutTimelineAction(manager);
    a->autorelease();
    return a;
}

bool LayoutTimelineAction::isDone() const { return !m_manager || !m_manager->getRunningSequenceName(); }

void LayoutTimelineAction::step(float dt) {
    if (m_manager) m_manager->update(dt);
}

}  // namespace engine
