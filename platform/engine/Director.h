#pragma once
// The frame loop and the screen's state. One instance for the life of the process. Main thread only.
//
// A frame (mainLoop): run the functions queued for the main thread (HTTP completions among them),
// step the scheduler unless paused, then drain the autorelease pool. Work scheduled anywhere in a
// frame starts counting on the next one.
#include <functional>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Scheduler;

class Director : public Object {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return m_scheduler; }

    // One frame of dt seconds (virtual time).
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();

    // Headless helpers for tests and tools.
    void runFrames(int frames, float dt);
    // Steps frames until cond() holds (checked before each frame); returns whether it did.
    bool runUntil(const std::function<bool()>& cond, float dt, int maxFrames);
    // Steps at the animation interval for about `seconds` of real time, sleeping between frames;
    // each frame gets the measured time since the previous one (the interval when the clock stands still).
    void runRealTime(double seconds);

    unsigned int getTotalFrames() const { return m_totalFrames; }
    // Sum of the dt of every frame stepped so far, paused frames included.
    double getTotalTime() const { return m_totalTime; }
    float getDeltaTime() const { return m_deltaTime; }

    // The view's frame in pixels.
    void setFrameSize(float width, float height) { m_frameSize = Size(width, height); }
    Size getFrameSize() const { return m_frameSize; }

    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    float getContentScaleFactor() const { return m_contentScaleFactor; }

    // Seconds per frame.
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_animationInterval; }

    // While paused the scheduler is not stepped; the main-thread queue and the pool still drain.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Back to the start state for tests: every timer and update dropped, time scale 1, counters 0,
    // settings at their defaults. The main-thread queue is kept (it may hold HTTP completions).
    void reset();

private:
    Director();
    ~Director() override;

    Scheduler* m_scheduler;
    unsigned int m_totalFrames = 0;
    double m_totalTime = 0.0;
    float m_deltaTime = 0.f;
    Size m_frameSize;
    float m_contentScaleFactor = 1.f;
    double m_animationInterval = 1.0 / 60.0;
    bool m_paused = false;
};

}  // namespace engine
