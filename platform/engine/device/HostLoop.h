#pragma once
// The headless stand-in for the device's frame loop. It steps the director by a fixed frame time
// (moving a virtual clock along when one is given, so wall-clock reads agree with the frames),
// until a number of frames or a condition, or in real time for the host program; and it injects
// taps, drags and the back key the way the device would.
#include <functional>
#include <utility>

#include "engine/base/Geometry.h"

namespace engine {

class ManualClock;

class HostLoop {
public:
    // The clock is not owned; null leaves the clock alone.
    explicit HostLoop(ManualClock* clock = nullptr, float frameTime = 1.0f / 60);

    void stepFrames(int frames);
    // Steps until cond() holds (checked before each frame); false when maxFrames ran out first.
    bool stepUntil(const std::function<bool()>& cond, int maxFrames);
    // Steps for `seconds` of frame time.
    void stepSeconds(float seconds);
    // Real time at the director's animation interval (the host program's mode).
    void runRealTime(double seconds);

    // Window points (origin bottom left); each ends with one frame stepped.
    void tap(const Point& at, int id = 1);
    void drag(const Point& from, const Point& to, int steps = 5, int id = 1);
    // False when no layer listens.
    bool backKey();

    // Runs before every frame stepped here (a test waits there for what another thread owes the
    // app, so that the frame count never depends on the machine's speed); empty for none.
    void setBeforeFrame(std::function<void()> hook) { m_beforeFrame = std::move(hook); }

    float getFrameTime() const { return m_frameTime; }
    unsigned long framesStepped() const { return m_frames; }

private:
    void frame();
    ManualClock* m_clock;
    float m_frameTime;
    std::function<void()> m_beforeFrame;
    unsigned long m_frames = 0;
};

}  // namespace engine
