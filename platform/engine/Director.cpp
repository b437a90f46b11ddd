/*
 * Owns the engine's shared services and runs the frame. The instance is made on first use and
 * brings its scheduler, action manager, dispatchers and view with it; step() then drives them in a
 * fixed order, and the size and coordinate calls answer from the view.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {
Director* s_director = nullptr;
}

Director* Director::getInstance() {
    if (!s_director) s_director = new Director();
    return s_director;
}

void Director::resetInstance() {
    if (!s_director) return;
    Director* d = s_director;
    // Scenes go while s_director is still set, so teardown code that calls getInstance() gets this
    // director and not a new one.
    d->purgeScenes();
    s_director = nullptr;
    d->release();
}

Director::Director() {
    m_scheduler = new Scheduler();
    m_actionManager = new ActionManager();
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kPrioritySystem, false);
    m_touchDispatcher = new TouchDispatcher();
    m_keypadDispatcher = new KeypadDispatcher();
    m_glView = new GLView();
}

Director::~Director() {
    // The scheduler must drop its entry for the action manager before that is released; the
    // scheduler itself goes last.
    m_scheduler->unscheduleAllForTarget(m_actionManager);
    safeRelease(m_glView);
    safeRelease(m_touchDispatcher);
    safeRelease(m_keypadDispatcher);
    safeRelease(m_actionManager);
    safeRelease(m_scheduler);
}

Size Director::getWinSize() const { return m_glView->getDesignResolutionSize(); }
Size Director::getWinSizeInPixels() const { return getWinSize() * m_contentScaleFactor; }
Size Director::getVisibleSize() const { return m_glView->getVisibleSize(); }
Point Director::getVisibleOrigin() const { return m_glView->getVisibleOrigin(); }
// The flip is its own inverse, so convertToUI is the same: at height 320, y 20 becomes 300 and
// back.
Point Director::convertToGL(const Point& p) const { return Point(p.x, getWinSize().height - p.y); }
Point Director::convertToUI(const Point& p) const { return Point(p.x, getWinSize().height - p.y); }

void Director::setContentScaleFactor(float f) { if (f > 0) m_contentScaleFactor = f; }
void Director::setAnimationInterval(double s) { if (s > 0) m_animationInterval = s; }

void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }

void Director::step(float dt) {
    // Pausing skips only this; scene changes, drawing and the pool drain go on.
    if (!m_paused) m_scheduler->update(dt);
    if (m_purgeRequested) {
        // Cleared first, so a request made during the purge holds for the next frame.
        m_purgeRequested = false;
        purgeScenes();
    }
    if (m_nextScene) setNextScene();
    if (m_runningScene) m_runningScene->visit();
    AutoreleasePool::current()->drain();
    ++m_totalFrames;
}

void Director::runFrames(int frames) {
    // Fixed steps without waiting: 60 frames at 1/60 advance about one second.
    for (int i = 0; i < frames; ++i) step(static_cast<float>(m_animationInterval));
}

}  // namespace engine
