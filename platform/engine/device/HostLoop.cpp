/*
 * Drives the Director one fixed time step at a time, with touch and back-key input for scripted
 * runs. Stepping, taps and drags all go through frame(), which keeps the manual clock and the main
 * loop on the same step; runRealTime() leaves the pacing to the Director.
 */
#include "engine/device/HostLoop.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/TestPoint.h"
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/scene/KeypadDispatcher.h"

namespace engine {

HostLoop::HostLoop(ManualClock* clock, float frameTime)
    : m_clock(clock), m_frameTime(frameTime > 0 ? frameTime : 1.0f / 60) {}

void HostLoop::frame() {
    if (m_beforeFrame) m_beforeFrame();
    TestPoint::reach("frame steps", "");
    // Advanced before the main loop, so code run in this frame reads the new time. A step of 1/60
    // s adds 16667 microseconds.
    if (m_clock) m_clock->advanceMicros(static_cast<int64_t>(std::llround(m_frameTime * 1e6)));
    Director::getInstance()->mainLoop(m_frameTime);
    ++m_frames;
}

void HostLoop::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

bool HostLoop::stepUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        frame();
    }
    // Checks the state left by the last frame; with maxFrames 0 this is the only check.
    return cond();
}

void HostLoop::stepSeconds(float seconds) {
    // The small tolerance stops float error from adding a frame: a quotient of 30.00001 gives 30,
    // while 30.6 still gives 31.
    const int frames = static_cast<int>(std::ceil(seconds / m_frameTime - 1e-4f));
    stepFrames(frames);
}

void HostLoop::runRealTime(double seconds) { Director::getInstance()->runRealTime(seconds); }

void HostLoop::tap(const Point& at, int id) {
    GLView* v = Director::getInstance()->getOpenGLView();
    v->touchBegin(id, at);
    v->touchEnd(id, at);
    frame();
}

// Runs n + 2 frames: one after the begin, one per move and one after the end.
void HostLoop::drag(const Point& from, const Point& to, int steps, int id) {
    GLView* v = Director::getInstance()->getOpenGLView();
    v->touchBegin(id, from);
    frame();
    const int n = steps > 0 ? steps : 1;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        v->touchMove(id, Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        frame();
    }
    v->touchEnd(id, to);
    frame();
}

bool HostLoop::backKey() { return Director::getInstance()->getKeypadDispatcher()->dispatchKeypadMSG(KeypadDispatcher::kBack); }

}  // namespace engine
