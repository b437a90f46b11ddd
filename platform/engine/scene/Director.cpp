/*
 * Owns the scheduler, the action manager, the input dispatchers and the GL view, and drives them
 * one frame at a time. mainLoop(dt) is the single path for a frame; the other loop methods only
 * decide how often it runs and with which dt. Size and coordinate queries are answered from the GL
 * view, with the content scale factor applied for pixels. reset ends the scenes before it clears
 * the registrations and puts the action manager back into the scheduler, without which no action
 * would advance.
 */
#include "engine/scene/Director.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "engine/scene/ActionManager.h"
#include "engine/device/Accelerometer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/device/GLView.h"
#include "engine/draw/RenderState.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

namespace {
// A phone-sized frame until the host sets the real one.
const Size kDefaultFrameSize(640.f, 960.f);
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: worker threads post to its scheduler's queue until the process ends.
    static Director* s_director = new Director();
    return s_director;
}

// The action manager runs ahead of every other per-frame update.
const int kActionManagerPriority = INT_MIN;

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_touchDispatcher(new TouchDispatcher()),
      m_keypadDispatcher(new KeypadDispatcher()),
      m_accelerometer(new Accelerometer()),
      m_glView(new GLView()) {
    m_glView->setFrameSize(kDefaultFrameSize.width, kDefaultFrameSize.height);
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kActionManagerPriority, false);
}

// Scenes go first, while the scheduler, dispatchers and view they may still use exist. The action
// manager is unscheduled before either side is released.
Director::~Director() {
    purgeScenes();
    m_scheduler->unscheduleAllForTarget(m_actionManager);
    m_glView->release();
    m_keypadDispatcher->release();
    m_accelerometer->release();
    m_touchDispatcher->release();
    m_actionManager->release();
    m_scheduler->release();
}

void Director::setFrameSize(float width, float height) { m_glView->setFrameSize(width, height); }
Size Director::getFrameSize() const { return m_glView->getFrameSize(); }
Size Director::getWinSize() const { return m_glView->getDesignResolutionSize(); }
// A window of 480 by 320 points at factor 2 gives 960 by 640.
Size Director::getWinSizeInPixels() const { return getWinSize() * m_contentScaleFactor; }
Size Director::getVisibleSize() const { return m_glView->getVisibleSize(); }
Point Director::getVisibleOrigin() const { return m_glView->getVisibleOrigin(); }
// Flips y within the window height: at height 320, y 20 becomes 300. The same formula turns 300
// back into 20, so convertToUI is identical.
Point Director::convertToGL(const Point& p) const { return Point(p.x, getWinSize().height - p.y); }
Point Director::convertToUI(const Point& p) const { return Point(p.x, getWinSize().height - p.y); }

void Director::setOpenGLView(GLView* view) {
    if (!view) {
        log("Director: ignored a null GL view");
        return;
    }
    // Handing over the current view again changes no reference but still counts as set. A new view
    // is retained before the old one is released.
    if (view != m_glView) {
        view->retain();
        m_glView->release();
        m_glView = view;
    }
    m_glViewSet = true;
}

void Director::setContentScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(factor > 0.f)) {
        log("Director: ignored content scale factor %f", factor);
        return;
    }
    m_contentScaleFactor = factor;
}

void Director::mainLoop(float dt) {
    m_scheduler->beginFrame();
    // Runs outside the pause check, so posted functions such as socket events still arrive while
    // paused.
    m_scheduler->drainMainThreadQueue();
    if (!m_paused) m_scheduler->update(dt);
    if (m_purgeRequested) {
        // Cleared before the hook is called, so one request counts as one end. The hook runs once
        // the scenes are gone.
        m_purgeRequested = false;
        purgeScenes();
        ++m_endCount;
        if (m_endHook) m_endHook();
    }
    // Switching after the update and before the visit means the new scene is already walked in
    // this frame.
    if (m_nextScene) setNextScene();
    RenderState::getInstance()->beginFrame();
    if (m_runningScene) m_runningScene->visit();
    m_scheduler->endFrame();
    // Updated at the end, so code running inside a frame still reads the previous frame's delta
    // and totals.
    ++m_totalFrames;
    m_totalTime += dt;
    m_deltaTime = dt;
    // Last, so objects autoreleased during the frame stay valid until all its work is done.
    AutoreleasePool::current()->drain();
}

void Director::mainLoop() { mainLoop(static_cast<float>(m_animationInterval)); }

void Director::runFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) mainLoop(dt);
}

// The final check lets a condition met by the last frame count. With maxFrames 0 the condition is
// tested once and no frame runs.
bool Director::runUntil(const std::function<bool()>& cond, float dt, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        mainLoop(dt);
    }
    return cond();
}

// Counts in whole microseconds: at 1/60 s the interval is 16667, so if 5000 have passed it sleeps
// 11667. A frame that took 40000 is followed by no sleep and a dt of 0.04. The last frame may run
// past the budget.
void Director::runRealTime(double seconds) {
    const int64_t budget = std::llround(seconds * 1e6);
    int64_t spent = 0;
    int64_t last = Clock::micros();
    while (spent < budget) {
        // Read again for each frame, because a frame may change the animation interval.
        const int64_t interval = std::llround(m_animationInterval * 1e6);
        int64_t now = Clock::micros();
        if (now - last < interval) {
            std::this_thread::sleep_for(std::chrono::microseconds(interval - (now - last)));
            now = Clock::micros();
        }
        int64_t passed = now - last;
        // A clock that stands still (or steps back) must not stall the loop.
        if (passed <= 0) passed = interval;
        // Taken before the frame runs, so the frame's own duration counts towards the next dt.
        last = now;
        spent += passed;
        mainLoop(static_cast<float>(passed / 1e6));
    }
}

void Director::setAnimationInterval(double interval) {
    if (!(interval > 0.0)) {
        log("Director: ignored animation interval %f", interval);
        return;
    }
    m_animationInterval = interval;
}

void Director::reset() {
    purgeScenes();
    if (m_resetWatch) m_resetWatch();
    // Drops an end that was requested but not yet carried out, so it cannot fire on the next
    // frame.
    m_purgeRequested = false;
    m_glViewSet = false;
    m_endHook = nullptr;
    m_endCount = 0;
    m_animating = true;
    m_displayStats = false;
    m_glDefaultsSet = 0;
    m_actionManager->removeAllActions();
    m_touchDispatcher->removeAllDelegates();
    m_touchDispatcher->setDispatchEvents(true);
    m_keypadDispatcher->removeAllDelegates();
    m_accelerometer->reset();
    m_glView->reset();
    RenderState::getInstance()->reset();
    m_glView->setFrameSize(kDefaultFrameSize.width, kDefaultFrameSize.height);
    m_scheduler->unscheduleAll();
    // unscheduleAll also removed the action manager's update, so it is registered again with the
    // same priority as in the constructor.
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kActionManagerPriority, false);
    m_scheduler->setTimeScale(1.f);
    m_totalFrames = 0;
    m_totalTime = 0.0;
    m_deltaTime = 0.f;
    m_contentScaleFactor = 1.f;
    m_animationInterval = 1.0 / 60.0;
    m_paused = false;
}

}  // namespace engine
